#include "app/tools/HandDrawScene.h"

#include "board/BoardArt.h"
#include "board/BoardBuilders.h"
#include "app/tools/HandDrawPanel.h"
#include "app/tools/SolvePanel.h"
#include "app/tools/ToolBoard.h"
#include "app/tools/ToolPegView.h"
#include "app/tools/ToolScreen.h"
#include "authoring/FieldPoint.h"
#include "authoring/handGeneratorLogic.h"
#include "authoring/ropesSaver.h"
#include "authoring/solveSaver.h"
#include "board/Line.h"
#include "board/Point.h"
#include "board/RopeField.h"
#include "board/TemplateHolder.h"
#include "board/TemplateView.h"
#include "board/TraceSystem.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "puzzle/BoardRules.h"

namespace app {

using engine::GameObject;
using engine::Prefab;

void BuildHandDrawScene(engine::Scene&) {
    const BoardArt& art = BoardArt::Get();
    BuildToolWorld(art);

    GameObject* tool = GameObject::Create("HandDraw");
    auto* drawing = tool->AddComponent<handGeneratorLogic>();
    drawing->row = drawing->col = BoardRules::FieldSize;
    // Where the tool centres the grid, less the room its cards take above.
    drawing->cameraOffset = {0, RopeField::CameraPosition.y + ToolCameraLift - drawing->col * 0.5f, 0};
    drawing->pointContainer = GameObject::Create("Points", &tool->transform());
    drawing->lineContainer = GameObject::Create("Lines", &tool->transform());
    engine::Handle<handGeneratorLogic> drawingHandle = drawing;
    drawing->pointPrefab = Prefab("Point", [&art, drawingHandle](GameObject& go) {
        AddSprite(&go, art.freePeg, 0);
        go.AddComponent<engine::CircleCollider2D>()->radius = 0.48f;
        auto* dot = go.AddComponent<Scripts::Generator::GeneratorDot>();
        auto* look = go.AddComponent<ToolPegView>();
        look->free = art.freePeg;
        look->used = art.pegSkin0;
        look->inUse = [d = engine::Handle<Scripts::Generator::GeneratorDot>(dot), drawingHandle] {
            return d && drawingHandle && drawingHandle->IsEndOfALine(d->coordinates);
        };
    });
    drawing->linePrefab = Prefab("line", [&art](GameObject& go) {
        auto* line = go.AddComponent<engine::LineRenderer>();
        line->material = art.ropeSkin0;
        line->width = Line::Width;
        line->sortingOrder = 1;
        line->numCapVertices = 4;
    });
    auto* saver = tool->AddComponent<ropesSaver>();
    saver->drawing = drawing;

    auto* panel = GameObject::Create("HandDrawPanel")->AddComponent<HandDrawPanel>();
    panel->drawing = drawing;
    panel->saver = saver;
    panel->screen = BuildToolScreen("Draw a level", {{"Back", "\xE2\x86\xB6 Back", false},
                                                     {"Reset", "\xE2\x9F\xB2 Reset", false},
                                                     {"Figure", "Save\nfigure", true},
                                                     {"Start", "Save\nstart \xE2\x96\xB6", true}});
    panel->Wire();
}

void BuildSolveSaverScene(engine::Scene&) {
    const BoardArt& art = BoardArt::Get();
    BuildToolWorld(art);
    auto [field, trace] = BuildToolField(art);
    GameObject* fieldGo = field->gameObject();
    auto* figure = fieldGo->AddComponent<TemplateHolder>();
    auto* view = fieldGo->AddComponent<TemplateView>();
    view->field = field;
    view->template_ = figure;
    field->template_ = figure;
    field->templateView = view;
    for (int y = 0; y < BoardRules::FieldSize; ++y)
        for (int x = 0; x < BoardRules::FieldSize; ++x) {
            GameObject* peg = GameObject::Create("Point", &field->pointContainer->transform());
            peg->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
            AddSprite(peg, art.freePeg, 0);
            peg->AddComponent<engine::CircleCollider2D>()->radius = 0.48f;
            auto* p = peg->AddComponent<Point>();
            p->x = x;
            p->y = y;
            p->mainSprite = art.freePeg;
            field->points.emplace_back(p);
        }

    auto* saver = GameObject::Create("SolveSaver")->AddComponent<solveSaver>();
    saver->field = field;
    saver->templateView = view;

    auto* panel = GameObject::Create("SolvePanel")->AddComponent<SolvePanel>();
    panel->saver = saver;
    panel->field = field;
    panel->trace = trace;
    panel->figure = figure;
    panel->screen = BuildToolScreen("Record a solution", {{"Load", "Load", false},
                                                          {"Undo", "\xE2\x86\xB6 Undo", false},
                                                          {"Restart", "\xE2\x9F\xB2 Restart", false},
                                                          {"Save", "Save", true}});
    saver->packInput = panel->screen.pack;
    saver->levelInput = panel->screen.level;
    panel->Wire();
}

}  // namespace app
