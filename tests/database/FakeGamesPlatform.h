#pragma once
// A games platform for tests: one saved game held in memory, and every answer
// scripted: given on the next frame, held back until the test lets it go (a
// late answer), or never given.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/IGamesPlatform.h"

namespace datatest {

class FakeGamesPlatform : public platform::IGamesPlatform {
public:
    enum class Mode { Answer, Hold, Never };

    // How each kind of request is answered.
    Mode signInMode = Mode::Answer;
    Mode openMode = Mode::Answer;
    Mode readMode = Mode::Answer;
    bool signInSucceeds = true;
    platform::SavedGameStatus openStatus = platform::SavedGameStatus::Success;
    platform::SavedGameStatus readStatus = platform::SavedGameStatus::Success;
    bool savedGames = true;  // what HasSavedGameClient says once initialised

    // The saved game in the "cloud".
    std::string description;
    std::vector<std::uint8_t> data;

    // What the game asked.
    int signIns = 0;
    int opens = 0;
    int reads = 0;
    struct Commit {
        std::string description;
        std::string payload;
    };
    std::vector<Commit> commits;
    std::string openedName;
    platform::DataSource openedSource = platform::DataSource::ReadCacheOrNetwork;
    platform::ConflictResolutionStrategy openedStrategy = platform::ConflictResolutionStrategy::UseOriginal;

    // Gives every held answer now (they run on the next frame).
    void ReleaseHeld();
    std::size_t HeldCount() const { return _held.size(); }

    void Initialize(const platform::SavedGamesConfiguration& configuration) override { _initialized = configuration.enableSavedGames; }
    void SetDebugLogEnabled(bool) override {}
    void Activate() override {}
    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(AuthCallback callback) override;
    std::string UserId() const override { return "tester"; }
    void SignOut() override { _signedIn = false; }
    bool HasSavedGameClient() const override { return _initialized && savedGames; }
    void OpenWithAutomaticConflictResolution(const std::string& filename, platform::DataSource source,
                                             platform::ConflictResolutionStrategy strategy, OpenCallback callback) override;
    void ReadBinaryData(const platform::SavedGameMetadata& game, ReadCallback callback) override;
    void CommitUpdate(const platform::SavedGameMetadata& game, const std::string& newDescription,
                      const std::vector<std::uint8_t>& bytes, CommitCallback callback) override;
    void Delete(const platform::SavedGameMetadata&) override { data.clear(); description.clear(); }

private:
    void Deliver(Mode mode, std::function<void()> answer);
    bool _initialized = false;
    bool _signedIn = false;
    std::vector<std::function<void()>> _held;
};

}  // namespace datatest
