/*
 * Checks atomic file writing, size-limited reading and the choice of the data folder, using real
 * files in temporary folders. The write tests look at both the file's contents and the folder's
 * listing, so a half-written file and a leftover temporary would each show. A kernel limit and a
 * replaceable file device bring on failures that an ordinary disk would not give. The data folder
 * tests change environment variables and the application's explicit folder, which the whole
 * process shares, so those tests run in a fixture that puts them back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>

#include "platform/Application.h"
#include "platform/Files.h"
#include "support/FaultyFileDevice.h"
#include "support/OddFiles.h"
#include "support/TestPaths.h"

namespace {

// Reads through a plain stream, independently of platform::ReadFile. A file that cannot be opened
// gives an empty string, just as an empty file does, so a check for "" needs Names beside it to
// prove that the file exists.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A directory listing comes in no fixed order, so comparing the result with a vector is reliable
// only while a single name is expected.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

TEST(WriteFileAtomic, CreatesAndReplacesWholeFiles) {
    testsupport::TempDir dir;
    auto file = dir / "data.bytes";
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::string_view("first version, longer")));
    EXPECT_EQ(Slurp(file), "first version, longer");
    // Shorter than the 21 bytes it replaces: overwriting them in place without truncating would
    // leave a tail that Slurp shows.
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::string_view("second")));
    EXPECT_EQ(Slurp(file), "second");
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::string_view("")));
    EXPECT_EQ(Slurp(file), "");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"data.bytes"});  // no temporary left behind
}

// The file-size limit makes the kernel refuse the write half way, as a full disk would.
TEST(WriteFileAtomic, FailedWriteLeavesTheOldFileAndNoTemporary) {
    testsupport::TempDir dir;
    auto file = dir / "rewards.bin";
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::string_view("old contents")));

    // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit fails
    // with EFBIG instead and can be reported.
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered. The hard one stays, because an unprivileged process could
    // not raise it again afterwards.
    rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 200000 bytes against a limit of 1000: the beginning fits and the rest is refused.
    std::vector<std::uint8_t> big(200000, 0xAB);
    platform::FileStatus status = platform::WriteFileAtomic(file, big);
    // Limit and signal go back before the checks, since they apply to the whole process, including
    // a report file the test runner may write.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.error.find("rewards.bin"), std::string::npos) << status.error;
    EXPECT_EQ(Slurp(file), "old contents");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"rewards.bin"});
}

TEST(WriteFileAtomic, MissingFolderIsAnErrorNotACrash) {
    testsupport::TempDir dir;
    auto status = platform::WriteFileAtomic(dir / "no-such-folder" / "x.bytes", std::string_view("x"));
    EXPECT_FALSE(status.ok);
    EXPECT_FALSE(status.error.empty());
}

TEST(ReadFile, ReturnsTheBytesOrSaysWhy) {
    testsupport::TempDir dir;
    // The explicit length of 5 keeps the leading zero byte, where a plain C string would already
    // end.
    const std::string binary("\x00\x01\xFF\n\r", 5);
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // it is read.
    std::ofstream(dir / "b.bin", std::ios::binary) << binary;
    auto read = platform::ReadFile(dir / "b.bin");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), binary);

    auto missing = platform::ReadFile(dir / "missing.bin");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("missing.bin"), std::string::npos);

    auto folder = platform::ReadFile(dir.path());
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(folder.bytes.empty());
}

// What stands at a file's path is read only when it is a regular file within
// the limit; the rest is refused at once (a FIFO must not block the reader).
TEST(ReadFile, OnlyRegularFilesWithinTheLimit) {
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::MakeFifo(dir / "fifo"));
    ASSERT_TRUE(testsupport::LinkToDevZero(dir / "zero"));
    // The 64-bit operand is needed: 3 << 30 is 3 GiB, too much for a 32-bit int.
    ASSERT_TRUE(testsupport::MakeSparseFile(dir / "huge", std::int64_t{3} << 30));
    std::ofstream(dir / "limit", std::ios::binary) << std::string(100, 'x');
    struct Case {
        const char* name;
        std::size_t limit;
        const char* reason;
    };
    // 16777216 is 16 * 1024 * 1024, so the expected text also pins the value of kMaxDataFileBytes.
    // The "zero" entry is a link and is judged by the device it leads to.
    const Case refused[] = {
        {"fifo", platform::kMaxDataFileBytes, "it is a FIFO"},
        {"zero", platform::kMaxDataFileBytes, "it is a device"},
        {"huge", platform::kMaxDataFileBytes, "larger than 16777216 bytes"},
        {"limit", 99, "larger than 99 bytes"},
    };
    for (const Case& c : refused) {
        auto read = platform::ReadFile(dir / c.name, c.limit);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_EQ(read.fault, platform::FileBytes::Fault::Refused) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        EXPECT_TRUE(read.bytes.empty());
    }
    // The limit is inclusive: the same 100-byte file is refused at 99 and read at 100.
    auto atLimit = platform::ReadFile(dir / "limit", 100);
    EXPECT_TRUE(atLimit.ok) << atLimit.error;
    EXPECT_EQ(atLimit.bytes.size(), 100u);
    EXPECT_EQ(platform::ReadFile(dir / "missing").fault, platform::FileBytes::Fault::Missing);
}

TEST(WriteFileAtomic, AReplacedFileKeepsItsPermissions) {
    testsupport::TempDir dir;
    auto file = dir / "prefs.bytes";
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::string_view("one")));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "a new file is the player's alone";
    // 0644 differs from the mode a new file gets, so the check below fails if the replacement
    // keeps its own mode instead of taking over the old one.
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::string_view("two")));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0644));
    EXPECT_EQ(Slurp(file), "two");
}

// The rename has replaced the file; only its folder's entry may not be on the
// disk yet. The new file is what a read now gives, so the write is done.
TEST(WriteFileAtomic, AFailingFolderFlushAfterTheRenameIsAWriteWithAWarning) {
    testsupport::TempDir dir;
    testsupport::FaultyFileDevice::Scope device;
    device->failFolderSync = true;
    auto file = dir / "data.bytes";
    platform::FileStatus status = platform::WriteFileAtomic(file, std::string_view("new"));
    EXPECT_TRUE(status.ok) << status.error;
    EXPECT_NE(status.warning.find("cannot flush the folder of " + file.string()), std::string::npos) << status.warning;
    EXPECT_EQ(Slurp(file), "new");
    // One attempt only: the failed flush is not repeated.
    EXPECT_EQ(device->folderSyncs, 1);
}

// Restores the environment and the explicit folder a test changed.
class DataFolderTest : public ::testing::Test {
protected:
    void SetEnv(const char* name, const char* value) {
        // Only the first change saves. FollowsXdgThenHome sets XDG_DATA_HOME three times, and
        // saving again would record the test's own folder as the original.
        if (!saved.count(name)) {
            const char* old = getenv(name);
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    void TearDown() override {
        for (auto& [name, value] : saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        platform::Application::SetPersistentDataPath({});
    }
    // An empty optional means the variable was unset, which TearDown restores differently from a
    // variable set to an empty text.
    std::map<std::string, std::optional<std::string>> saved;
    testsupport::TempDir dir;
};

TEST_F(DataFolderTest, FollowsXdgThenHome) {
    SetEnv("XDG_DATA_HOME", (dir / "xdg").c_str());
    SetEnv("HOME", (dir / "home").c_str());
    EXPECT_EQ(platform::Application::persistentDataPath(), (dir / "xdg" / "quenby").string());
    // Asking for the path also creates the folder; nothing in the test made it.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "quenby"));

    SetEnv("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(platform::Application::persistentDataPath(), (dir / "home" / ".local" / "share" / "quenby").string());

    // A relative value is not a valid data home and is ignored.
    SetEnv("XDG_DATA_HOME", "relative/place");
    EXPECT_EQ(platform::Application::DefaultDataFolder(), dir / "home" / ".local" / "share" / "quenby");
}

TEST_F(DataFolderTest, ExplicitFolderWinsAndHasNoTrailingSeparator) {
    SetEnv("XDG_DATA_HOME", (dir / "xdg").c_str());
    platform::Application::SetPersistentDataPath((dir / "chosen").string() + "/");
    std::string path = platform::Application::persistentDataPath();
    EXPECT_EQ(path, (dir / "chosen").string());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // The game builds its file names by appending "/name".
    ASSERT_TRUE(platform::WriteFileAtomic(path + "/userdata.pso", std::string_view("x")));
}

}  // namespace
