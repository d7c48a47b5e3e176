// The target figure above the field, and the peg skins on the field and in the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/LineViews.h"
#include "board/Point.h"
#include "board/TemplatePointWithSkin.h"
#include "economy/RewardsSprites.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/SpriteRenderer.h"
#include "frame/Events.h"
#include "scenesupport/BoardHarness.h"
#include "shared/Variables.h"

using testsupport::BoardHarness;
using testsupport::TestLevel;

TEST(FigureView, HolesGoToScenePositionsAndTravelWithTheirContainer) {
    engine::Engine engine;
    TemplateView* view = nullptr;
    engine::GameObject* holes = nullptr;
    {
        engine::BuildScope scope;
        view = engine::GameObject::Create("view")->AddComponent<TemplateView>();
        holes = engine::GameObject::Create("holes");
        holes->transform().SetPosition({1, -2, 0});  // where the holes container starts
        view->templateHolesContainerTr = holes;
        view->holePrefab = engine::Prefab("hole", [](engine::GameObject&) {});
        view->row = 2;
        view->col = 3;
        view->coef = 0.3f;
        view->middlePos = {1.4f, 5.55f};
    }
    view->SpawnHoles();
    ASSERT_EQ(view->points.size(), 6u);
    const Vec2 moved = view->middlePos + TemplateView::PositionOffset - Vec2{1, -2};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            Vec3 p = view->points[static_cast<std::size_t>(i * 3 + j)]->transform().position();
            EXPECT_NEAR(p.x, j * 0.3f + moved.x, 1e-4) << i << "," << j;
            EXPECT_NEAR(p.y, i * 0.3f + moved.y, 1e-4) << i << "," << j;
        }
}

TEST(FigureView, OnePegPerDistinctEndTiledRopesAndTheAnnouncementWhenFadedIn) {
    BoardHarness h;
    const auto level = testsupport::FourMoveLevel();  // five figure ropes over six distinct pegs
    h.WriteLevel("t", 1, level);
    int announced = 0;
    auto handler = engine::Signal<>::Handler::Anonymous([&] { ++announced; });
    TemplateView::templateSpawned.Connect(handler);
    const double t0 = h.engine.time();
    h.Trigger("t", 1);
    double at = -1;
    for (int f = 0; f < 60 && announced == 0; ++f) {
        h.Frame();
        if (announced) at = h.engine.time() - t0;
    }
    TemplateView::templateSpawned.Disconnect(handler);
    EXPECT_EQ(announced, 1);
    EXPECT_NEAR(at, 0.3, 1.0 / 60 + 1e-6);

    const TemplateView& view = *h.templateView;
    ASSERT_EQ(view.ropesWithSkin.size(), level.figure.size());
    ASSERT_EQ(view.dotsWithSkin.size(), 6u);
    for (const auto& dot : view.dotsWithSkin) {
        Vec2 board = (dot->transform().position().xy() - view.middlePos) / view.coef;
        bool isEnd = std::any_of(level.figure.begin(), level.figure.end(), [&](const Rope& r) {
            return (r.start - board).SqrMagnitude() < 1e-6f || (r.end - board).SqrMagnitude() < 1e-6f;
        });
        EXPECT_TRUE(isEnd) << board.ToString();
        EXPECT_FLOAT_EQ(dot->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);  // faded in
    }
    for (std::size_t i = 0; i < level.figure.size(); ++i) {
        const engine::LineRenderer& line = *view.ropesWithSkin[i];
        const Rope& r = level.figure[i];
        EXPECT_EQ(Extention::GetStart(line), r.start * view.coef + view.middlePos);
        EXPECT_EQ(Extention::GetEnd(line), r.end * view.coef + view.middlePos);
        EXPECT_NEAR(line.textureScale.x, Vec2::Distance(r.start, r.end) * view.coef * 5, 1e-4);
        EXPECT_FLOAT_EQ(line.textureScale.y, 1);
    }
}

TEST(FigureView, APegSkinShowsOnBlockedAndFigurePegsAndOnPegsBlockedLater) {
    BoardHarness h;
    const auto level = testsupport::FourMoveLevel();
    h.WriteLevel("t", 1, level);
    h.Start("t", 1);
    engine::SpritePtr skin = RewardsSprites::Instance()->GetPointSkin(1);
    ASSERT_NE(skin, nullptr);
    events::Publish(events::SetPointSkin{skin, 1});

    auto sprite = [&](Vec2 at) { return h.field->FindPointByCoor(static_cast<int>(at.x), static_cast<int>(at.y))->spriteRenderer()->sprite; };
    auto freeSprite = h.field->points.front()->defaultSprite();
    EXPECT_EQ(sprite({0, 0}), skin);  // blocked
    EXPECT_EQ(sprite({2, 0}), skin);
    EXPECT_EQ(sprite({1, 1}), freeSprite);  // free
    for (const auto& dot : h.templateView->dotsWithSkin) EXPECT_EQ(dot->GetComponent<engine::SpriteRenderer>()->sprite, skin);

    ASSERT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));  // blocks (1,1)
    EXPECT_EQ(sprite({1, 1}), skin);
    EXPECT_EQ(sprite({3, 3}), freeSprite);
}
