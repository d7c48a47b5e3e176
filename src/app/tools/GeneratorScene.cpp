#include "app/tools/GeneratorScene.h"

#include "board/BoardArt.h"
#include "board/BoardBuilders.h"
#include "app/tools/GeneratorPanel.h"
#include "app/tools/ToolArt.h"
#include "app/tools/ToolBoard.h"
#include "app/tools/ToolPegView.h"
#include "app/tools/ToolScreen.h"
#include "authoring/GeneratorCore.h"
#include "authoring/GeneratorField.h"
#include "authoring/GeneratorPoint.h"
#include "authoring/Registrator.h"
#include "authoring/StartStateView.h"
#include "board/Line.h"
#include "board/RopeField.h"
#include "board/TraceSystem.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"

namespace app {

using engine::GameObject;
using engine::Prefab;
using Scripts::Generator::GeneratorCore;

void BuildGeneratorScene(engine::Scene&) {
    const BoardArt& art = BoardArt::Get();
    BuildToolWorld(art);
    auto [field, trace] = BuildToolField(art);

    GameObject* generator = GameObject::Create("Generator");
    auto* grid = generator->AddComponent<Scripts::Generator::GeneratorField>();
    auto* registrator = generator->AddComponent<Scripts::Generator::Registrator>();
    auto* view = generator->AddComponent<Scripts::Generator::StartStateView>();
    auto* core = generator->AddComponent<GeneratorCore>();

    grid->points.container = field->pointContainer;
    engine::Handle<Scripts::Generator::Registrator> registratorHandle = registrator;
    grid->points.pointPrefab = Prefab("Point", [&art, registratorHandle](GameObject& go) {
        AddSprite(&go, art.freePeg, 0);
        go.AddComponent<engine::CircleCollider2D>()->radius = 0.48f;
        auto* point = go.AddComponent<Scripts::Generator::GeneratorPoint>();
        point->mainSprite = art.freePeg;
        auto* look = go.AddComponent<ToolPegView>();
        look->free = art.freePeg;
        look->used = art.pegSkin0;
        look->inUse = [p = engine::Handle<Scripts::Generator::GeneratorPoint>(point), registratorHandle] {
            return p && (p->isBlocked || (registratorHandle && registratorHandle->UsesWhileLayingOut(p->Coordinates())));
        };
    });
    view->container = GameObject::Create("StartState", &generator->transform());
    view->linePrefab = Prefab("startRope", [&art](GameObject& go) {
        auto* line = go.AddComponent<engine::LineRenderer>();
        line->material = art.ropeSkin0;
        line->width = Line::Width;
        line->sortingOrder = 1;
        line->numCapVertices = 4;
    });
    registrator->view = view;
    core->gamefield = field;
    core->field = grid;
    core->registrator = registrator;
    core->traceSystem = trace;

    GameObject* ring = GameObject::Create("StartRing");
    AddSprite(ring, ToolArt::Get().startRing, 4);
    ring->SetActive(false);

    auto* panel = GameObject::Create("GeneratorPanel")->AddComponent<GeneratorPanel>();
    panel->core = core;
    panel->startRing = ring;
    panel->screen = BuildToolScreen("Level maker", {{"Start", "\xE2\x96\xB6 Start", true},
                                                    {"Undo", "\xE2\x86\xB6 Undo", false},
                                                    {"Reset", "\xE2\x9F\xB2 Reset", false},
                                                    {"Save", "Save", true}});
    panel->Wire();
}

}  // namespace app
