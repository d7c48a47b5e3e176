// The target figure above the field, and the peg skins on the field and in the figure.
#include <gtest/gtest.h>

#include <cmath>

#include "board/Point.h"
#include "board/TemplatePointWithSkin.h"
#include "economy/RewardsSprites.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/SpriteRenderer.h"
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
    // The holes are laid out from the origin and then shifted as their container moves from its
    // start at (1, -2) to the middle position plus the offset. For row 1, column 2 that is x = 0.6
    // + 1.4 - 1 = 1.0 and y = 0.3 + 5.55 + 2 = 7.85, each with the offset added.
    const Vec2 moved = view->middlePos + TemplateView::PositionOffset - Vec2{1, -2};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            // The holes are stored row by row, so row 1, column 2 is at index 1 * 3 + 2 = 5.
            Vec3 p = view->points[static_cast<std::size_t>(i * 3 + j)]->transform().position();
            EXPECT_NEAR(p.x, j * 0.3f + moved.x, 1e-4) << i << "," << j;
            EXPECT_NEAR(p.y, i * 0.3f + moved.y, 1e-4) << i << "," << j;
        }
}
