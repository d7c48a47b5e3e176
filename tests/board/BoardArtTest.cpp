#include <gtest/gtest.h>

#include <vector>

#include "board/BoardArt.h"
#include "platform/Application.h"
#include "platform/PictureCache.h"
#include "support/TestPaths.h"

namespace {

std::vector<engine::TexturePtr> Textures(const app::BoardArt& a) {
    return {a.background->texture, a.boardPanel->texture, a.figureCard->texture, a.freePeg->texture,
            a.hole->texture,       a.cross->texture,      a.fingerMarker->texture, a.hintDot->texture,
            a.hintHand->texture,   a.pegSkin0->texture,   a.button->texture,       a.buttonAccent->texture,
            a.panel->texture,      a.cursorRing->texture, a.pegOutline->texture,   a.cursorHalo->texture,
            a.redRope->texture};
}

TEST(BoardArt, PicturesFromTheCacheAreThePicturesDrawnInBothLooks) {
    testsupport::TempDir dir;
    const auto file = dir / "board-art.bin";
    for (auto look : {app::BoardArt::Look::Standard, app::BoardArt::Look::HighContrast}) {
        SCOPED_TRACE(look == app::BoardArt::Look::Standard ? "standard" : "high contrast");
        platform::PictureCache none({}, app::BoardArt::CacheKey());
        const app::BoardArt drawn = app::BoardArt::Make(none, look);
        {
            // The second look is added to the file the first one wrote.
            platform::PictureCache first(file, app::BoardArt::CacheKey());
            app::BoardArt::Make(first, look);
            EXPECT_GT(first.drawn(), 0);
            ASSERT_TRUE(first.Save());
        }
        platform::PictureCache later(file, app::BoardArt::CacheKey());
        const app::BoardArt read = app::BoardArt::Make(later, look);
        EXPECT_EQ(later.drawn(), 0) << "every picture came from the file";
        auto a = Textures(drawn), b = Textures(read);
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i]->name(), b[i]->name());
            EXPECT_EQ(a[i]->width(), b[i]->width());
            EXPECT_TRUE(a[i]->pixels() == b[i]->pixels()) << a[i]->name();
        }
    }
    platform::PictureCache both(file, app::BoardArt::CacheKey());
    app::BoardArt::Make(both, app::BoardArt::Look::Standard);
    app::BoardArt::Make(both, app::BoardArt::Look::HighContrast);
    EXPECT_EQ(both.drawn(), 0) << "one file keeps both looks";
}

TEST(BoardArt, TheGameKeepsItsPicturesUnderTheDataFolder) {
    testsupport::TempDir data;
    platform::Application::SetPersistentDataPath(data.path());
    EXPECT_EQ(app::BoardArt::CacheFile(), data / "cache" / "board-art.bin");
    app::BoardArt::Get();
    EXPECT_TRUE(std::filesystem::is_regular_file(app::BoardArt::CacheFile()));
    platform::Application::SetPersistentDataPath({});
}

}  // namespace
