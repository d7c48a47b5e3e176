/*
 * Tests the preference stores and the static PlayerPrefs front that forwards to one of them. A
 * parameterised fixture runs the same contract against the memory store and the SQLite store, so
 * the game can use either. Further tests cover what only a file can do: outlive closing, outlive a
 * kill, and cope with a damaged or unusable file. PlayerPrefs keeps its store in shared state, so
 * its fixture uninstalls it after each test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/Debug.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferences.h"
#include "support/TestPaths.h"

namespace {

using platform::IPreferences;

// Both stores must behave the same towards the game.
struct Store {
    const char* name;
    std::function<std::unique_ptr<IPreferences>(const std::filesystem::path&)> make;
};

class PreferencesContract : public ::testing::TestWithParam<Store> {
protected:
    testsupport::TempDir dir;
    // Declared after dir, because it needs the folder when it is made and must be destroyed,
    // closing its file, before the folder goes.
    std::unique_ptr<IPreferences> prefs = GetParam().make(dir / "prefs.db");
};

TEST_P(PreferencesContract, AbsentKeysGiveTheDefaultOfEachType) {
    EXPECT_EQ(prefs->GetInt("pack_1_lastCompleted", -1), -1);
    EXPECT_FLOAT_EQ(prefs->GetFloat("Music", 1.0f), 1.0f);
    EXPECT_EQ(prefs->GetString("lastBake", "0"), "0");
    EXPECT_FALSE(prefs->HasKey("pack_1_lastCompleted"));
}

TEST_P(PreferencesContract, ValuesReadBackExactly) {
    prefs->SetInt("int.min", std::numeric_limits<int>::min());
    prefs->SetInt("int.max", std::numeric_limits<int>::max());
    prefs->SetFloat("third", 1.0f / 3.0f);
    prefs->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    prefs->SetString("unicode", "Привет ⭐ \"quoted\" 'single'");
    // The length is passed explicitly; built from the bare literal, the string would stop at the
    // zero byte and hold only "a".
    prefs->SetString("nul", std::string("a\0b", 3));
    prefs->SetString("empty", "");

    EXPECT_EQ(prefs->GetInt("int.min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs->GetInt("int.max", 0), std::numeric_limits<int>::max());
    // Compared exactly and not with the float tolerance used elsewhere, since storing must not
    // lose a single bit.
    EXPECT_EQ(prefs->GetFloat("third", 0), 1.0f / 3.0f);
    EXPECT_EQ(prefs->GetFloat("tiny", 0), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs->GetString("unicode", ""), "Привет ⭐ \"quoted\" 'single'");
    EXPECT_EQ(prefs->GetString("nul", ""), std::string("a\0b", 3));
    // An empty string is a stored value, so the default must not replace it.
    EXPECT_EQ(prefs->GetString("empty", "default"), "");
    EXPECT_TRUE(prefs->HasKey("empty"));
}

TEST_P(PreferencesContract, ReadingAsAnotherTypeGivesTheDefault) {
    prefs->SetFloat("Sound", 0.0f);
    // "Sound" and "sound" are two keys: the float in one and the int in the other must not disturb
    // each other.
    prefs->SetInt("sound", 1);
    prefs->SetString("deviceID", "42");
    EXPECT_EQ(prefs->GetInt("Sound", 7), 7);
    EXPECT_EQ(prefs->GetString("Sound", "x"), "x");
    EXPECT_FLOAT_EQ(prefs->GetFloat("sound", 0.5f), 0.5f);
    // The text "42" is not converted to a number; the stored type decides.
    EXPECT_EQ(prefs->GetInt("deviceID", -1), -1);
    // The stored value is untouched by the mismatched read.
    EXPECT_FLOAT_EQ(prefs->GetFloat("Sound", 1.0f), 0.0f);
}

// A key holds one value whatever its type, so the int 5 must not linger beside the new string.
TEST_P(PreferencesContract, SettingAnotherTypeReplacesTheValue) {
    prefs->SetInt("key", 5);
    prefs->SetString("key", "five");
    EXPECT_EQ(prefs->GetInt("key", -1), -1);
    EXPECT_EQ(prefs->GetString("key", ""), "five");
}

TEST_P(PreferencesContract, DeleteKeyAndDeleteAll) {
    prefs->SetInt("Step1", 1);
    prefs->SetInt("Step2", 1);
    prefs->SetString("AppInstalled", "yes");
    prefs->DeleteKey("Step1");
    // Deleting a key that was never set is accepted and changes nothing.
    prefs->DeleteKey("never-set");
    EXPECT_FALSE(prefs->HasKey("Step1"));
    EXPECT_EQ(prefs->GetInt("Step1", 0), 0);
    EXPECT_TRUE(prefs->HasKey("Step2"));

    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("Step2"));
    EXPECT_FALSE(prefs->HasKey("AppInstalled"));
    prefs->SetInt("Step3", 1);  // still usable afterwards
    EXPECT_EQ(prefs->GetInt("Step3", 0), 1);
}

TEST_P(PreferencesContract, KeysAreDataNotCommands) {
    // Pasted into a statement, the quote would end the literal and the rest would run as SQL,
    // emptying the table. That "keep" survives shows the key is handled as plain data.
    const std::string hostile = "x'); DELETE FROM prefs; --";
    prefs->SetInt("keep", 1);
    prefs->SetString(hostile, "v");
    EXPECT_EQ(prefs->GetString(hostile, ""), "v");
    prefs->DeleteKey(hostile);
    EXPECT_EQ(prefs->GetInt("keep", 0), 1);
    EXPECT_FALSE(prefs->HasKey(hostile));
}

// Runs the six contract tests once for each store, twelve in all. The last lambda names them after
// the store, and such names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    ::testing::Values(Store{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<IPreferences> {
                                return std::make_unique<platform::MemoryPreferences>();
                            }},
                      Store{"Sqlite", [](const std::filesystem::path& file) -> std::unique_ptr<IPreferences> {
                                return std::make_unique<platform::SqlitePreferences>(file);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferences, ValuesSurviveClosingAndReopening) {
    testsupport::TempDir dir;
    auto file = dir / "sub" / "prefs.db";  // the folder is created
    {
        // The scope closes the first connection, so the values read later must come from the file.
        platform::SqlitePreferences prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        prefs.SetInt("firstLaunch", 1);
        prefs.SetFloat("Music", 0.0f);
        prefs.SetString("BakeStarted", "2024-01-02 03:04:05");
        prefs.SetInt("gone", 3);
        prefs.DeleteKey("gone");
    }
    platform::SqlitePreferences prefs(file);
    EXPECT_EQ(prefs.GetInt("firstLaunch", 0), 1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("Music", 1.0f), 0.0f);
    EXPECT_EQ(prefs.GetInt("Music", -5), -5);  // the type is stored too
    EXPECT_EQ(prefs.GetString("BakeStarted", ""), "2024-01-02 03:04:05");
    EXPECT_FALSE(prefs.HasKey("gone"));
}

// A kill right after Set returns must not lose the value: the process never closes the file.
TEST(SqlitePreferences, ValueSetBeforeAKillIsKept) {
    testsupport::TempDir dir;
    auto file = dir / "prefs.db";
    {
        // Stores a 1 first, so a lost update would read back as 1 and not as a missing key. The
        // scope closes this connection before the fork, since an SQLite connection must not be
        // carried into a child process.
        platform::SqlitePreferences prefs(file);
        prefs.SetInt("counter", 1);
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::SqlitePreferences prefs(file);
        prefs.SetInt("counter", 2);
        prefs.SetString("IsBaking", "yes");
        // Tells the parent that both Set calls have returned; a kill before that would say nothing
        // about finished writes.
        char c = 1;
        (void)!write(ready[1], &c, 1);
        // Keeps the child from leaving the scope, so the store's destructor never gets to finish
        // anything.
        for (;;) pause();
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the file is opened
    // again.
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    // Confirms that the signal ended the child; had it exited on its own, the test would prove
    // nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));

    platform::SqlitePreferences prefs(file);
    EXPECT_EQ(prefs.GetInt("counter", 0), 2);
    EXPECT_EQ(prefs.GetString("IsBaking", ""), "yes");
}

TEST(SqlitePreferences, UnreadableFileIsSetAsideAndANewOneStarted) {
    testsupport::TempDir dir;
    auto file = dir / "prefs.db";
    // A run of one letter lacks the header with which an SQLite file begins, so it cannot be
    // opened as a database.
    const std::string garbage(4096, 'Z');
    std::ofstream(file, std::ios::binary) << garbage;

    engine::LogCapture log;
    {
        platform::SqlitePreferences prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_EQ(prefs.GetInt("firstLaunch", 0), 0);
        prefs.SetInt("firstLaunch", 1);
    }
    EXPECT_TRUE(log.ContainsPart("set aside"));

    auto aside = dir / "prefs.db.corrupt";
    ASSERT_TRUE(std::filesystem::exists(aside));
    std::ifstream in(aside, std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The old bytes are kept unchanged under the new name, so nothing of the unreadable file is
    // lost.
    EXPECT_EQ(kept, garbage);

    platform::SqlitePreferences reopened(file);
    // The replacement is an ordinary lasting store: the value set before closing is there on
    // reopening.
    EXPECT_EQ(reopened.GetInt("firstLaunch", 0), 1);
}

TEST(SqlitePreferences, UnusablePlaceKeepsValuesInMemoryAndSaysSo) {
    testsupport::TempDir dir;
    // A database cannot be opened where a folder stands, so the store has to fall back to memory,
    // log it and report itself as not persistent.
    std::filesystem::create_directory(dir / "prefs.db");  // a folder where the file should be
    engine::LogCapture log;
    platform::SqlitePreferences prefs(dir / "prefs.db");
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(log.ContainsPart("values are kept for this run only"));
    prefs.SetInt("GameIndex", 4);
    EXPECT_EQ(prefs.GetInt("GameIndex", 0), 4);
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The installed store is static and would outlive the test; the test for a missing store
    // relies on finding none installed.
    void TearDown() override { platform::PlayerPrefs::Uninstall(); }
};

TEST_F(PlayerPrefsTest, ForwardsToTheInstalledStoreWithTheUsualDefaults) {
    // Install takes over the store and returns a reference to it, through which the test looks
    // behind PlayerPrefs. The reference holds only until the store is uninstalled.
    auto& store = platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("firstLaunch"), 0);
    EXPECT_EQ(platform::PlayerPrefs::GetFloat("Sound"), 0.0f);
    EXPECT_EQ(platform::PlayerPrefs::GetString("deviceID"), "");
    platform::PlayerPrefs::SetInt("firstLaunch", 1);
    platform::PlayerPrefs::SetFloat("Sound", 0.5f);
    platform::PlayerPrefs::SetString("deviceID", "abc");
    platform::PlayerPrefs::Save();
    EXPECT_EQ(store.GetInt("firstLaunch", 0), 1);
    EXPECT_EQ(store.GetFloat("Sound", 0), 0.5f);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("deviceID"));
    platform::PlayerPrefs::DeleteKey("deviceID");
    EXPECT_FALSE(store.HasKey("deviceID"));
    platform::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("firstLaunch"));
}

TEST_F(PlayerPrefsTest, UseWithoutAStoreIsAProgrammingFault) {
    EXPECT_FALSE(platform::PlayerPrefs::IsInstalled());
    EXPECT_THROW(platform::PlayerPrefs::GetInt("firstLaunch"), std::logic_error);
    EXPECT_THROW(platform::PlayerPrefs::SetInt("firstLaunch", 1), std::logic_error);
    // A null store is refused when it is installed, before any read or write could run into it.
    EXPECT_THROW(platform::PlayerPrefs::Install(nullptr), std::invalid_argument);
}

}  // namespace
