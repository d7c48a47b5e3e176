#include "app/GeneratorScene.h"

#include "app/BoardArt.h"
#include "app/BoardBuilders.h"
#include "app/GeneratorPanel.h"
#include "app/GeneratorPegView.h"
#include "app/SceneHelpers.h"
#include "app/ToolArt.h"
#include "app/ToolScreen.h"
#include "authoring/GeneratorCore.h"
#include "authoring/GeneratorField.h"
#include "authoring/GeneratorPoint.h"
#include "authoring/Registrator.h"
#include "authoring/StartStateView.h"
#include "board/BoardZone.h"
#include "board/Line.h"
#include "board/RopeField.h"
#include "board/RopeRelise.h"
#include "board/TraceSystem.h"
#include "engine/Collider.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "shared/StaticData.h"

namespace app {

using engine::GameObject;
using engine::Prefab;
using Scripts::Generator::GeneratorCore;

namespace {

constexpr float ToolCameraLift = 0.25f;

// The field object (tag "field") the ropes' grab handlers look for: the game's
// rope field with its undo history, without a target figure to finish.
RopeField* BuildPlayingField(const BoardArt& art, TraceSystem*& trace) {
    GameObject* fieldGo = GameObject::Create("Field");
    fieldGo->SetTag("field");
    auto* field = fieldGo->AddComponent<RopeField>();
    // The author decides when the figure is done.
    field->AutoEndCheck = false;
    auto* animator = fieldGo->AddComponent<RopeRelise>();
    fieldGo->AddComponent<BoardZone>()->border = {-0.95f, 4.95f, 4.95f, -0.95f};
    trace = fieldGo->AddComponent<TraceSystem>();
    trace->Field = field;

    GameObject* panel = GameObject::Create("BoardPanel", &fieldGo->transform());
    panel->transform().SetPosition({2, 2, 1});
    AddSprite(panel, art.boardPanel, -10);

    GameObject* snap = GameObject::Create("SnapMarker", &fieldGo->transform());
    AddSprite(snap, art.fingerMarker, 2)->color.a = 0;
    snap->AddComponent<SnapMarkerView>()->field = field;

    field->ropePrefab = Prefab("rope", &BuildRope);
    field->pointContainer = GameObject::Create("Points", &fieldGo->transform());
    field->ropesContainer = GameObject::Create("Ropes", &fieldGo->transform());
    field->ropeScriptAnimator = animator;
    field->pointForDelimeter = snap;
    return field;
}

}  // namespace

void BuildGeneratorScene(engine::Scene&) {
    const BoardArt& art = BoardArt::Get();
    StaticData::isHintActive = false;
    BuildServices(art);
    BuildCamera(art);
    // A little lower than in the game: the tool's cards take the room of the figure.
    if (engine::GameObject* cam = engine::FindWithTag("MainCamera"))
        cam->transform().SetPosition(RopeField::CameraPosition + Vec3{0, ToolCameraLift, 0});
    TraceSystem* trace = nullptr;
    RopeField* field = BuildPlayingField(art, trace);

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
        auto* look = go.AddComponent<GeneratorPegView>();
        look->point = point;
        look->registrator = registratorHandle;
        look->free = art.freePeg;
        look->used = art.pegSkin0;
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
