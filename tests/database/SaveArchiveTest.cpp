// The save that moves between a browser and the desktop: what .NET peers
// wrote goes out and comes back byte for byte, with the game's preferences but
// not the device's own; a damaged or foreign file is refused with its reason
// before anything of the player's changes.
#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "database/SaveArchive.h"
#include "database/SaveCommit.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "support/TestPaths.h"

using Scripts::Database::SaveArchive;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(const fs::path& file) {
    platform::FileBytes f = platform::ReadFile(file);
    return f.bytes;
}

// A data folder holding a .NET peer's mid-game containers and lootbox files.
void FillFromFixtures(const fs::path& data) {
    fs::create_directories(data / ".databases");
    for (const auto& e : fs::directory_iterator(testsupport::FixturesDir() / "nrbf" / "midgame"))
        fs::copy_file(e.path(), data / ".databases" / e.path().filename());
    for (const char* f : {"rewards.bin", "rewardspack.bin"})
        fs::copy_file(testsupport::FixturesDir() / "nrbf" / "lootbox" / f, data / f);
}

std::string Export(const fs::path& data, platform::IPreferences& prefs) {
    Result<std::string> save = SaveArchive::Write(data, prefs);
    EXPECT_TRUE(save) << save.Reason();
    return save ? *save : std::string();
}

}  // namespace

TEST(SaveArchive, APeersFilesAndTheGamesPreferencesGoOutAndComeBackAsTheyWere) {
    testsupport::TempDir from, to, scratch;
    FillFromFixtures(from.path());
    platform::MemoryPreferences prefs;
    prefs.SetInt("MIGRATIONDONE", 1);
    prefs.SetFloat("Music", 0.0f);
    prefs.SetString("BakeStarted", "04.01.2027 08:00:00");
    prefs.SetInt("isUserLogged", 1);      // this device's account
    prefs.SetString("deviceID", "phone");  // and its name
    const std::string text = Export(from.path(), prefs);

    Result<SaveArchive::Contents> read = SaveArchive::Read(text, scratch / "check");
    ASSERT_TRUE(read) << read.Reason();
    EXPECT_GT(read->summary.completedLevels, 0) << "the mid-game progress is what the question names";
    EXPECT_FALSE(fs::exists(scratch / "check")) << "the files read back for the check are not left behind";

    // A player on the other device, signed in there, with a lootbox file the save lacks.
    platform::Application::SetPersistentDataPath(to.path().string());
    platform::MemoryPreferences& theirs =
        static_cast<platform::MemoryPreferences&>(platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>()));
    theirs.SetInt("isUserLogged", 0);
    theirs.SetString("deviceID", "desktop");
    theirs.SetInt("GameIndex", 7);
    read->files.erase("rewards.bin");
    std::ofstream(to / "rewards.bin") << "an old claimed list";
    ASSERT_TRUE(SaveArchive::Apply(*read, to.path()));
    EXPECT_FALSE(fs::exists(Scripts::Database::SaveCommit::JournalPath(to.path()))) << "the import's commit is done";

    for (const std::string& place : SaveArchive::Containers())
        EXPECT_EQ(Bytes(to / place), Bytes(from / place)) << place << " is not the peer's file";
    EXPECT_EQ(Bytes(to / "rewardspack.bin"), Bytes(from / "rewardspack.bin"));
    EXPECT_FALSE(fs::exists(to / "rewards.bin")) << "a lootbox file the save lacks stays behind";
    EXPECT_EQ(theirs.GetInt("MIGRATIONDONE", 0), 1);
    EXPECT_EQ(theirs.GetFloat("Music", 1.0f), 0.0f);
    EXPECT_EQ(theirs.GetString("BakeStarted", ""), "04.01.2027 08:00:00");
    EXPECT_FALSE(theirs.HasKey("GameIndex")) << "the progress shown is replaced, not mixed";
    EXPECT_EQ(theirs.GetInt("isUserLogged", -1), 0) << "the device's sign-in stays its own";
    EXPECT_EQ(theirs.GetString("deviceID", ""), "desktop");
    platform::PlayerPrefs::Uninstall();
}

TEST(SaveArchive, ADamagedOrForeignFileIsRefusedWithItsReason) {
    testsupport::TempDir from, scratch;
    FillFromFixtures(from.path());
    platform::MemoryPreferences prefs;
    prefs.SetInt("MIGRATIONDONE", 1);
    const nlohmann::json good = nlohmann::json::parse(Export(from.path(), prefs));
    const std::string progress = SaveArchive::Containers()[0];

    auto flipped = [&] {
        nlohmann::json j = good;
        std::string b = j["files"][progress]["bytes"];
        b[40] = b[40] == 'A' ? 'B' : 'A';
        j["files"][progress]["bytes"] = b;
        return j.dump();
    };
    auto garbage = [&] {
        // Base64 of bytes no container reads, under their own true checksum.
        nlohmann::json j = good;
        j["files"][progress] = {{"bytes", "AAEAAAD/////AQAAAAAAAAA="}, {"crc32", 0u}};
        std::vector<std::uint8_t> raw{0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0};
        j["files"][progress]["crc32"] = static_cast<std::uint32_t>(crc32(0L, raw.data(), static_cast<uInt>(raw.size())));
        return j.dump();
    };
    auto edited = [&](auto change) {
        nlohmann::json j = good;
        change(j);
        return j.dump();
    };
    const std::string full = good.dump();
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"cut short", full.substr(0, full.size() / 2), "not JSON"},
        {"another program's JSON", R"({"name":"quenby"})", "not a Quenby save"},
        {"a later version", edited([](auto& j) { j["version"] = 2; }), "another version"},
        {"a flipped letter", flipped(), "checksum"},
        {"bytes no reader takes", garbage(), "is damaged"},
        {"a file the game does not keep", edited([](auto& j) { j["files"]["../../.bashrc"] = j["files"][SaveArchive::Containers()[1]]; }),
         "does not keep"},
        {"a container missing", edited([&](auto& j) { j["files"].erase(SaveArchive::Containers()[3]); }), "lacks"},
        {"a device's own preference", edited([](auto& j) { j["preferences"]["isUserLogged"] = {{"int", 1}}; }), "not one the game keeps"},
        {"a preference of no kind", edited([](auto& j) { j["preferences"]["Music"] = {{"colour", "red"}}; }), "not one the game keeps"},
    };
    for (const auto& c : cases) {
        Result<SaveArchive::Contents> read = SaveArchive::Read(c.text, scratch / "check");
        ASSERT_FALSE(read) << c.what << " was taken";
        EXPECT_NE(read.Reason().find(c.reason), std::string::npos) << c.what << ": " << read.Reason();
    }
}
