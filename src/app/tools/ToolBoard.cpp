#include "app/tools/ToolBoard.h"

#include "board/BoardArt.h"
#include "board/BoardBuilders.h"
#include "board/BoardFlags.h"
#include "board/BoardZone.h"
#include "board/RopeField.h"
#include "board/RopeRelise.h"
#include "board/SnapMarkerView.h"
#include "board/TraceSystem.h"
#include "economy/SkinSystem.h"
#include "engine/Find.h"
#include "engine/Scene.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "frame/EventManager.h"
#include "screens/SceneHelpers.h"

namespace app {

using engine::GameObject;

void BuildToolWorld(const BoardArt& art) {
    BoardFlags::isHintActive = false;
    // The services go on from one tool scene to the next (the rope saver opens the
    // solving scene): a single object that went with its scene would stay gone.
    if (!engine::FindObjectOfType<SkinSystem>()) {
        GameObject::Create("EventManager")->AddComponent<EventManager>();
        BuildBoardServices();
        for (const char* name : {"EventManager", "RewardsSprites", "SkinSystem", "Economics"})
            if (GameObject* go = engine::FindObject(name)) engine::DontDestroyOnLoad(go);
    }
    BuildCamera(art);
    if (GameObject* cam = engine::FindWithTag("MainCamera"))
        cam->transform().SetPosition(RopeField::CameraPosition + Vec3{0, ToolCameraLift, 0});
    GameObject* panel = GameObject::Create("BoardPanel");
    panel->transform().SetPosition({2, 2, 1});
    AddSprite(panel, art.boardPanel, -10);
}

ToolField BuildToolField(const BoardArt& art) {
    GameObject* fieldGo = GameObject::Create("Field");
    fieldGo->SetTag("field");
    ToolField out;
    RopeField* field = out.field = fieldGo->AddComponent<RopeField>();
    field->AutoEndCheck = false;
    auto* animator = fieldGo->AddComponent<RopeRelise>();
    fieldGo->AddComponent<BoardZone>()->border = {-0.95f, 4.95f, 4.95f, -0.95f};
    out.trace = fieldGo->AddComponent<TraceSystem>();
    out.trace->Field = field;

    GameObject* snap = GameObject::Create("SnapMarker", &fieldGo->transform());
    AddSprite(snap, art.fingerMarker, 2)->color.a = 0;
    snap->AddComponent<SnapMarkerView>()->field = field;

    field->ropePrefab = engine::Prefab("rope", &BuildRope);
    field->pointContainer = GameObject::Create("Points", &fieldGo->transform());
    field->ropesContainer = GameObject::Create("Ropes", &fieldGo->transform());
    field->ropeScriptAnimator = animator;
    field->pointForDelimeter = snap;
    field->startDotPrefab = engine::Prefab("startDot", [&art](GameObject& go) { AddSprite(&go, art.pegSkin0, 4, 0.8f); });
    return out;
}

}  // namespace app
