#include "app/dev/ShowcaseScene.h"

#include <array>
#include <cmath>
#include <string>

#include "board/BoardArt.h"
#include "app/dev/FollowTarget.h"
#include "app/dev/PagingDots.h"
#include "app/dev/ShowcaseArt.h"
#include "app/dev/ShowcaseWindow.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BlurredImage.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/LayoutGroup.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/ScrollSnap.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenShortcuts.h"
#include "engine/UiLineRenderer.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "platform/Palette.h"
#include "screens/SceneHelpers.h"
#include "screens/UiBuild.h"

namespace app {

namespace palette = platform::palette;

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

// ---- small builders ---------------------------------------------------------

using ui::Fixed;
using ui::Node;
using ui::Rt;
using ui::TapPicture;

engine::Text* Label(GameObject* go, const std::string& text, float size, bool bold, Color color,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter) {
    engine::Text* t = ui::Label(go, size, bold, color, align);
    t->text = text;
    return t;
}

// A card's picture with its shadow margin, behind the card's own content.
void CardBackground(GameObject* card, engine::SpritePtr sprite, Color color = Color::White()) {
    ui::Background(card, std::move(sprite), ShowcaseArt::CardMargin, color);
}

// ---- the screen behind the window ------------------------------------------

struct Pack {
    const char* name;
    Color tint;
    Color outline;
};
const std::array<Pack, 5> Packs = {{
    {"Licorice Valley", showcase_tone::LicoriceCard, showcase_tone::LicoriceInk},
    {"Marshmallow Highlands", showcase_tone::MarshmallowCard, showcase_tone::MarshmallowInk},
    {"Cupcake City", showcase_tone::CupcakeCard, showcase_tone::CupcakeInk},
    {"Mint Gardens", showcase_tone::MintCard, showcase_tone::MintInk},
    {"Sugar Mountains", showcase_tone::SugarCard, showcase_tone::SugarInk},
}};

engine::ScrollSnap* BuildCarousel(GameObject* canvas) {
    const ShowcaseArt& art = ShowcaseArt::Get();
    const Vec2 page{500, 340};
    GameObject* view = Node(canvas, "Carousel");
    auto* vr = Rt(view);
    vr->anchorMin = {0, 1};
    vr->anchorMax = {1, 1};
    vr->pivot = {0.5f, 1};
    vr->sizeDelta = {0, page.y + 40};
    vr->anchoredPosition = {0, -196};
    TapPicture(view, nullptr, false, Color::Clear());  // takes the drag across the whole strip

    GameObject* content = Node(view, "Content");
    auto* cr = Rt(content);
    cr->anchorMin = {0, 0};
    cr->anchorMax = {0, 1};
    cr->pivot = {0, 0.5f};
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 36;
    // The first and last pages can reach the middle.
    row->padding.left = row->padding.right = (1080 - page.x) / 2;
    row->childAlignment = engine::TextAlign::MiddleLeft;
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    for (std::size_t i = 0; i < Packs.size(); ++i) {
        GameObject* card = Fixed(content, ("Page" + std::to_string(i)).c_str(), page);
        CardBackground(card, art.page, Packs[i].tint);
        GameObject* icon = Node(card, "Candy");
        Rt(icon)->Place({0.5f, 1}, {0, -24}, {230, 230});
        ui::Picture(icon, art.candies[i]);
        GameObject* name = Node(card, "Name");
        Rt(name)->Place({0.5f, 0}, {0, 30}, {page.x - 56, 70});
        auto* t = Label(name, Packs[i].name, 46, true, Color::White());
        // Outlined so white reads on the light card.
        t->outline = true;
        t->outlineColor = Packs[i].outline;
        t->outlineWidth = 4;
    }

    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = Rt(content);
    scroll->horizontal = true;
    scroll->vertical = false;
    auto* snap = view->AddComponent<engine::ScrollSnap>();
    snap->startingIndex = 0;

    GameObject* dots = Node(canvas, "PagingDots");
    Rt(dots)->Place({0.5f, 1}, {0, -196 - page.y - 70}, {400, 40});
    auto* dotRow = dots->AddComponent<engine::HorizontalLayoutGroup>();
    dotRow->spacing = 18;
    dotRow->childAlignment = engine::TextAlign::MiddleCenter;
    auto* paging = dots->AddComponent<PagingDots>();
    paging->carousel = snap;
    paging->lit = palette::Raspberry;
    paging->unlit = palette::Pink.WithAlpha(0.45f);
    for (std::size_t i = 0; i < Packs.size(); ++i) {
        GameObject* d = Fixed(dots, "Dot", {22, 22});
        paging->dots.emplace_back(TapPicture(d, art.dot));
    }
    return snap;
}

// A grid of candy tiles; the one tapped gets the tick.
GameObject* BuildGrid(GameObject* canvas, ShowcaseWindow* window) {
    const ShowcaseArt& art = ShowcaseArt::Get();
    GameObject* grid = Node(canvas, "SkinGrid");
    auto* gr = Rt(grid);
    gr->Place({0.5f, 1}, {0, -652}, {960, 0});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {210, 210};
    layout->spacing = {40, 32};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    layout->childAlignment = engine::TextAlign::UpperCenter;
    grid->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    struct Tile {
        engine::Handle<engine::Image> face;
        engine::Handle<GameObject> tick;
    };
    auto tiles = std::make_shared<std::vector<Tile>>();
    const int order[] = {0, 2, 4, 1, 3, 1, 0, 4, 2, 3, 4, 0};
    for (int i = 0; i < 12; ++i) {
        GameObject* tile = Fixed(grid, ("Tile" + std::to_string(i)).c_str(), {210, 210});
        GameObject* face = Node(tile, "Face");
        float m = ShowcaseArt::CardMargin;
        Rt(face)->Stretch(-m, -m, -m, -m);
        auto* img = TapPicture(face, i == 1 ? art.tileSelected : art.tile, true);
        GameObject* icon = Node(tile, "Candy");
        Rt(icon)->Place({0.5f, 0.5f}, {0, 4}, {150, 150});
        ui::Picture(icon, art.candies[static_cast<std::size_t>(order[i])]);
        GameObject* tick = Node(tile, "Tick");
        Rt(tick)->Place({1, 1}, {6, 6}, {64, 64});
        ui::Picture(tick, art.check);
        tick->SetActive(i == 1);
        auto* button = face->AddComponent<engine::Button>();
        button->pressedScale = 0.95f;
        tiles->push_back({img, tick});
        engine::Handle<ShowcaseWindow> w(window);
        button->AddListener([tiles, i, w] {
            const ShowcaseArt& a = ShowcaseArt::Get();
            for (std::size_t k = 0; k < tiles->size(); ++k) {
                bool on = static_cast<int>(k) == i;
                if (auto* f = (*tiles)[k].face.get()) f->sprite = on ? a.tileSelected : a.tile;
                if (auto* t = (*tiles)[k].tick.get()) t->SetActive(on);
            }
            // Part of the grid lies under the window's frosted sheet.
            if (w) w->Recapture();
        });
    }
    return grid;
}

// ---- the window -------------------------------------------------------------

// The target figure drawn small, as a window shows it: holes, then the ropes as
// interface lines with the rope texture repeated along them, then their ends.
void BuildFigurePreview(GameObject* parent) {
    const ShowcaseArt& art = ShowcaseArt::Get();
    const BoardArt& board = BoardArt::Get();
    GameObject* panel = Fixed(parent, "FigurePreview", {340, 290});
    CardBackground(panel, art.tile, showcase_tone::PreviewPanel);
    GameObject* holes = Node(panel, "Holes");
    Rt(holes)->Stretch();
    const float step = 52;
    auto at = [step](float x, float y) { return Vec2{(x - 2) * step, (y - 2) * step}; };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            GameObject* h = Node(holes, "Hole");
            Vec2 p = at(static_cast<float>(x), static_cast<float>(y));
            Rt(h)->Place({0.5f, 0.5f}, p, {22, 22});
            ui::Picture(h, board.hole);
        }
    const std::array<std::array<Vec2, 2>, 5> ropes = {{
        {{{0, 0}, {4, 0}}}, {{{4, 0}, {4, 2}}}, {{{4, 2}, {2, 4}}}, {{{2, 4}, {0, 2}}}, {{{0, 2}, {0, 0}}},
    }};
    GameObject* lines = Node(panel, "Ropes");
    Rt(lines)->Stretch();
    GameObject* ends = Node(panel, "Ends");
    Rt(ends)->Stretch();
    for (const auto& r : ropes) {
        GameObject* go = Node(lines, "template-rope");
        auto* line = go->AddComponent<engine::UiLineRenderer>();
        line->points = {at(r[0].x, r[0].y), at(r[1].x, r[1].y)};
        line->material = board.ropeSkin0;
        line->width = 16;
        line->numCapVertices = 3;
        // Two repeats per board unit, as on the board.
        line->textureScale = {Vec2::Distance(r[0], r[1]) * 2, 1};
        for (Vec2 e : r) {
            GameObject* dot = Node(ends, "Dot");
            Rt(dot)->Place({0.5f, 0.5f}, at(e.x, e.y), {34, 34});
            ui::Picture(dot, board.pegSkin0);
        }
    }
}

// The reward panel waits hidden until the window raises "Show", pops in, then
// lets its candy breathe.
std::shared_ptr<engine::AnimatorController> RewardPanelController() {
    using engine::Ease;
    auto hidden = engine::AnimationClip::Create("Hidden", 0.1f);
    hidden->Scale("", {{0, {0.6f, 0.6f}}}).Alpha("", {{0, 0}});
    auto pop = engine::AnimationClip::Create("Pop", 0.55f);
    pop->Scale("", {{0, {0.6f, 0.6f}}, {0.35f, {1.08f, 1.08f}, Ease::OutQuad}, {0.55f, {1, 1}, Ease::InOutSine}})
        .Alpha("", {{0, 0}, {0.25f, 1, Ease::OutQuad}})
        .Rotation("Candy", {{0, -35}, {0.45f, 0, Ease::OutBack}});
    auto idle = engine::AnimationClip::Create("Idle", 1.6f, true);
    idle->Scale("Candy", {{0, {1, 1}}, {0.8f, {1.07f, 1.07f}, Ease::InOutSine}, {1.6f, {1, 1}, Ease::InOutSine}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("Show");
    c->AddState("Hidden", hidden);
    c->AddState("Pop", pop);
    c->AddState("Idle", idle);
    c->AddAnyStateTransition("Pop").When("Show");
    c->AddTransition("Pop", "Idle").ExitTime(1.0f);
    return c;
}

engine::Animator* BuildRewardPanel(GameObject* parent) {
    const ShowcaseArt& art = ShowcaseArt::Get();
    GameObject* panel = Fixed(parent, "AnimatedPanel", {470, 290});
    panel->AddComponent<engine::CanvasGroup>();
    auto* animator = panel->AddComponent<engine::Animator>();
    animator->SetController(RewardPanelController());
    CardBackground(panel, art.tile, showcase_tone::PreviewPanel);
    GameObject* coin = Node(panel, "Candy");
    Rt(coin)->Place({0.5f, 0.5f}, {-120, 16}, {150, 150});
    ui::Picture(coin, art.coin);
    GameObject* amount = Node(panel, "Amount");
    Rt(amount)->Place({0.5f, 0.5f}, {76, 26}, {230, 110});
    auto* t = Label(amount, "+25", 84, true, Color::White());
    t->outline = true;
    t->outlineColor = palette::Raspberry;
    t->outlineWidth = 5;
    GameObject* caption = Node(panel, "Caption");
    Rt(caption)->Place({0.5f, 0}, {0, 34}, {420, 56});
    Label(caption, "candies for this figure", 36, false, palette::Cocoa);
    return animator;
}

engine::InputField* BuildNameField(GameObject* parent) {
    const ShowcaseArt& art = ShowcaseArt::Get();
    GameObject* go = Fixed(parent, "NameField", {864, 120});
    CardBackground(go, art.field);
    TapPicture(go, nullptr, false, Color::Clear());  // the whole field takes the tap
    GameObject* text = Node(go, "Text");
    Rt(text)->Stretch(40, 0, 40, 0);
    auto* t = Label(text, "", 44, false, palette::Cocoa, engine::TextAlign::MiddleLeft);
    t->bestFit = false;
    GameObject* hint = Node(go, "Placeholder");
    Rt(hint)->Stretch(40, 0, 40, 0);
    auto* p = Label(hint, "Name this figure", 44, false, palette::Cocoa.WithAlpha(0.45f), engine::TextAlign::MiddleLeft);
    p->bestFit = false;
    GameObject* caret = Node(text, "Caret");
    Rt(caret)->sizeDelta = {5, 58};
    auto* bar = TapPicture(caret, nullptr, false, palette::Raspberry);
    bar->raycastTarget = false;
    bar->SetEnabled(false);
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = t;
    field->placeholder = p;
    field->caret = bar;
    field->characterLimit = 24;
    return field;
}

GameObject* BuildWindow(GameObject* canvas, ShowcaseWindow* controller) {
    const ShowcaseArt& art = ShowcaseArt::Get();
    GameObject* root = Node(canvas, "Window");
    Rt(root)->Stretch();
    auto* group = root->AddComponent<engine::CanvasGroup>();

    // The frosted sheet: the lower half of the screen, blurred.
    const float sheetTop = 0.515f;
    GameObject* blurGo = Node(root, "Blur");
    auto* br = Rt(blurGo);
    br->anchorMin = {0, 0};
    br->anchorMax = {1, sheetTop};
    br->sizeDelta = {0, 0};
    auto* blur = blurGo->AddComponent<engine::BlurredImage>();
    blur->leaveOut = root;
    blur->blurRadius = 4;
    blur->color = showcase_tone::FrostTint;
    GameObject* frost = Node(blurGo, "Frost");
    Rt(frost)->Stretch();
    ui::Picture(frost, nullptr, false, Color::White().WithAlpha(0.28f));
    GameObject* rim = Node(blurGo, "Rim");
    auto* rr = Rt(rim);
    rr->anchorMin = {0, 1};
    rr->anchorMax = {1, 1};
    rr->pivot = {0.5f, 0};
    rr->sizeDelta = {0, 48};
    rr->anchoredPosition = {0, -8};
    ui::Picture(rim, art.frostRim);

    // The card, its rows laid out top to bottom.
    GameObject* card = Node(root, "Card");
    auto* cr = Rt(card);
    // In the middle of the sheet: taller phones get more frosted room around it.
    cr->Place({0.5f, sheetTop / 2}, {0, -8}, {960, 0});
    cr->pivot = {0.5f, 0.5f};
    CardBackground(card, art.card);
    auto* column = card->AddComponent<engine::VerticalLayoutGroup>();
    column->padding = {48, 48, 40, 48};
    column->spacing = 26;
    column->childAlignment = engine::TextAlign::UpperCenter;
    card->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    // The window's texts are written here in English; they are bound to
    // localization keys once the tables are in.
    GameObject* title = Fixed(card, "Title", {600, 84});
    Label(title, "Well done!", 64, true, palette::Cocoa);

    GameObject* middle = Fixed(card, "Middle", {864, 290});
    auto* row = middle->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 54;
    row->childAlignment = engine::TextAlign::MiddleCenter;
    BuildFigurePreview(middle);
    controller->panel = BuildRewardPanel(middle);

    BuildNameField(card);

    GameObject* next = Fixed(card, "Next", {864, 136});
    CardBackground(next, art.primary);
    TapPicture(next, nullptr, false, Color::Clear());
    auto* nextButton = next->AddComponent<engine::Button>();
    nextButton->pressedScale = 0.95f;
    nextButton->tintWhenNotInteractable = false;
    GameObject* nextLabel = Node(next, "Label");
    Rt(nextLabel)->Stretch(0, 6, 0, 0);
    Label(nextLabel, "Next", 54, true, Color::White());
    engine::Handle<ShowcaseWindow> w(controller);
    nextButton->AddListener([w] {
        if (w) w->Recapture();
    });

    GameObject* close = Node(card, "Close");
    Rt(close)->Place({1, 1}, {-20, -20}, {132, 132});
    close->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    TapPicture(close, art.close);
    close->AddComponent<engine::Button>()->AddListener([w] {
        if (w) w->Close();
    });

    // A burst of confetti over the card each time the window opens.
    GameObject* confetti = Node(root, "Confetti");
    Rt(confetti)->Place({0.5f, 0}, {0, 900}, {960, 400});
    auto* burst = confetti->AddComponent<engine::ParticleSystem>();
    burst->duration = 2.5f;
    burst->bursts = {{0.05f, 70}};
    burst->emitterSize = {520, 40};
    burst->lifetime = {1.6f, 2.4f};
    burst->startSpeed = {700, 1300};
    burst->direction = 90;
    burst->spread = 70;
    burst->gravity = {0, -1500};
    burst->drag = 1.2f;
    burst->startSize = {22, 40};
    burst->startRotation = {0, 360};
    burst->spin = {-420, 420};
    burst->alphaOverLifetime = {{0, 1}, {0.75f, 1}, {1, 0}};
    burst->sprites = {art.ribbon, art.dot};
    burst->colors = {palette::Pink, palette::Raspberry, palette::Mint, palette::Lavender, showcase_tone::ConfettiGold};
    burst->seed = 7;

    controller->window = root;
    controller->card = card;
    controller->group = group;
    controller->blur = blur;
    root->SetActive(false);
    return next;
}

}  // namespace

void BuildShowcaseScene(engine::Scene&) {
    const BoardArt& board = BoardArt::Get();

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = palette::CameraClear;
    GameObject* bg = GameObject::Create("Background");
    bg->transform().SetPosition({0, 0, 5});
    bg->AddComponent<engine::SpriteRenderer>()->sprite = board.background;
    bg->AddComponent<CoverCamera>();

    // The screen the window opens over.
    GameObject* screen = GameObject::Create("Screen");
    screen->AddComponent<engine::Canvas>()->sortingOrder = 0;
    GameObject* windows = GameObject::Create("Windows");
    windows->AddComponent<engine::Canvas>()->sortingOrder = 10;
    auto* controller = windows->AddComponent<ShowcaseWindow>();

    GameObject* title = Node(screen, "Title");
    Rt(title)->Place({0.5f, 1}, {0, -72}, {960, 100});
    Label(title, "Sweet interface", 80, true, palette::Cocoa);
    // Each language of the tables, named in itself; the current one through a
    // label bound to its key.
    GameObject* languages = Node(screen, "LocalizedTexts");
    Rt(languages)->Place({0.5f, 1}, {0, -158}, {1000, 48});
    auto* languageRow = languages->AddComponent<engine::HorizontalLayoutGroup>();
    languageRow->spacing = 28;
    languageRow->childAlignment = engine::TextAlign::MiddleCenter;
    languageRow->childControlWidth = false;
    auto& localization = platform::Localization::Instance();
    for (const std::string& language : localization.Languages()) {
        GameObject* chip = Node(languages, language.c_str());
        Rt(chip)->sizeDelta = {180, 48};
        const bool current = language == localization.CurrentLanguage();
        Label(chip, localization.Get("language_name", language), 36, current,
                            current ? palette::Raspberry : palette::Cocoa);
        if (current) chip->AddComponent<platform::LocalizedText>()->SetKey("language_name");
    }
    BuildCarousel(screen);
    BuildGrid(screen, controller);

    // Opens the window again once it was closed.
    GameObject* reopen = Node(screen, "OpenWindow");
    Rt(reopen)->Place({0.5f, 0}, {0, 120}, {560, 136});
    CardBackground(reopen, ShowcaseArt::Get().primary);
    TapPicture(reopen, nullptr, false, Color::Clear());
    GameObject* reopenLabel = Node(reopen, "Label");
    Rt(reopenLabel)->Stretch(0, 6, 0, 0);
    Label(reopenLabel, "Open the window", 48, true, Color::White());
    engine::Handle<ShowcaseWindow> w(controller);
    reopen->AddComponent<engine::Button>()->AddListener([w] {
        if (w) w->Open();
    });
    reopen->SetActive(false);
    controller->reopen = reopen;

    GameObject* next = BuildWindow(windows, controller);

    // A nested canvas of its own over everything: the pointing hand sits on the
    // screen's canvas but is drawn over the window.
    GameObject* handLayer = Node(screen, "HandLayer");
    Rt(handLayer)->Stretch();
    auto* nested = handLayer->AddComponent<engine::Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 20;
    GameObject* hand = Node(handLayer, "Hand");
    Rt(hand)->sizeDelta = {150, 150};
    Rt(hand)->pivot = board.hintHand->pivot;
    auto* handImage = TapPicture(hand, board.hintHand);
    handImage->raycastTarget = false;
    auto* follow = hand->AddComponent<FollowTarget>();
    follow->target = next;
    follow->offset = {250, -30};
    engine::Tweens::Scale(hand->transform(), 1.12f, 0.55f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace app
