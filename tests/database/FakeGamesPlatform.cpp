/*
 * Plays the cloud side for tests. Each request is recorded at once, and Deliver then queues its
 * answer for the main thread, holds it for ReleaseHeld or drops it, as the mode says. Answers are
 * worked out when they run, so a test can change a status or the data while one is held. They keep
 * a pointer to this object, which has to outlive them. A commit has no mode: it replaces the saved
 * game at once and reports Success later.
 */
#include "database/FakeGamesPlatform.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace datatest {

void FakeGamesPlatform::Deliver(Mode mode, std::function<void()> answer) {
    if (mode == Mode::Never) return;
    if (mode == Mode::Hold) {
        _held.push_back(std::move(answer));
        return;
    }
    engine::Engine::Current().scheduler().PostToMainThread(std::move(answer));
}

void FakeGamesPlatform::ReleaseHeld() {
    auto held = std::move(_held);
    // A moved-from vector has no guaranteed content, so this clear is what makes HeldCount 0
    // again.
    _held.clear();
    for (auto& answer : held) engine::Engine::Current().scheduler().PostToMainThread(std::move(answer));
}

void FakeGamesPlatform::Authenticate(AuthCallback callback) {
    ++signIns;
    Deliver(signInMode, [this, callback] {
        _signedIn = signInSucceeds;
        callback(signInSucceeds, signInSucceeds ? "" : "sign-in refused");
    });
}

void FakeGamesPlatform::OpenWithAutomaticConflictResolution(const std::string& filename, platform::DataSource source,
                                                            platform::ConflictResolutionStrategy strategy, OpenCallback callback) {
    ++opens;
    openedName = filename;
    openedSource = source;
    openedStrategy = strategy;
    Deliver(openMode, [this, filename, callback] {
        if (openStatus != platform::SavedGameStatus::Success) {
            callback(openStatus, std::nullopt);
            return;
        }
        callback(openStatus, platform::SavedGameMetadata{filename, description, true, 0});
    });
}

void FakeGamesPlatform::ReadBinaryData(const platform::SavedGameMetadata&, ReadCallback callback) {
    ++reads;
    Deliver(readMode, [this, callback] { callback(readStatus, readStatus == platform::SavedGameStatus::Success ? data : std::vector<std::uint8_t>{}); });
}

void FakeGamesPlatform::CommitUpdate(const platform::SavedGameMetadata&, const std::string& newDescription,
                                     const std::vector<std::uint8_t>& bytes, CommitCallback callback) {
    commits.push_back(Commit{newDescription, std::string(bytes.begin(), bytes.end())});
    description = newDescription;
    data = bytes;
    engine::Engine::Current().scheduler().PostToMainThread([callback] {
        if (callback) callback(platform::SavedGameStatus::Success, std::nullopt);
    });
}

}  // namespace datatest
