// Bits that flip on the disk after a save: the checksum beside each file makes
// every flip a damaged file, never other good data; and a checksum that does
// not belong to the file (it was written by .NET, a peer or an older game)
// leaves the file read as it is.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "database/CheckedFile.h"
#include "database/FileSerializer.h"
#include "database/ProgressContainer.h"
#include "database/UserDataContainer.h"
#include "database/nrbf/RecordCodec.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using namespace Scripts::Database;
using namespace Scripts::Database::Containers;

namespace {

std::vector<std::uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the bytes into the same file (the same inode) and gives it back the
// modification time it had, as bits that rot on a disk leave it.
void Rot(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    {
        std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

const fs::path kMidgame = testsupport::FixturesDir() / "nrbf" / "midgame";

// Every single-bit flip of a container file the game saved, read as a start
// reads it: damaged (and no previous copy to fall back on), or the very data
// it held. Returns the flips read as other data.
template <typename C>
int FlipsReadAsOtherData(const fs::path& dir, const std::string& fixture, bool withChecksum) {
    const fs::path file = dir / fixture;
    auto original = FileSerializer::ReadFromBinaryFile<C>(kMidgame / fixture);
    EXPECT_TRUE(original && original.Get());
    if (!original || !original.Get()) return -1;
    EXPECT_TRUE(FileSerializer::WriteToBinaryFile(file, **original));
    if (!withChecksum) fs::remove(CheckedFile::ChecksumPath(file));
    const std::vector<std::uint8_t> good = Bytes(file);
    int other = 0;
    for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::vector<std::uint8_t> flipped = good;
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        Rot(file, flipped);
        auto loaded = FileSerializer::Load<C>(file, false);
        if (loaded.state == LoadState::Good && !(loaded.value->ToJson() == (*original)->ToJson())) ++other;
        if (loaded.state != LoadState::Good) EXPECT_EQ(loaded.state, LoadState::Damaged) << "bit " << bit;
    }
    Rot(file, good);
    EXPECT_EQ(FileSerializer::Load<C>(file, false).state, LoadState::Good);
    return other;
}

TEST(Checksum, NoSingleBitFlipOfASavedContainerReadsAsOtherData) {
    testsupport::TempDir dir;
    EXPECT_EQ(FlipsReadAsOtherData<ProgressContainer>(dir.path(), "_Scripts.Database.Containers.ProgressContainer.bytes", true), 0);
    EXPECT_EQ(FlipsReadAsOtherData<UserDataContainer>(dir.path(), "_Scripts.Database.Containers.UserDataContainer.bytes", true), 0);
}

// A file another program wrote has no checksum of its own, and a damaged
// checksum is none: the file reads as it always did (only damage a reader
// can see makes it damaged).
TEST(Checksum, AChecksumThatIsNotTheFilesOwnLeavesTheFileReadAsItIs) {
    const std::string name = "_Scripts.Database.Containers.ProgressContainer.bytes";
    const std::vector<std::uint8_t> dotnet = Bytes(kMidgame / name);
    auto write = [](const fs::path& f, const std::vector<std::uint8_t>& bytes, std::ios::openmode mode) {
        std::ofstream(f, std::ios::binary | mode).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    struct Case {
        const char* what;
        bool dotnetsData;  // else the game's own save
        std::function<void(const fs::path&)> change;
    } cases[] = {
        {"no checksum", false, [](const fs::path& f) { fs::remove(CheckedFile::ChecksumPath(f)); }},
        {"the file written anew by .NET", true,
         [&](const fs::path& f) {
             fs::remove(f);
             write(f, dotnet, std::ios::out);
         }},
        {"the file rewritten in place by .NET", true, [&](const fs::path& f) { write(f, dotnet, std::ios::trunc); }},
        {"a flipped bit in the checksum", false,
         [](const fs::path& f) {
             auto sum = Bytes(CheckedFile::ChecksumPath(f));
             sum[sum.size() / 2] ^= 0x04;
             Rot(CheckedFile::ChecksumPath(f), sum);
         }},
        {"the checksum cut short", false, [](const fs::path& f) { fs::resize_file(CheckedFile::ChecksumPath(f), 20); }},
    };
    ProgressContainer own;
    own.Records().emplace_back("1", true, 3, false);
    const std::string dotnetJson = FileSerializer::ReadFromBinaryFile<ProgressContainer>(kMidgame / name).Get()->ToJson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const fs::path file = dir / name;
        ASSERT_TRUE(FileSerializer::WriteToBinaryFile(file, own));
        c.change(file);
        auto loaded = FileSerializer::Load<ProgressContainer>(file, false);
        ASSERT_EQ(loaded.state, LoadState::Good);
        EXPECT_EQ(loaded.value->ToJson(), c.dotnetsData ? dotnetJson : own.ToJson());
    }
}

TEST(Checksum, AMismatchIsDamageAndThePreviousCopyIsUsed) {
    testsupport::TempDir dir;
    const fs::path file = dir / "_Scripts.Database.Containers.UserDataContainer.bytes";
    UserDataContainer c;
    c.currencyItems = {{Bank::Currency::Candies, 100}};
    ASSERT_TRUE(FileSerializer::WriteToBinaryFile(file, c));
    c.currencyItems[0].amount = 1400;
    ASSERT_TRUE(FileSerializer::WriteToBinaryFile(file, c));
    // 1400 (0x578) becomes 1912 (0x778): a value no reader could tell from a good one.
    auto bytes = Bytes(file);
    const std::uint8_t le[4] = {0x78, 0x05, 0, 0};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(le), std::end(le));
    ASSERT_NE(at, bytes.end());
    at[1] ^= 0x02;
    Rot(file, bytes);
    ASSERT_TRUE(Nrbf::RecordCodec::Read<UserDataContainer>(bytes)) << "the stream itself still reads";

    auto inspected = FileSerializer::Load<UserDataContainer>(file, false);
    EXPECT_EQ(inspected.state, LoadState::Recovered);
    ASSERT_FALSE(inspected.problems.empty());
    EXPECT_NE(inspected.problems[0].find("checksum mismatch"), std::string::npos) << inspected.problems[0];
    EXPECT_EQ(inspected.value->GetCurrencyValue(Bank::Currency::Candies), 100) << "the previous copy, never 1912";
}

}  // namespace
