/*
 * Checks which file a resource name leads to, using a small assets tree that the fixture writes to
 * a temporary folder for each of its tests. The assets folder is a process-wide setting: SetUp
 * points it at that tree and TearDown clears it, so one test's folder does not reach the next.
 * Tests that also set an environment variable or an overlay undo that themselves before they end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Debug.h"
#include "platform/Resources.h"
#include "support/TestPaths.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto write = [&](const std::string& rel, const std::string& text) {
            auto p = dir.path() / "assets" / rel;
            std::filesystem::create_directories(p.parent_path());
            // The unnamed stream closes at the end of the statement, so the text is written out
            // before a test reads it.
            std::ofstream(p, std::ios::binary) << text;
        };
        write("Maps/1/map1.json", "{\"level\":1}");
        write("Maps/s_1/map1.txt", "solution");
        // The length is given because the data holds a zero byte, at which a plain C string would
        // end.
        write("Sounds/click.bytes", std::string("\x01\x02\x00\x03", 4));
        write("Exact/name.dat", "exact");
        write("Both/x", "no extension wins");
        write("Both/x.json", "json");
        write("bom.json", "\xEF\xBB\xBF{}");
        write("secret.json", "outside");  // reachable only by climbing out of Maps
        platform::Resources::SetAssetsFolder(dir.path() / "assets");
    }
    void TearDown() override { platform::Resources::SetAssetsFolder({}); }
    testsupport::TempDir dir;
};

TEST_F(ResourcesTest, FindsNamesWithAndWithoutExtension) {
    EXPECT_EQ(platform::Resources::LoadText("Maps/1/map1"), "{\"level\":1}");
    EXPECT_EQ(platform::Resources::LoadText("Maps/1/map1.json"), "{\"level\":1}");
    EXPECT_EQ(platform::Resources::LoadText("Maps/s_1/map1"), "solution");
    EXPECT_EQ(platform::Resources::LoadText("Exact/name.dat"), "exact");
    EXPECT_EQ(platform::Resources::LoadText("Both/x"), "no extension wins");
    auto bytes = platform::Resources::LoadBytes("Sounds/click");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{1, 2, 0, 3}));
    // The file starts with a UTF-8 byte order mark, which LoadText leaves out.
    EXPECT_EQ(platform::Resources::LoadText("bom"), "{}");
}

TEST_F(ResourcesTest, MissingResourcesAndFoldersGiveNothing) {
    EXPECT_FALSE(platform::Resources::LoadText("Maps/1/map2"));
    EXPECT_FALSE(platform::Resources::LoadText("Maps/1"));  // a folder is not a resource
    EXPECT_FALSE(platform::Resources::LoadBytes("Nope/nothing"));
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheFolderAreRefused) {
    const char* refused[] = {"Maps/../secret", "../assets/secret", "Maps/1/..", "..",
                             "/etc/passwd", "\\etc\\passwd", "Maps\\..\\secret", "Maps//1/map1",
                             "./secret", "C:/Windows/win.ini", ""};
    for (const char* path : refused) {
        // A new capture each time, so the message found belongs to this path and not to an earlier
        // one.
        engine::LogCapture log;
        EXPECT_FALSE(platform::Resources::LoadText(path)) << path;
        // The empty name only has to fail; no log line is asked of it.
        if (*path) {
            EXPECT_TRUE(log.ContainsPart("refused path")) << path;
        }
    }
    // All 12 characters count, zero byte included. If the name were cut at the zero it would read
    // "secret", which does load, as the next line shows.
    EXPECT_FALSE(platform::Resources::LoadText(std::string("secret\0.json", 12)));
    EXPECT_TRUE(platform::Resources::LoadText("secret"));  // the same file by its proper name
}

TEST_F(ResourcesTest, FolderComesFromSetterThenEnvironment) {
    testsupport::TempDir other;
    std::filesystem::create_directories(other.path() / "Maps");
    std::ofstream(other.path() / "Maps" / "only.json") << "other";
    // An empty folder removes the setter's choice, which otherwise wins over the variable, as the
    // check after setting it again shows.
    platform::Resources::SetAssetsFolder({});
    setenv("QUENBY_ASSETS_DIR", other.path().c_str(), 1);
    EXPECT_EQ(platform::Resources::AssetsFolder(), other.path());
    EXPECT_EQ(platform::Resources::LoadText("Maps/only"), "other");
    platform::Resources::SetAssetsFolder(dir.path() / "assets");
    EXPECT_FALSE(platform::Resources::LoadText("Maps/only"));
    unsetenv("QUENBY_ASSETS_DIR");
    platform::Resources::SetAssetsFolder({});
    EXPECT_EQ(platform::Resources::AssetsFolder(), std::filesystem::path(QUENBY_ASSETS_DIR));
}

TEST_F(ResourcesTest, AnOverlayFolderIsReadFirstForItsOwnPathsOnly) {
    testsupport::TempDir authored;
    std::filesystem::create_directories(authored.path() / "1");
    std::ofstream(authored.path() / "1" / "map1.json") << "authored";
    platform::Resources::SetOverlay("Maps", authored.path());
    EXPECT_EQ(platform::Resources::LoadText("Maps/1/map1"), "authored");
    EXPECT_EQ(platform::Resources::LoadText("Maps/s_1/map1"), "solution");  // not there: the game's own
    EXPECT_FALSE(platform::Resources::LoadText("Maps/../secret"));
    EXPECT_FALSE(platform::Resources::LoadText("Maps"));
    EXPECT_TRUE(platform::Resources::LoadBytes("Sounds/click"));
    // An empty folder takes the overlay away. The fixture does not do this, so the test has to
    // clear up its own overlay.
    platform::Resources::SetOverlay("Maps", {});
    EXPECT_EQ(platform::Resources::LoadText("Maps/1/map1"), "{\"level\":1}");
}

TEST(AssetsFolder, FoundNextToTheBinaryThenInTheInstallPrefixThenInTheCheckout) {
    testsupport::TempDir root;
    const auto bin = root.path() / "prefix" / "bin";
    const auto checkout = root.path() / "checkout" / "assets";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(checkout / "Maps");
    // Each step below adds a folder that ranks higher than those before it and leaves the earlier
    // ones in place, so the results show the order and not just what exists.
    EXPECT_EQ(platform::Resources::FindAssetsFolder(bin, checkout), checkout);
    EXPECT_EQ(platform::Resources::FindAssetsFolder({}, checkout), checkout);
    // A share/quenby without maps is not an assets folder.
    std::filesystem::create_directories(root.path() / "prefix" / "share" / "quenby");
    EXPECT_EQ(platform::Resources::FindAssetsFolder(bin, checkout), checkout);
    std::filesystem::create_directories(root.path() / "prefix" / "share" / "quenby" / "Maps");
    EXPECT_EQ(platform::Resources::FindAssetsFolder(bin, checkout), root.path() / "prefix" / "share" / "quenby");
    std::filesystem::create_directories(bin / "assets" / "Maps");
    EXPECT_EQ(platform::Resources::FindAssetsFolder(bin, checkout), bin / "assets");
}

}  // namespace
