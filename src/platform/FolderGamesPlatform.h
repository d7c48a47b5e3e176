#pragma once
// The desktop's games platform: saved games kept as files in a folder (a
// synced folder makes them a real second copy across machines). Signing in
// means the folder can be used. File work runs on the job runner it is given
// (a worker thread unless told otherwise); every answer comes back through
// the engine's main-thread queue, so never from inside the call.
//
// Destroy it before the engine whose queue it answers on (an owning component
// does that by itself); answers still on their way are then dropped.
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/IGamesPlatform.h"
#include "platform/JobRunner.h"

namespace platform {

class FolderGamesPlatform : public IGamesPlatform {
public:
    explicit FolderGamesPlatform(std::filesystem::path folder, std::string userId = DefaultUserId(),
                                 std::unique_ptr<IJobRunner> jobs = std::make_unique<WorkerThreadJobs>());
    ~FolderGamesPlatform() override;
    FolderGamesPlatform(const FolderGamesPlatform&) = delete;
    FolderGamesPlatform& operator=(const FolderGamesPlatform&) = delete;

    // $QUENBY_CLOUD_DIR when set, else "<data folder>/cloud".
    static std::filesystem::path FolderFromEnvironment(const std::filesystem::path& dataFolder);
    // "local:" and the login name.
    static std::string DefaultUserId();
    // Saved-game names are plain: letters, digits, '.', '_' and '-', not starting with '.'.
    static bool IsValidName(const std::string& filename);

    const std::filesystem::path& folder() const { return _folder; }
    std::filesystem::path FileOf(const std::string& filename) const;

    void Initialize(const SavedGamesConfiguration& configuration) override;
    void SetDebugLogEnabled(bool enabled) override { _debugLog = enabled; }
    void Activate() override { _active = true; }

    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(AuthCallback callback) override;
    std::string UserId() const override { return _signedIn ? _userId : std::string(); }
    void SignOut() override { _signedIn = false; }

    bool HasSavedGameClient() const override { return _savedGames; }
    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback callback) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) override;
    void CommitUpdate(const SavedGameMetadata& game, const std::string& description, const std::vector<std::uint8_t>& data,
                      CommitCallback callback) override;
    void Delete(const SavedGameMetadata& game) override;

private:
    // Runs `work` on the job runner; the completion it returns runs on the main thread.
    void Submit(std::function<std::function<void()>()> work);

    std::filesystem::path _folder;
    std::string _userId;
    bool _savedGames = false;
    bool _debugLog = false;
    bool _active = false;
    bool _signedIn = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // read on the main thread only
    std::unique_ptr<IJobRunner> _jobs;
};

}  // namespace platform
