#include "app/GameScene.h"

#include <memory>

#include "app/ArtPaths.h"
#include "app/script/AutoPlayer.h"
#include "board/BoardArt.h"
#include "board/BoardBuilders.h"
#include "board/GameScreen.h"
#include "app/PlayerDataScene.h"
#include "authoring/TRenamer.h"
#include "board/AddCollider.h"
#include "board/BoardZone.h"
#include "board/Delimeter.h"
#include "board/HintSystem.h"
#include "board/KeyboardCursor.h"
#include "board/Line.h"
#include "board/Moonwalk.h"
#include "board/PegOutline.h"
#include "board/Point.h"
#include "board/RopeCross.h"
#include "board/RopeField.h"
#include "board/RopeOutline.h"
#include "board/RopeRelise.h"
#include "board/SnapMarkerView.h"
#include "board/TemplateHolder.h"
#include "board/TemplatePointWithSkin.h"
#include "board/TemplateView.h"
#include "board/TraceSystem.h"
#include "economy/Economics.h"
#include "economy/RewardArt.h"
#include "economy/RewardsSprites.h"
#include "economy/SkinArt.h"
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
#include "platform/ContrastSetting.h"
#include "platform/Palette.h"
#include "platform/Settings.h"
#include "puzzle/BoardRules.h"
#include "screens/SceneHelpers.h"
#include "screens/WindowLayer.h"
#include "shared/Variables.h"

namespace app {

using engine::GameObject;
using engine::Prefab;

// Gives back the renderer so that callers can go on to disable it, clear its alpha or keep a
// pointer to it.
engine::SpriteRenderer* AddSprite(GameObject* go, engine::SpritePtr sprite, int order, float scale) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    // The scale is set on the object itself and replaces what it had, so children added to it are
    // scaled as well.
    go->transform().SetLocalScale({scale, scale, 1});
    return sr;
}

// A field rope. The halves of a held rope are made from the same template.
void BuildRope(GameObject& go) {
    const BoardArt& art = BoardArt::Get();
    auto* line = go.AddComponent<engine::LineRenderer>();
    line->material = art.ropeSkin0;
    line->width = Line::Width;
    line->sortingOrder = 1;
    line->numCapVertices = 4;
    go.AddComponent<Line>();
    go.AddComponent<engine::PolygonCollider2D>();
    go.AddComponent<AddCollider>();
    auto* cross = go.AddComponent<RopeCross>();
    // This recipe captures nothing and asks BoardArt again when it runs, so a cross takes the art
    // current at that moment.
    cross->cross = Prefab("cross", [](GameObject& c) { AddSprite(&c, BoardArt::Get().cross, 10, 1.5f); });
    cross->materialSwapper.redRopeMaterial = art.redRope;
    // BuildRope names itself here. That works because a prefab keeps the function without running
    // it; run at once, it would recurse without end. A rope made from this prefab therefore
    // carries the same parts as the first and can be divided in its turn.
    go.AddComponent<Delimeter>()->ropePrefab = Prefab("rope", &BuildRope);
    // The high-contrast look's dark edge, just under the rope.
    GameObject* edge = GameObject::Create("Outline", &go.transform());
    // The edge shares the rope's sorting order, so the depth of 0.2 is what separates the two.
    edge->transform().SetLocalPosition({0, 0, 0.2f});
    auto* edgeLine = edge->AddComponent<engine::LineRenderer>();
    edgeLine->material = art.ropeOutline;
    edgeLine->sortingOrder = line->sortingOrder;
    // Created switched off, so a rope shows no edge until this renderer is enabled.
    edgeLine->SetEnabled(false);
    edge->AddComponent<RopeOutline>();
}

// The skins and the older packs' level counts the board's parts look for.
void BuildBoardServices() {
    auto* sprites = GameObject::Create("RewardsSprites")->AddComponent<RewardsSprites>();
    sprites->items = SkinArt::Get().Catalog();
    sprites->rewardSprites = RewardArt::Get().Catalog();
    GameObject::Create("SkinSystem")->AddComponent<SkinSystem>();
    // The older packs: four regular ones and eight bonus ones.
    auto* economics = GameObject::Create("Economics")->AddComponent<Economics>();
    economics->amounts = std::vector<int>(4, Variables::BaseLevelCount);
    economics->bonusAmounts = std::vector<int>(8, Variables::BonusLevelCount);
}

void BuildCamera(const BoardArt& art) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(RopeField::CameraPosition);
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.6f;
    camera->backgroundColor = platform::palette::CameraClear;
    // 5.6 up and down shows the board whole at 9:16; narrower screens see more above and below.
    cam->AddComponent<FitCamera>()->baseSize = camera->orthographicSize;

    GameObject* bg = GameObject::Create("Background");
    bg->transform().SetPosition({RopeField::CameraPosition.x, RopeField::CameraPosition.y, 5});
    AddSprite(bg, art.background, -100);
    bg->AddComponent<CoverCamera>();
}

namespace {

// The field object (tag "field") with its components, the 5 x 5 pegs, the
// rope container and the snap marker.
BoardParts BuildField(engine::Transform* root, const BoardArt& art) {
    // The components sit together on one tagged object, so whoever finds the field by its tag can
    // reach its neighbours too.
    GameObject* fieldGo = GameObject::Create("Field", root);
    fieldGo->SetTag("field");
    BoardParts board;
    board.field = fieldGo->AddComponent<RopeField>();
    auto* animator = fieldGo->AddComponent<RopeRelise>();
    auto* zone = fieldGo->AddComponent<BoardZone>();
    // The pegs run from 0 to 4 on both axes, so the zone reaches 0.95 beyond the outer ones on
    // each side.
    zone->border = {-0.95f, 4.95f, 4.95f, -0.95f};
    board.trace = fieldGo->AddComponent<TraceSystem>();
    auto* moonwalk = fieldGo->AddComponent<Moonwalk>();
    fieldGo->AddComponent<BtnAction>();
    board.hints = fieldGo->AddComponent<HintSystem>();
    board.templateView = fieldGo->AddComponent<TemplateView>();
    board.figure = fieldGo->AddComponent<TemplateHolder>();

    GameObject* panel = GameObject::Create("BoardPanel", &fieldGo->transform());
    // The middle of pegs 0 to 4 is 2. The depth of 1 puts the panel behind the pegs.
    panel->transform().SetPosition({2, 2, 1});
    AddSprite(panel, art.boardPanel, -10);

    RopeField* field = board.field;
    GameObject* pointsGo = GameObject::Create("Points", &fieldGo->transform());
    GameObject* ropesGo = GameObject::Create("Ropes", &fieldGo->transform());
    // Rows are the outer loop, so the list is filled row by row: the peg at x 3, y 1 has index 1 *
    // 5 + 3 = 8. Swapping the loops would change the index of pegs off the diagonal.
    for (int y = 0; y < BoardRules::FieldSize; ++y)
        for (int x = 0; x < BoardRules::FieldSize; ++x) {
            GameObject* peg = GameObject::Create("Point", &pointsGo->transform());
            // One cell is one world unit, so a peg's world position equals its grid coordinates.
            peg->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
            AddSprite(peg, art.freePeg, 0);
            // Slightly under half the spacing: at unit scale two neighbouring circles take 0.96 of
            // the 1 unit between their centres, so they do not overlap.
            peg->AddComponent<engine::CircleCollider2D>()->radius = 0.48f;
            auto* p = peg->AddComponent<Point>();
            p->x = x;
            p->y = y;
            p->mainSprite = art.freePeg;
            field->points.emplace_back(p);
            GameObject* ring = GameObject::Create("Outline", &peg->transform());
            ring->transform().SetLocalPosition({0, 0, 0.05f});
            // The ring waits disabled, with an order above the peg's 0 and the snap marker's 2.
            AddSprite(ring, art.pegOutline, 3)->SetEnabled(false);
            ring->AddComponent<PegOutline>();
        }

    GameObject* snap = GameObject::Create("SnapMarker", &fieldGo->transform());
    // Hidden by zero alpha instead of being made inactive, so the object and its SnapMarkerView
    // stay active while nothing is seen.
    AddSprite(snap, art.fingerMarker, 2)->color.a = 0;
    snap->AddComponent<SnapMarkerView>()->field = field;

    // The same recipe that BuildRope hands to its Delimeter, so new ropes and divided ones are
    // built alike.
    field->ropePrefab = Prefab("rope", &BuildRope);
    field->template_ = board.figure;
    field->pointContainer = pointsGo;
    field->ropesContainer = ropesGo;
    field->ropeScriptAnimator = animator;
    field->pointForDelimeter = snap;
    field->templateView = board.templateView;
    // The recipe holds a reference to the art, so the art must live as long as the prefab can be
    // used. The same goes for the other prefabs here that capture it.
    field->startDotPrefab = Prefab("startDot", [&art](GameObject& go) { AddSprite(&go, art.pegSkin0, 4, 0.8f); });

    board.trace->Field = field;
    moonwalk->field = field;
    return board;
}

// The keyboard's cursor: the halo around the chosen rope and the ring over a held rope's peg.
void BuildKeyboardCursor(engine::Transform* root, const BoardParts& board, const BoardArt& art) {
    GameObject* go = GameObject::Create("KeyboardCursor", root);
    auto* cursor = go->AddComponent<KeyboardCursor>();
    cursor->field = board.field;
    GameObject* halo = GameObject::Create("Halo", &go->transform());
    halo->transform().SetPosition({0, 0, 0.5f});  // under the ropes it lights
    auto* line = halo->AddComponent<engine::LineRenderer>();
    line->material = art.cursorHalo;
    // The same order as the ropes, so depth decides: the halo at 0.5 is behind a rope's edge at
    // 0.2, which is behind the rope itself.
    line->sortingOrder = 1;
    line->numCapVertices = 6;
    line->SetEnabled(false);
    cursor->halo = line;
    GameObject* ring = GameObject::Create("Ring", &go->transform());
    // Order 11 keeps the ring above the crosses at 10 and below the hint hand at 12.
    AddSprite(ring, art.cursorRing, 11);
    ring->SetActive(false);
    cursor->ring = ring;
}

// The target figure, drawn small on its card above the field.
void BuildFigureCard(engine::Transform* root, const BoardParts& board, const BoardArt& art) {
    TemplateView* view = board.templateView;
    view->template_ = board.figure;
    view->field = board.field;
    // Set apart from BoardRules::FieldSize, which sizes the peg loops, so a change of board size
    // has to be made in both places.
    view->row = 5;
    view->col = 5;
    view->coef = 0.3f;
    view->middlePos = {1.4f, 5.55f};
    GameObject* card = GameObject::Create("FigureCard", root);
    // The x follows TemplateView's own offset, so changing that offset moves the card too.
    card->transform().SetPosition({2.0f + TemplateView::PositionOffset.x, 6.15f, 1});
    // The card's layers go upwards from here: card -5, holes 5, figure ropes 6, figure pegs 7.
    view->card = AddSprite(card, art.figureCard, -5);
    view->templateHolesContainerTr = GameObject::Create("TemplateHoles", root);
    view->templateContainerTr = GameObject::Create("Template", root);
    view->holePrefab = Prefab("hole", [&art](GameObject& go) { AddSprite(&go, art.hole, 5); });
    view->figureRopePrefab = Prefab("figureRope", [&art](GameObject& go) {
        auto* line = go.AddComponent<engine::LineRenderer>();
        line->material = art.figureRope;
        line->width = 0.085f;
        line->sortingOrder = 6;
        line->numCapVertices = 3;
        // Unlike a field rope, this one gets no collider, RopeCross or Delimeter. It shares the
        // Line component, and the flag tells the two kinds apart.
        go.AddComponent<Line>()->isTemplate = true;
    });
    view->figurePointPrefab = Prefab("figurePoint", [&art](GameObject& go) {
        AddSprite(&go, art.pegSkin0, 7, 0.42f);
        go.AddComponent<TemplatePointWithSkin>();
    });
}

// The ghost rope, its dot and the hand that show a hint.
void BuildHints(engine::Transform* root, const BoardParts& board, const BoardArt& art) {
    HintSystem* hints = board.hints;
    GameObject* hand = GameObject::Create("HintHand", root);
    AddSprite(hand, art.hintHand, 12);
    hand->SetActive(false);
    hints->field = board.field;
    hints->backStep = board.trace;
    hints->stepsAmount = 2;
    hints->hintHand = hand;
    GameObject* target = GameObject::Create("HintTarget", root);
    AddSprite(GameObject::Create("Ring", &target->transform()), art.hintTarget, 7, 1.25f);  // the target pulses around it
    target->SetActive(false);
    hints->targetRing = target;
    hints->shadowsContainer = GameObject::Create("Shadows", root);
    hints->ghostRopePrefab = Prefab("ghostRope", [&art](GameObject& go) {
        auto* line = go.AddComponent<engine::LineRenderer>();
        line->material = art.ghostRope;
        line->width = Line::Width;
        line->sortingOrder = 8;
        line->numCapVertices = 4;
    });
    hints->dotPrefab = Prefab("hintDot", [&art](GameObject& go) { AddSprite(&go, art.hintDot, 9, 0.9f); });
}

// The built-in player, when asked for.
void BuildAutoPlayer(const BoardParts& board) {
    auto* player = GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
    player->field = board.field;
    player->hints = board.hints;
    player->templateView = board.templateView;
}

}  // namespace

void BuildBoardCamera() {
    // Comes before the first Get here, since the services, the camera's background and later the
    // board are built from the art it selects.
    BoardArt::ShowLook(platform::ContrastSetting::IsOn() ? BoardArt::Look::HighContrast : BoardArt::Look::Standard);
    const BoardArt& art = BoardArt::Get();
    BuildBoardServices();
    BuildCamera(art);
}

GameScreenParts BuildBoard(engine::Transform* gameRoot, const GameSceneOptions& options, const WindowLayer& layer,
                           IAdsProvider* ads) {
    const BoardArt& art = BoardArt::Get();
    BoardParts board = BuildField(gameRoot, art);
    BuildKeyboardCursor(gameRoot, board, art);
    BuildFigureCard(gameRoot, board, art);
    BuildHints(gameRoot, board, art);
    GameScreenParts screen = BuildGameScreen(gameRoot, gameRoot ? gameRoot->gameObject() : nullptr, board, layer, ads);
    if (options.autoplay) BuildAutoPlayer(board);
    if (platform::Settings::Current().GetBool(platform::Settings::AutomationNames, false))
        GameObject::Create("TRenamer")->AddComponent<TRenamer>()->field = board.field;
    return screen;
}

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    AddPlayerData();
    ArtPaths::Register();
    WindowLayer layer = BuildWindowLayer(scene);
    BuildBoardCamera();
    BuildBoard(nullptr, options, layer, nullptr);
}

}  // namespace app
