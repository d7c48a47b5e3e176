#include <gtest/gtest.h>

#include <vector>

#include "app/BoardArt.h"
#include "platform/Application.h"
#include "platform/PictureCache.h"
#include "support/TestPaths.h"

namespace {

std::vector<engine::TexturePtr> Textures(const app::BoardArt& a) {
    return {a.background->texture, a.boardPanel->texture, a.figureCard->texture, a.freePeg->texture,
            a.hole->texture,       a.cross->texture,      a.fingerMarker->texture, a.hintDot->texture,
            a.hintHand->texture,   a.pegSkin0->texture,   a.button->texture,       a.buttonAccent->texture,
            a.panel->texture};
}

TEST(BoardArt, PicturesFromTheCacheAreThePicturesDrawn) {
    testsupport::TempDir dir;
    const auto file = dir / "board-art.bin";
    platform::PictureCache none({}, app::BoardArt::CacheKey());
    const app::BoardArt drawn = app::BoardArt::Make(none);
    {
        platform::PictureCache first(file, app::BoardArt::CacheKey());
        app::BoardArt::Make(first);
        EXPECT_GT(first.drawn(), 0);
        ASSERT_TRUE(first.Save());
    }
    platform::PictureCache later(file, app::BoardArt::CacheKey());
    const app::BoardArt read = app::BoardArt::Make(later);
    EXPECT_EQ(later.drawn(), 0) << "every picture came from the file";
    auto a = Textures(drawn), b = Textures(read);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->name(), b[i]->name());
        EXPECT_EQ(a[i]->width(), b[i]->width());
        EXPECT_TRUE(a[i]->pixels() == b[i]->pixels()) << a[i]->name();
    }
}

TEST(BoardArt, TheGameKeepsItsPicturesUnderTheDataFolder) {
    testsupport::TempDir data;
    platform::Application::SetPersistentDataPath(data.path());
    EXPECT_EQ(app::BoardArt::CacheFile(), data / "cache" / "board-art.bin");
    app::BoardArt::Get();
    EXPECT_TRUE(std::filesystem::is_regular_file(app::BoardArt::CacheFile()));
    // The checks above are EXPECTs, so a failure still reaches this reset.
    platform::Application::SetPersistentDataPath({});
}

}  // namespace
