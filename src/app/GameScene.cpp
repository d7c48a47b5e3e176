#include "app/GameScene.h"

#include <memory>

#include "app/AutoPlayer.h"
#include "app/BoardArt.h"
#include "app/BoardSession.h"
#include "app/PlayerDataScene.h"
#include "app/SceneHelpers.h"
#include "board/AddCollider.h"
#include "board/BoardZone.h"
#include "board/Delimeter.h"
#include "board/HintSystem.h"
#include "board/Line.h"
#include "board/Moonwalk.h"
#include "board/Point.h"
#include "board/RopeCross.h"
#include "board/RopeField.h"
#include "board/RopeRelise.h"
#include "board/TemplatePointWithSkin.h"
#include "board/TemplateView.h"
#include "board/TraceSystem.h"
#include "economy/RewardsSprites.h"
#include "economy/SkinSystem.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LineRenderer.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "frame/EventManager.h"
#include "screens/UIWindow.h"

namespace app {

using engine::GameObject;
using engine::Prefab;

namespace {

engine::SpriteRenderer* AddSprite(GameObject* go, engine::SpritePtr sprite, int order, float scale = 1) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    go->transform().SetLocalScale({scale, scale, 1});
    return sr;
}

// A rounded button with a label in the control row.
engine::Button* ControlButton(engine::Transform* parent, const char* name, const char* label, float x, bool accent) {
    const BoardArt& art = BoardArt::Get();
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>()->Place({0.5f, 0}, {x, 150}, {230, 180});
    auto* img = go->AddComponent<engine::Image>();
    img->sprite = accent ? art.buttonAccent : art.button;
    img->type = engine::Image::Type::Sliced;
    auto* button = go->AddComponent<engine::Button>();
    GameObject* text = GameObject::Create("label", &go->transform());
    text->AddComponent<engine::RectTransform>()->Stretch(0, 14, 0, 0);
    auto* t = text->AddComponent<engine::Text>();
    t->text = label;
    t->fontSize = 64;
    t->bold = true;
    t->color = accent ? Color::White() : Color::Hex(0xc0456f);
    return button;
}

// The level's target figure lives on the field object.
struct TemplateHolder : engine::Component {
    Template value;
};

// A field rope. The halves of a held rope are made from the same template.
void BuildRope(GameObject& go) {
    const BoardArt& art = BoardArt::Get();
    auto* line = go.AddComponent<engine::LineRenderer>();
    line->material = art.ropeSkin0;
    line->width = 0.2f;
    line->sortingOrder = 1;
    line->numCapVertices = 4;
    go.AddComponent<Line>();
    go.AddComponent<engine::PolygonCollider2D>();
    go.AddComponent<AddCollider>();
    auto* cross = go.AddComponent<RopeCross>();
    cross->cross = Prefab("cross", [](GameObject& c) { AddSprite(&c, BoardArt::Get().cross, 10, 1.5f); });
    cross->materialSwapper.redRopeMaterial = art.redRope;
    go.AddComponent<Delimeter>()->ropePrefab = Prefab("rope", &BuildRope);
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
    const BoardArt& art = BoardArt::Get();
    AddPlayerData(scene);

    GameObject::Create("EventManager")->AddComponent<EventManager>();
    {
        auto* sprites = GameObject::Create("RewardsSprites")->AddComponent<RewardsSprites>();
        sprites->ropeSkins = {art.ropeSkin0};
        sprites->pointSkins = {art.pegSkin0};
        GameObject::Create("SkinSystem")->AddComponent<SkinSystem>();
    }
    GameObject::Create("UIWindow")->AddComponent<UIWindow>();

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({2, 2.9f, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.6f;
    camera->backgroundColor = Color::Hex(0xfbe6ef);

    GameObject* bg = GameObject::Create("Background");
    bg->transform().SetPosition({2, 2.9f, 5});
    AddSprite(bg, art.background, -100);
    bg->AddComponent<CoverCamera>();

    // ---- the field -----------------------------------------------------------
    GameObject* fieldGo = GameObject::Create("Field");
    fieldGo->SetTag("field");
    auto* field = fieldGo->AddComponent<RopeField>();
    auto* animator = fieldGo->AddComponent<RopeRelise>();
    auto* zone = fieldGo->AddComponent<BoardZone>();
    zone->border = {-0.95f, 4.95f, 4.95f, -0.95f};
    auto* trace = fieldGo->AddComponent<TraceSystem>();
    auto* moonwalk = fieldGo->AddComponent<Moonwalk>();
    fieldGo->AddComponent<BtnAction>();
    auto* hints = fieldGo->AddComponent<HintSystem>();
    auto* templateView = fieldGo->AddComponent<TemplateView>();
    auto* holder = fieldGo->AddComponent<TemplateHolder>();
    Template* templ = &holder->value;

    GameObject* panel = GameObject::Create("BoardPanel", &fieldGo->transform());
    panel->transform().SetPosition({2, 2, 1});
    AddSprite(panel, art.boardPanel, -10);

    GameObject* pointsGo = GameObject::Create("Points", &fieldGo->transform());
    GameObject* ropesGo = GameObject::Create("Ropes", &fieldGo->transform());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            GameObject* peg = GameObject::Create("Point", &pointsGo->transform());
            peg->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
            AddSprite(peg, art.freePeg, 0);
            peg->AddComponent<engine::CircleCollider2D>()->radius = 0.48f;
            auto* p = peg->AddComponent<Point>();
            p->x = x;
            p->y = y;
            p->mainSprite = art.freePeg;
            field->points.emplace_back(p);
        }

    Prefab ropePrefab("rope", &BuildRope);

    GameObject* snap = GameObject::Create("SnapMarker", &fieldGo->transform());
    AddSprite(snap, art.fingerMarker, 2)->color.a = 0;
    snap->AddComponent<SnapMarkerView>()->field = field;

    field->ropePrefab = ropePrefab;
    field->template_ = templ;
    field->pointContainer = &pointsGo->transform();
    field->ropesContainer = &ropesGo->transform();
    field->ropeScriptAnimator = animator;
    field->pointForDelimeter = snap;
    field->templateView = templateView;
    field->startDotPrefab = Prefab("startDot", [&art](GameObject& go) { AddSprite(&go, art.pegSkin0, 4, 0.8f); });

    trace->Field = field;
    moonwalk->field = field;

    // ---- the target figure ---------------------------------------------------
    templateView->template_ = templ;
    templateView->field = field;
    templateView->row = 5;
    templateView->col = 5;
    templateView->coef = 0.3f;
    templateView->middlePos = {1.4f, 5.55f};
    GameObject* card = GameObject::Create("FigureCard");
    card->transform().SetPosition({2.0f + 0.025f, 6.15f, 1});
    AddSprite(card, art.figureCard, -5);
    GameObject* holes = GameObject::Create("TemplateHoles");
    GameObject* figure = GameObject::Create("Template");
    templateView->templateHolesContainerTr = &holes->transform();
    templateView->templateContainerTr = &figure->transform();
    templateView->holePrefab = Prefab("hole", [&art](GameObject& go) { AddSprite(&go, art.hole, 5); });
    templateView->figureRopePrefab = Prefab("figureRope", [&art](GameObject& go) {
        auto* line = go.AddComponent<engine::LineRenderer>();
        line->material = art.figureRope;
        line->width = 0.085f;
        line->sortingOrder = 6;
        line->numCapVertices = 3;
        go.AddComponent<Line>()->isTemplate = true;
    });
    templateView->figurePointPrefab = Prefab("figurePoint", [&art](GameObject& go) {
        AddSprite(&go, art.pegSkin0, 7, 0.42f);
        go.AddComponent<TemplatePointWithSkin>();
    });

    // ---- hints ---------------------------------------------------------------
    GameObject* shadows = GameObject::Create("Shadows");
    GameObject* hand = GameObject::Create("HintHand");
    AddSprite(hand, art.hintHand, 12);
    hand->SetActive(false);
    hints->field = field;
    hints->backStep = trace;
    hints->stepsAmount = 2;
    hints->hintHand = hand;
    hints->shadowsContainer = &shadows->transform();
    hints->ghostRopePrefab = Prefab("ghostRope", [&art](GameObject& go) {
        auto* line = go.AddComponent<engine::LineRenderer>();
        line->material = art.ghostRope;
        line->width = 0.2f;
        line->sortingOrder = 8;
        line->numCapVertices = 4;
    });
    hints->dotPrefab = Prefab("hintDot", [&art](GameObject& go) { AddSprite(&go, art.hintDot, 9, 0.9f); });

    // ---- the control row and the title ---------------------------------------
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    GameObject* titleGo = GameObject::Create("Title", &canvasGo->transform());
    titleGo->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -110}, {900, 120});
    auto* title = titleGo->AddComponent<engine::Text>();
    title->fontSize = 60;
    title->bold = true;
    title->color = Color::Hex(0xb2406b);

    engine::Button* undo = ControlButton(&canvasGo->transform(), "Undo", "\xE2\x86\xB6", -280, false);
    engine::Button* restart = ControlButton(&canvasGo->transform(), "Restart", "\xE2\x9F\xB2", 0, false);
    engine::Button* hint = ControlButton(&canvasGo->transform(), "Hint", "\xF0\x9F\x92\xA1", 280, true);
    undo->AddListener([trace] { trace->DoBackStep(true); });
    restart->AddListener([trace] { trace->RestartLevel(1.5f); });
    hint->AddListener([hints] { hints->StartHint([] {}); });
    hints->hintButton = hint;

    GameObject* banner = GameObject::Create("WellDone", &canvasGo->transform());
    engine::Text* bannerText = nullptr;
    banner->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -420}, {760, 240});
    {
        auto* img = banner->AddComponent<engine::Image>();
        img->sprite = art.panel;
        img->type = engine::Image::Type::Sliced;
        img->raycastTarget = false;
        GameObject* text = GameObject::Create("label", &banner->transform());
        text->AddComponent<engine::RectTransform>()->Stretch(20, 20, 20, 20);
        bannerText = text->AddComponent<engine::Text>();
        bannerText->fontSize = 92;
        bannerText->bestFit = true;
        bannerText->bold = true;
        bannerText->color = Color::Hex(0xe84a83);
    }
    banner->SetActive(false);

    auto* session = GameObject::Create("BoardSession")->AddComponent<BoardSession>();
    session->banner = banner;
    session->bannerText = bannerText;
    session->advanceAfterCompletion = !options.autoplay;
    session->field = field;
    session->hints = hints;
    session->templateView = templateView;
    session->title = title;

    if (options.autoplay) {
        auto* player = GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        player->field = field;
        player->hints = hints;
        player->templateView = templateView;
    }
}

}  // namespace app
