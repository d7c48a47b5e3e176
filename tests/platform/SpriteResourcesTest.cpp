// Pictures by resource path: painted in code or read from a PNG, made once.
#include <gtest/gtest.h>

#include <cairo.h>

#include "engine/Debug.h"
#include "platform/CairoCanvas.h"
#include "platform/Resources.h"
#include "platform/SpriteResources.h"
#include "support/TestPaths.h"

using platform::SpriteResources;

TEST(SpriteResources, PaintedFirstThenPngFilesEachMadeOnce) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "UI/Prizes");
    {
        platform::CairoCanvas c(6, 4);
        c.Clear(engine::Color(1, 0, 0, 1));
        cairo_surface_write_to_png(cairo_get_target(c.cr()), (dir / "UI/Prizes/Candie.png").c_str());
    }
    platform::Resources::SetAssetsFolder(dir.path());
    SpriteResources::Clear();

    int painted = 0;
    SpriteResources::Register("UI/Prizes/5Hint", [&] {
        ++painted;
        return engine::Sprite::Create("hint", engine::Texture::White());
    });
    auto hint = SpriteResources::Load("UI/Prizes/5Hint");
    ASSERT_TRUE(hint);
    EXPECT_EQ(SpriteResources::Load("UI/Prizes/5Hint"), hint);
    EXPECT_EQ(painted, 1);

    auto candy = SpriteResources::Load("UI/Prizes/Candie");
    ASSERT_TRUE(candy);
    EXPECT_EQ(candy->texture->width(), 6);
    EXPECT_EQ(candy->texture->height(), 4);
    EXPECT_EQ(candy->texture->pixels()[0], 255);
    EXPECT_EQ(candy->texture->pixels()[1], 0);

    engine::LogCapture log;
    EXPECT_FALSE(SpriteResources::Load("UI/Prizes/3Cake"));
    EXPECT_FALSE(SpriteResources::Load("UI/Prizes/3Cake"));
    EXPECT_FALSE(SpriteResources::Load("../UI/Prizes/Candie"));
    EXPECT_EQ(log.Entries().size(), 2u);  // each missing path said once
    platform::Resources::SetAssetsFolder({});
    SpriteResources::Clear();
}
