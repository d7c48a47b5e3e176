// A level whose map does not load, chosen from the level list of the main
// scene: the player hears why in the info modal and is back on the menu, with
// no board left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/UIGame.h"
#include "platform/Localization.h"
#include "platform/Resources.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"
#include "scenesupport/MenuHarness.h"
#include "support/TestPaths.h"

namespace {

// A maps folder read before the game's own, as the `maps` setting makes one.
struct Overlay {
    testsupport::TempDir maps;
    Overlay() { platform::Resources::SetOverlay("Maps", maps.path()); }
    ~Overlay() { platform::Resources::SetOverlay("Maps", {}); }
    void Write(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

}  // namespace

TEST(BrokenLevel, ALevelThatDoesNotLoadSaysSoAndTheMenuComesBack) {
    struct Case {
        const char* what;
        std::filesystem::path (*file)(const std::filesystem::path&);
    } cases[] = {
        {"its level map is damaged", [](const std::filesystem::path& m) { return MapDataRopes::PathFor(m, "1", 5); }},
        {"its solution map is damaged", [](const std::filesystem::path& m) { return SolvedMap::PathFor(m, "1", 5); }},
    };
    const std::string said = platform::Localization::Instance().Get(UIGame::CannotLoadKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Overlay overlay;
        overlay.Write(c.file(overlay.maps.path()), "{\"starts\": [");
        testsupport::MenuHarness h;
        h.Progress("1", 5);
        ASSERT_EQ(h.Run("wait 1.5\npress Play\nwait 0.5\npress Pack1\nwait 1\npress Level6\nwait 1\nexpect-text " + said + "\n"), "")
            << h.printed.str();
        EXPECT_FALSE(h.Shown("Game")) << "no empty board stays on the screen";
        EXPECT_EQ(h.Run("press InfoModal/Card/Buttons/Ok\nframes 2\nexpect-no-window\npress Play\nwait 0.5\npress Pack1\nwait 1\n"
                        "press Level5\nwait 2\nexpect-text Level 5\n"),
                  "")
            << "the menu takes the player on, to a level that loads";
    }
}
