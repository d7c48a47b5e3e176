// The desktop's saved games: files in a folder, every answer on the main
// thread in a later frame. The work runs at once here, so each answer comes in
// the next frame; one test runs it on the worker thread, as the game does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/Engine.h"
#include "platform/FolderGamesPlatform.h"
#include "support/OddFiles.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using platform::FolderGamesPlatform;
using platform::SavedGameMetadata;
using platform::SavedGameStatus;

namespace {

// A platform whose file work runs at once on the calling thread.
std::unique_ptr<FolderGamesPlatform> AtOnce(const fs::path& folder) {
    return std::make_unique<FolderGamesPlatform>(folder, FolderGamesPlatform::DefaultUserId(),
                                                 std::make_unique<platform::RunAtOnceJobs>());
}

class FolderGames : public testing::Test {
protected:
    // The answer to a request comes in the next frame.
    void Until(const std::function<bool()>& done) {
        EXPECT_FALSE(done()) << "never from inside the call";
        engine.Step(1.0f / 60);
        ASSERT_TRUE(done()) << "no answer in the next frame";
    }
    void SignIn(FolderGamesPlatform& p) {
        p.Initialize({true});
        bool answered = false;
        p.Authenticate([&](bool ok, const std::string&) { answered = ok; });
        Until([&] { return answered; });
    }
    SavedGameMetadata Open(FolderGamesPlatform& p, const std::string& name, SavedGameStatus expected = SavedGameStatus::Success) {
        std::optional<SavedGameStatus> status;
        SavedGameMetadata meta;
        p.OpenWithAutomaticConflictResolution(name, platform::DataSource::ReadNetworkOnly,
                                              platform::ConflictResolutionStrategy::UseMostRecentlySaved,
                                              [&](SavedGameStatus s, const std::optional<SavedGameMetadata>& m) {
                                                  status = s;
                                                  if (m) meta = *m;
                                              });
        Until([&] { return status.has_value(); });
        EXPECT_EQ(*status, expected) << name;
        return meta;
    }

    testsupport::TempDir dir;
    engine::Engine engine;
};

TEST_F(FolderGames, OnTheWorkerThreadAnswersComeOnTheMainThread) {
    FolderGamesPlatform p(dir / "cloud", "local:tester");
    p.Initialize({true});
    const auto main = std::this_thread::get_id();
    bool answered = false;
    std::thread::id where;
    p.Authenticate([&](bool ok, const std::string&) {
        answered = ok;
        where = std::this_thread::get_id();
    });
    EXPECT_FALSE(answered) << "never from inside the call";
    // The worker needs real time; a busy machine with synced disks may take seconds.
    for (int i = 0; i < 20000 && !answered; ++i) {
        engine.Step(1.0f / 60);
        if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answered) << "no answer";
    EXPECT_EQ(where, main);
    EXPECT_TRUE(p.IsAuthenticated());
    EXPECT_EQ(p.UserId(), "local:tester");
    EXPECT_TRUE(fs::is_directory(dir / "cloud"));
    p.SignOut();
    EXPECT_FALSE(p.IsAuthenticated());
}

TEST_F(FolderGames, ACommitIsWhatAnotherMachineReads) {
    {
        auto here = AtOnce(dir / "cloud");
        SignIn(*here);
        SavedGameMetadata fresh = Open(*here, "quenbySave");
        EXPECT_TRUE(fresh.isOpen);
        EXPECT_EQ(fresh.description, "");
        bool committed = false;
        here->CommitUpdate(fresh, "device-a", {1, 2, 3, 0, 255}, [&](SavedGameStatus s, const std::optional<SavedGameMetadata>&) {
            committed = s == SavedGameStatus::Success;
        });
        Until([&] { return committed; });
    }
    // The same folder seen from a second platform, as a synced folder on another machine.
    auto there = AtOnce(dir / "cloud");
    SignIn(*there);
    SavedGameMetadata game = Open(*there, "quenbySave");
    EXPECT_EQ(game.description, "device-a");
    EXPECT_GT(game.lastModifiedMs, 0);
    std::vector<std::uint8_t> data;
    bool read = false;
    there->ReadBinaryData(game, [&](SavedGameStatus s, const std::vector<std::uint8_t>& bytes) {
        read = s == SavedGameStatus::Success;
        data = bytes;
    });
    Until([&] { return read; });
    EXPECT_EQ(data, (std::vector<std::uint8_t>{1, 2, 3, 0, 255}));
}

TEST_F(FolderGames, RequestsThatCannotBeServed) {
    auto platform = AtOnce(dir / "cloud");
    FolderGamesPlatform& p = *platform;
    p.Initialize({true});
    Open(p, "quenbySave", SavedGameStatus::AuthenticationError);
    SignIn(p);
    for (const char* bad : {"", "../quenbySave", "a/b", ".hidden", "white space"}) Open(p, bad, SavedGameStatus::BadInputError);

    // A saved game cut short anywhere is an error, never a wrong read.
    {
        bool committed = false;
        p.CommitUpdate(Open(p, "whole"), "device-a", std::vector<std::uint8_t>(50, 7),
                       [&](SavedGameStatus s, const std::optional<SavedGameMetadata>&) { committed = s == SavedGameStatus::Success; });
        Until([&] { return committed; });
    }
    std::ifstream in(dir / "cloud" / "whole.savedgame", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{11}, std::size_t{17}, whole.size() - 1}) {
        std::ofstream(dir / "cloud" / "broken.savedgame", std::ios::binary | std::ios::trunc) << whole.substr(0, cut);
        Open(p, "broken", SavedGameStatus::InternalError);
    }
    std::ofstream(dir / "cloud" / "broken.savedgame", std::ios::binary | std::ios::trunc) << whole << "x";
    Open(p, "broken", SavedGameStatus::InternalError);
    // Only regular files of a sane size are read: a FIFO would wait forever.
    ASSERT_TRUE(testsupport::MakeFifo(dir / "cloud" / "fifo.savedgame"));
    Open(p, "fifo", SavedGameStatus::InternalError);
    ASSERT_TRUE(testsupport::MakeSparseFile(dir / "cloud" / "huge.savedgame", std::int64_t{3} << 30));
    Open(p, "huge", SavedGameStatus::InternalError);

    FolderGamesPlatform noSaves(dir / "cloud");
    noSaves.Initialize({false});
    EXPECT_FALSE(noSaves.HasSavedGameClient());
}

TEST_F(FolderGames, AnswersInFlightAreDroppedWithThePlatform) {
    bool called = false;
    {
        auto p = AtOnce(dir / "cloud");
        p->Initialize({true});
        p->Authenticate([&](bool, const std::string&) { called = true; });
    }  // the work is done, its answer is queued for the next frame
    engine.Steps(3);
    EXPECT_FALSE(called);
}

TEST_F(FolderGames, TheFolderIsASetting) {
    ::unsetenv("QUENBY_CLOUD_DIR");
    EXPECT_EQ(FolderGamesPlatform::FolderFromEnvironment("/data"), fs::path("/data/cloud"));
    ::setenv("QUENBY_CLOUD_DIR", "/synced/quenby", 1);
    EXPECT_EQ(FolderGamesPlatform::FolderFromEnvironment("/data"), fs::path("/synced/quenby"));
    ::unsetenv("QUENBY_CLOUD_DIR");
}

}  // namespace
