#pragma once
// A games platform's sign-in and saved games, as the cloud save uses them.
// Every callback is delivered on the main thread, and never from inside the
// call that asked for it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

inline const char* ToString(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success: return "Success";
        case SavedGameStatus::TimeoutError: return "TimeoutError";
        case SavedGameStatus::InternalError: return "InternalError";
        case SavedGameStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameStatus::BadInputError: return "BadInputError";
    }
    return "?";
}

enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseOriginal, UseUnmerged, UseMostRecentlySaved };

// What the platform knows of one saved game.
struct SavedGameMetadata {
    std::string filename;
    std::string description;
    bool isOpen = false;
    std::int64_t lastModifiedMs = 0;  // milliseconds since 1970 (UTC); 0 for a new saved game
};

struct SavedGamesConfiguration {
    bool enableSavedGames = false;
};

class IGamesPlatform {
public:
    using AuthCallback = std::function<void(bool success, const std::string& message)>;
    using OpenCallback = std::function<void(SavedGameStatus, const std::optional<SavedGameMetadata>&)>;
    using ReadCallback = std::function<void(SavedGameStatus, const std::vector<std::uint8_t>&)>;
    using CommitCallback = std::function<void(SavedGameStatus, const std::optional<SavedGameMetadata>&)>;

    virtual ~IGamesPlatform() = default;

    virtual void Initialize(const SavedGamesConfiguration& configuration) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes this the platform the game signs in with.
    virtual void Activate() = 0;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(AuthCallback callback) = 0;
    virtual std::string UserId() const = 0;
    virtual void SignOut() = 0;

    // Whether saved games can be used (initialised with them enabled).
    virtual bool HasSavedGameClient() const = 0;
    // Opens (or creates) the saved game of that name.
    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy, OpenCallback callback) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) = 0;
    // Replaces the saved game's bytes and description.
    virtual void CommitUpdate(const SavedGameMetadata& game, const std::string& description,
                              const std::vector<std::uint8_t>& data, CommitCallback callback) = 0;
    virtual void Delete(const SavedGameMetadata& game) = 0;
};

}  // namespace platform
