// Saving a level: what the author may type as pack and level, replacing a
// level only when asked twice, and the pair of maps kept together.
#include <gtest/gtest.h>

#include <fstream>

#include "authoring/Configuration.h"
#include "authoring/GeneratorHarness.h"
#include "authoring/ResourcesNavigator.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"

using Scripts::Generator::Configuration;
using Scripts::Generator::ResourcesNavigator;
using testsupport::GeneratorHarness;

namespace {

// One placement made, ready to save.
void MakeLevel(GeneratorHarness& h) {
    h.Lay({Rope({0, 0}, {2, 0})});
    h.Press("Start");
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller would
    // run on without a move.
    ASSERT_TRUE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
}

// Folders are not counted, so a refused save that made an empty folder would still give 0. The
// root must exist, or the iterator throws.
std::size_t FilesUnder(const std::filesystem::path& root) {
    std::size_t n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) ++n;
    return n;
}

// A file that cannot be opened reads as an empty string, so comparing with the expected text also
// fails when the file is gone.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(Saving, OnlyPlainPackIdsAndLevelNumbersPass) {
    struct Case {
        std::string pack, level;
        bool ok;
    };
    // Pack ids are made of ASCII letters, digits, '-' and '_'. The 17-letter id is too long, and
    // "s_" in either case is refused because the solutions of pack 1 lie in the folder s_1, where
    // a pack named s_1 would put its level maps. Levels run from 1 to 999 in digits alone: "07"
    // passes, while "0", "1000", a sign or a trailing blank does not.
    const Case cases[] = {
        {"1", "1", true},        {"b3", "8", true},       {"my-pack_2", "999", true}, {"1", "07", true},
        {"", "1", false},        {"1", "", false},        {"..", "1", false},         {"a/b", "1", false},
        {"/tmp", "1", false},    {"a\\b", "1", false},    {".", "1", false},          {"s_1", "1", false},
        {"S_x", "1", false},     {"1 2", "1", false},     {"p\xC3\xA9", "1", false},   {"abcdefghijklmnopq", "1", false},
        {"1", "0", false},       {"1", "1000", false},    {"1", "-1", false},         {"1", "+1", false},
        {"1", "1.5", false},     {"1", "../1", false},    {"1", "1 ", false},
    };
    for (const Case& c : cases) {
        Configuration config;
        config.pack = c.pack;
        config.level = c.level;
        EXPECT_EQ(static_cast<bool>(config.Check()), c.ok) << "'" << c.pack << "' '" << c.level << "'";
    }
    // Leading zeros are dropped and the number is read as decimal, so "007" and "7" mean the same
    // level.
    Configuration seven{};
    seven.pack = "1";
    seven.level = "007";
    EXPECT_EQ(seven.LevelNumber(), 7);
}

TEST(Saving, RefusedNamesWriteNothingAnywhere) {
    GeneratorHarness h;
    MakeLevel(h);
    // The first element spells out std::pair and so fixes the type as two C strings; the bare
    // braces after it convert to that. Each pair has one bad half, which is why either of the two
    // messages will do.
    for (auto [pack, level] : {std::pair{"../escape", "1"}, {"1", "../../2"}, {"/abs", "1"}, {"s_1", "1"}}) {
        // Straight into the configuration: the level field would keep only the digits.
        h.core->configuration.pack = pack;
        h.core->configuration.level = level;
        h.Press("Save");
        const std::string said = h.Message();
        EXPECT_TRUE(said.find("A pack id") != std::string::npos || said.find("A level is") != std::string::npos)
            << pack << " " << level << ": " << said;
    }
    EXPECT_EQ(FilesUnder(h.folder.path()), 0u);
    // The navigator holds to single plain names whoever calls it.
    ResourcesNavigator nav(h.maps, h.shipped);
    // One bad part in each call: the folder, then the file name, then a folder name with a
    // separator in it.
    EXPECT_FALSE(nav.CreateAsset("{}", "..", "map1"));
    EXPECT_FALSE(nav.CreateAsset("{}", "1", "../map1"));
    EXPECT_FALSE(nav.CreateFolder("a/b"));
    EXPECT_EQ(FilesUnder(h.folder.path()), 0u);
}

TEST(Saving, NothingIsSavedBeforeAMoveOrBeforeStart) {
    GeneratorHarness h;
    h.Lay({Rope({0, 0}, {2, 0})});
    // Both reasons to refuse hold here, no start and no move, and the message must name Start, the
    // step the author has to take first.
    h.SaveAs("1", "3");
    EXPECT_NE(h.Message().find("Start"), std::string::npos) << h.Message();
    h.Press("Start");
    // Pack and level are still those given to SaveAs above, so the missing move is the one thing
    // left to complain about.
    h.Press("Save");
    EXPECT_NE(h.Message().find("move"), std::string::npos) << h.Message();
    EXPECT_EQ(FilesUnder(h.folder.path()), 0u);
}

TEST(Saving, ALevelThereIsReplacedOnlyWhenSaveIsPressedAgain) {
    GeneratorHarness h;
    // An ofstream makes files but not folders, so both folders of the pair have to be there before
    // the earlier maps are written.
    std::filesystem::create_directories(h.maps / "1");
    std::filesystem::create_directories(h.maps / "s_1");
    std::ofstream(h.maps / "1" / "map3.json") << "earlier";
    std::ofstream(h.maps / "s_1" / "map3.json") << "earlier";
    MakeLevel(h);
    // The first press only asks. A yes counts for the level just asked about: saving level 4 in
    // between drops the question, so the next SaveAs for level 3 asks once more, and the plain
    // Save after it finally writes.
    h.SaveAs("1", "3");
    EXPECT_NE(h.Message().find("Press Save again"), std::string::npos) << h.Message();
    EXPECT_EQ(Slurp(h.maps / "1" / "map3.json"), "earlier");
    // Another level in between asks again for this one.
    h.SaveAs("1", "4");
    EXPECT_NE(h.Message().find("Saved level 4 of pack 1"), std::string::npos) << h.Message();
    h.SaveAs("1", "3");
    // The file still holds its old text, which shows that the press above asked instead of
    // writing.
    EXPECT_EQ(Slurp(h.maps / "1" / "map3.json"), "earlier");
    h.Press("Save");
    EXPECT_NE(h.Message().find("Saved level 3 of pack 1: 1 move"), std::string::npos) << h.Message();
    // "earlier" is no map, so loading both files shows that the level and its solution were each
    // replaced.
    EXPECT_TRUE(MapDataRopes::Load(h.maps / "1" / "map3.json"));
    EXPECT_TRUE(SolvedMap::Load(h.maps / "s_1" / "map3.json"));
    // Written in this session: saving it again after more moves does not ask.
    ASSERT_TRUE(h.Drop(Rope({0, 0}, {1, 1}), {0, 1}));
    // The second drop made this a two-move level, and the count in the message tells that the new
    // state was written at the first press.
    h.Press("Save");
    EXPECT_NE(h.Message().find("2 moves"), std::string::npos) << h.Message();
}

TEST(Saving, TheGamesOwnLevelsAreNamedSoBeforeTheyAreReplaced) {
    GeneratorHarness h;
    std::filesystem::create_directories(h.shipped / "1");
    std::ofstream(h.shipped / "1" / "map1.json") << "shipped";
    // The folder written to and the folder of the game's own levels are the same here, so
    // map1.json is both the target and a shipped level.
    h.core->SetNavigator(std::make_unique<ResourcesNavigator>(h.shipped, h.shipped));
    MakeLevel(h);
    h.SaveAs("1", "1");
    EXPECT_NE(h.Message().find("one of the game's own levels"), std::string::npos) << h.Message();
    EXPECT_EQ(Slurp(h.shipped / "1" / "map1.json"), "shipped");
    h.Press("Save");
    EXPECT_TRUE(MapDataRopes::Load(h.shipped / "1" / "map1.json"));
}

TEST(Saving, WhenTheLevelMapCannotBeWrittenTheOldSolutionStays) {
    GeneratorHarness h;
    // Two packs for the two ways back: pack 1 has an old solution that must return, pack 2 has
    // none, so nothing new may be left behind.
    std::filesystem::create_directories(h.maps / "s_1");
    std::ofstream(h.maps / "s_1" / "map5.json") << "old solution";
    // A folder where the level map should go: the write fails after the solution's.
    std::filesystem::create_directories(h.maps / "1" / "map5.json");
    std::filesystem::create_directories(h.maps / "s_2");
    std::filesystem::create_directories(h.maps / "2" / "map5.json");
    MakeLevel(h);
    h.SaveAs("1", "5");
    // Pack 1 already has a solution file, so the first press may end in the question about
    // replacing; this one goes on to the write.
    h.Press("Save");
    EXPECT_NE(h.Message().find("Not saved"), std::string::npos) << h.Message();
    EXPECT_EQ(Slurp(h.maps / "s_1" / "map5.json"), "old solution");
    h.SaveAs("2", "5");
    EXPECT_NE(h.Message().find("Not saved"), std::string::npos) << h.Message();
    // The solution is written before the level map, so after the failure it has to be taken away
    // again, or a solution would stand without its level.
    EXPECT_FALSE(std::filesystem::exists(h.maps / "s_2" / "map5.json"));
}
