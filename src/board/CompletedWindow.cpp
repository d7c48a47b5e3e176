#include "board/CompletedWindow.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "board/BoardArt.h"
#include "board/GameScreen.h"
#include "board/GameScreenArt.h"
#include "board/CakeProgress.h"
#include "board/ChildButtonDisabler.h"
#include "board/ParticlesSpawner.h"
#include "board/RopeField.h"
#include "board/TemplateHolder.h"
#include "board/WCompleted.h"
#include "economy/AdSector.h"
#include "economy/CakeArt.h"
#include "economy/LootboxArt.h"
#include "economy/RewardArt.h"
#include "economy/RewardDisplay.h"
#include "economy/RewardScreenControl.h"
#include "economy/WReward.h"
#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/UiLineRenderer.h"
#include "platform/LocalizedText.h"
#include "platform/Palette.h"
#include "platform/SoundPlayer.h"
#include "screens/AdvertOffline.h"
#include "screens/PackPanelConfigurator.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"
#include "screens/WindowLayer.h"
#include "services/ads/IAdsProvider.h"

namespace app {

namespace palette = platform::palette;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 Centre{0.5f, 0.5f};


// A frame whose card holds its parts where they are placed, with no title and no cross.
WindowFrame PlacedFrame(const WindowLayer& layer, const std::string& name, Vec2 size) {
    WindowFrame frame = BuildWindowFrame(layer, name, "", size);
    if (auto* column = frame.card->GetComponent<engine::VerticalLayoutGroup>()) column->SetEnabled(false);
    if (auto* fitter = frame.card->GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
    if (engine::Transform* title = frame.card->transform().Find("Title")) title->gameObject()->SetActive(false);
    if (frame.close) frame.close->gameObject()->SetActive(false);
    frame.close = nullptr;
    return frame;
}

engine::Button* SquareButton(GameObject* parent, const char* name, GameScreenArt::Glyph glyph, Vec2 at) {
    GameObject* go = ui::Placed(parent, name, Centre, at, {GameScreenArt::ButtonUnits, GameScreenArt::ButtonUnits});
    ui::TapPicture(go, GameScreenArt::Get().Button(glyph));
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    return button;
}

// Used once: a veil comes over the button after the press that leaves.
void UsedOnce(engine::Button* button, WCompleted* window) {
    GameObject* veil = ui::Fill(button->gameObject(), "Used");
    ui::Picture(veil, GameScreenArt::Get().Veil(), true);
    veil->SetActive(false);
    auto* once = button->gameObject()->AddComponent<ChildButtonDisabler>();
    once->button = button;
    once->disabledImage = veil;
    once->NotDisableWhile = true;
    once->completedWindow = window;
}

engine::Text* Amount(GameObject* parent, const char* name, Vec2 at, Vec2 size) {
    GameObject* go = ui::Placed(parent, name, Centre, at, size);
    auto* text = ui::Label(go, 104, true, palette::Raspberry, engine::TextAlign::MiddleLeft);
    text->outline = true;
    text->outlineColor = palette::White.WithAlpha(0.95f);
    text->outlineWidth = 4;
    text->text = "0";
    return text;
}


RewardScreen* Screen(GameObject* strip, const char* name, RewardScreenType type) {
    GameObject* go = ui::Fill(strip, name);
    auto* screen = go->AddComponent<RewardScreen>();
    screen->type = type;
    RewardArt& prizes = RewardArt::Get();
    auto candy = prizes.Prize(Reward::Prize::Candie, RewardArt::Size::Window);
    auto cake = prizes.Prize(Reward::Prize::Cake, RewardArt::Size::Window);
    switch (type) {
        case RewardScreenType::soloCandie:
            ui::Icon(go, "Candy", candy, {-90, 0}, 170);
            screen->candieAmountTmp = Amount(go, "Amount", {90, 0}, {200, 140});
            break;
        case RewardScreenType::soloCake:
            ui::Icon(go, "Cake", cake, {-90, 0}, 170);
            screen->cakeAmountTmp = Amount(go, "Amount", {90, 0}, {200, 140});
            break;
        case RewardScreenType::both:
            ui::Icon(go, "Candy", candy, {-290, 0}, 170);
            screen->candieAmountTmp = Amount(go, "CandyAmount", {-110, 0}, {200, 140});
            ui::Icon(go, "Cake", cake, {110, 0}, 170);
            screen->cakeAmountTmp = Amount(go, "CakeAmount", {290, 0}, {160, 140});
            break;
    }
    go->SetActive(false);
    return screen;
}

// The strip pops in with its screen, and flies up and away before the window goes.
engine::AnimatorControllerPtr StripAnimations() {
    auto idle = engine::AnimationClip::Create("Idle", 0.05f);
    idle->AnchoredPosition("", {{0, {0, 0}}}).Scale("", {{0, {1, 1}}}).Alpha("", {{0, 1}});
    auto pop = engine::AnimationClip::Create("Pop", 0.4f);
    pop->AnchoredPosition("", {{0, {0, 0}}})
        .Scale("", {{0, {0.4f, 0.4f}}, {0.4f, {1, 1}, engine::Ease::OutBack}})
        .Alpha("", {{0, 0}, {0.15f, 1}});
    auto fly = engine::AnimationClip::Create(RewardScreenControl::FlyAnimationName, 0.6f);
    fly->AnchoredPosition("", {{0, {0, 0}}, {0.15f, {0, -30}, engine::Ease::OutQuad}, {0.6f, {0, 900}, engine::Ease::InQuad}})
        .Scale("", {{0, {1, 1}}, {0.15f, {1.12f, 1.12f}}, {0.6f, {0.5f, 0.5f}}})
        .Alpha("", {{0, 1}, {0.4f, 1}, {0.6f, 0}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("GetCandie").AddTrigger("GetCake").AddTrigger("GetDouble").AddTrigger("Fly").AddTrigger("Return");
    controller->AddState("Idle", idle).AddState("Pop", pop).AddState("Fly", fly);
    for (const char* t : {"GetCandie", "GetCake", "GetDouble"}) controller->AddAnyStateTransition("Pop").When(t);
    controller->AddAnyStateTransition("Fly").When("Fly");
    controller->AddAnyStateTransition("Idle").When("Return");
    return controller;
}

void BuildRewardStrip(GameObject* card, WCompleted* window, IAdsProvider* ads) {
    GameObject* block = ui::Placed(card, "RewardBlock", Centre, WCompleted::rewardDefaultPosition, {900, 200});
    auto* control = block->AddComponent<RewardScreenControl>();
    GameObject* strip = ui::Fill(block, "Strip");
    strip->AddComponent<engine::CanvasGroup>();
    auto* animator = strip->AddComponent<engine::Animator>();
    animator->SetController(StripAnimations());
    control->rewardBlockAnimator = animator;
    control->screens = {Screen(strip, "Candies", RewardScreenType::soloCandie), Screen(strip, "Cake", RewardScreenType::soloCake),
                        Screen(strip, "Both", RewardScreenType::both)};

    // x5 for one advert.
    GameObject* sector = ui::Placed(card, "AdSector", Centre, {0, -200}, {600, 156});
    ui::TapPicture(sector, GameScreenArt::Get().AdButton(), true);
    auto* button = sector->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    ui::Icon(sector, "AdIcon", LootboxArt::Get().AdBadge(), {-205, 4}, 92);
    GameObject* mult = ui::Placed(sector, "Multiplier", Centre, {-80, 6}, {150, 100});
    auto* multText = ui::Label(mult, 72, true, palette::Cocoa);
    GameObject* amount = ui::Placed(sector, "Amount", Centre, {105, 6}, {180, 90});
    auto* amountText = ui::Label(amount, 64, true, Color::White(), engine::TextAlign::MiddleRight);
    amountText->outline = true;
    amountText->outlineColor = game_screen_tone::AmountOutline.WithAlpha(0.9f);
    amountText->outlineWidth = 4;
    ui::Icon(sector, "Candy", RewardArt::Get().Prize(Reward::Prize::Candie, RewardArt::Size::Counter), {232, 6}, 78);
    GameObject* dark = ui::Fill(sector, "Dark");
    ui::Picture(dark, GameScreenArt::Get().Veil(), true);
    dark->SetActive(false);
    // Without a network the x5 is dimmed, its amount goes and a line in its place says why.
    GameObject* offlineLine = ui::Placed(card, "AdOffline", Centre, {50, -196}, {430, 120});
    auto* offlineText = ui::Label(offlineLine, 36, true, palette::Cocoa);
    offlineText->wrap = true;
    ui::Localized(offlineLine, AdvertOffline::LineKey);
    offlineLine->SetActive(false);
    auto* offline = sector->AddComponent<AdvertOffline>();
    offline->dimmed.emplace_back(sector);
    for (const char* part : {"Multiplier", "Amount", "Candy"})
        if (engine::Transform* t = sector->transform().Find(part)) offline->hidden.emplace_back(t->gameObject());
    offline->line = offlineLine;
    auto* adSector = sector->AddComponent<AdSector>();
    adSector->darkButton = dark;
    adSector->tmp = amountText;
    adSector->multiplie = multText;
    adSector->multBtn = button;
    adSector->Construct(ads);
    control->AdSector = adSector;

    window->RewardScreenControl = control;
    window->RewardBlock = block;
    window->AdSectorBlock = sector;
}

void BuildCakeProgress(GameObject* card, WCompleted* window) {
    auto* progress = card->AddComponent<CakeProgress>();
    GameObject* row = ui::Placed(card, "CakeProgress", Centre, {0, -370}, {880, 120});
    GameObject* caption = ui::Placed(row, "Caption", {0.5f, 1}, {0, 0}, {880, 48});
    ui::Label(caption, 34, false, palette::Cocoa);
    ui::Localized(caption, "wcompleted_cakeProgress");
    CakeArt& cakes = CakeArt::Get();
    constexpr float Step = 38, Dot = 32;
    const float first = -(19 * Step) / 2 - 40;
    for (int i = 0; i < progress->CakeEveryLevel; ++i) {
        GameObject* dot = ui::Placed(row, "Dot" + std::to_string(i), {0.5f, 0}, {first + i * Step, 20}, {Dot, Dot});
        auto* image = ui::TapPicture(dot, cakes.ProgressDot(false));
        image->raycastTarget = false;
        progress->dots.emplace_back(image);
    }
    ui::Icon(row, "Goal", RewardArt::Get().Prize(Reward::Prize::Cake, RewardArt::Size::Counter), {first + 19 * Step + 66, -24}, 76);
    progress->container = row;
    progress->sprites = {{CakeProgress::DotStatus::Enabled, cakes.ProgressDot(true)}, {CakeProgress::DotStatus::Disabled, cakes.ProgressDot(false)}};
    progress->positionPresets = {{{0, 20}, CakeProgress::PositionPresetType::Top}, {{0, -370}, CakeProgress::PositionPresetType::Bottom}};
    row->SetActive(false);
    window->cakeProgress = progress;
}

void BuildFigurePreview(GameObject* card, WCompleted* window) {
    GameObject* block = ui::Placed(card, "TemplateBlock", Centre, WCompleted::templateDefaultPosition,
                                {GameScreenArt::PreviewUnits, GameScreenArt::PreviewUnits});
    ui::Picture(block, GameScreenArt::Get().PreviewPanel());
    window->ropesContainer = ui::Placed(block, "Ropes", Centre, {0, -window->previewDotOffset.y}, {0, 0});
    window->dotsContainer = ui::Placed(block, "Dots", Centre, {0, 0}, {0, 0});
    window->ropePrefab = engine::Prefab("previewRope", [](GameObject& go) {
        go.AddComponent<engine::RectTransform>();
        auto* line = go.AddComponent<engine::UiLineRenderer>();
        line->material = BoardArt::Get().ropeSkin0;
        line->width = 20;
        line->numCapVertices = 3;
    });
    window->dotPrefab = engine::Prefab("previewDot", [](GameObject& go) {
        go.AddComponent<engine::RectTransform>()->Place(Centre, {0, 0}, {38, 38});
        ui::Picture(&go, BoardArt::Get().pegSkin0);
    });
    window->TemplateBlock = block;
}

engine::ParticleSystem* Sparks(GameObject* parent, const char* name, Vec2 at, std::uint64_t seed) {
    GameObject* go = ui::Placed(parent, name, Centre, at, {0, 0});
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->bursts = {{0, 64}};
    p->duration = 1.6f;
    p->lifetime = {1.0f, 1.6f};
    p->startSpeed = {320, 760};
    p->spread = 360;
    p->gravity = {0, -380};
    p->drag = 1.5f;
    p->startSize = {30, 54};
    p->endSizeFactor = 0.3f;
    p->alphaOverLifetime = {{0, 1}, {0.6f, 1}, {1, 0}};
    p->sprites = {GameScreenArt::Get().Spark(), GameScreenArt::Get().ConfettiStar()};
    p->colors = {palette::Pink, palette::Lemon, palette::Mint, palette::Lavender, palette::Sky, Color::White()};
    p->seed = seed;
    return p;
}

engine::Prefab Confetti() {
    return engine::Prefab("Confetti", [](GameObject& go) {
        go.AddComponent<engine::RectTransform>();
        auto* p = go.AddComponent<engine::ParticleSystem>();
        // From the ribbon up, then raining down over the card.
        p->bursts = {{0, 80}, {0.2f, 50}};
        p->duration = 3.4f;
        p->emitterSize = {820, 60};
        p->lifetime = {2.6f, 3.4f};
        p->startSpeed = {700, 1600};
        p->direction = 90;
        p->spread = 110;
        p->gravity = {0, -700};
        p->drag = 1.4f;
        GameScreenArt& art = GameScreenArt::Get();
        p->sprites = {art.ConfettiStrip(), art.ConfettiStar(), art.ConfettiDot(), art.ConfettiCurl()};
        p->colors = {palette::Pink, palette::Raspberry, palette::Lemon, palette::Mint, palette::Lavender, palette::Sky};
        p->startSize = {26, 46};
        p->startRotation = {0, 360};
        p->spin = {-360, 360};
        p->alphaOverLifetime = {{0, 1}, {0.75f, 1}, {1, 0}};
        p->seed = 11;
    });
}

// A short crackle for a burst of fireworks, made once.
void RegisterFireworksSound(const std::string& clip) {
    auto& player = platform::SoundPlayer::Get();
    if (player.HasClip(clip)) return;
    constexpr int Rate = 22050;
    std::vector<float> samples(static_cast<std::size_t>(Rate * 0.7f));
    std::uint32_t noise = 12345;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        const float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        const float t = static_cast<float>(i) / Rate;
        // A thump, then crackles fading out.
        const float thump = std::exp(-t * 18) * std::sin(t * 2 * 3.14159f * (90 - 60 * t));
        const float crackle = ((noise >> 3) % 23 == 0 ? white : white * 0.15f) * std::exp(-t * 5) * (t > 0.05f ? 1.0f : 0.0f);
        samples[i] = 0.6f * thump + 0.35f * crackle;
    }
    player.RegisterClip(clip, samples, Rate, 1);
}

// The level's code in a cream chip, and Copy beside it.
void BuildCodeRow(GameObject* card, WCompleted* window) {
    constexpr float RowWidth = 860, CopyWidth = 256, Gap = 12;
    GameObject* row = ui::Placed(card, "Code", Centre, WCompleted::codeDefaultPosition, {RowWidth, 132});
    GameObject* chip = ui::Placed(row, "Chip", {0, 0.5f}, {0, 0}, {RowWidth - CopyWidth - Gap, 112});
    ui::Picture(chip, WindowArt::Chip(), true);
    GameObject* caption = ui::Placed(chip, "Caption", {0, 0.5f}, {44, 0}, {124, 80});
    ui::Words(caption, "wcompleted_code", 32, false, palette::Cocoa, engine::TextAlign::MiddleLeft);
    GameObject* value = ui::Placed(chip, "Value", {0, 0.5f}, {176, 0}, {RowWidth - CopyWidth - Gap - 176 - 36, 90});
    window->codeText = ui::Label(value, 44, true, palette::Raspberry, engine::TextAlign::MiddleLeft);
    engine::Button* copy = BuildButton(row, "Copy", "wcompleted_copy", false, {CopyWidth, 132});
    auto* copyRt = ui::Rt(copy->gameObject());
    copyRt->anchorMin = copyRt->anchorMax = {1, 0.5f};
    copyRt->anchoredPosition = {-CopyWidth / 2, 0};
    if (engine::Transform* label = copy->transform().Find("Label"))
        window->copyLabel = label->gameObject()->GetComponent<platform::LocalizedText>();
    window->copyCode = copy;
    window->CodeBlock = row;
}

}  // namespace

WCompleted* BuildCompletedWindow(const WindowLayer& layer, const BoardParts& board, IAdsProvider* ads) {
    ReplaceWindow(layer, UIWindow::WindowType::Rewarded);
    WindowFrame frame = PlacedFrame(layer, "Completed", {960, 1420});
    auto* window = frame.root->AddComponent<WCompleted>();
    window->board = board.field;
    window->Template = board.figure;
    GameObject* card = frame.card;

    GameObject* ribbon = ui::Placed(card, "Ribbon", {0.5f, 1}, {0, 96}, {940, GameScreenArt::RibbonHeight});
    ui::Picture(ribbon, GameScreenArt::Get().Ribbon(), true);
    GameObject* title = ui::Fill(ribbon, "Title");
    ui::Rt(title)->Stretch(150, 0.3f * GameScreenArt::RibbonHeight, 150, 0.18f * GameScreenArt::RibbonHeight);
    auto* titleText = ui::Label(title, 64, true, Color::White());
    titleText->outline = true;
    titleText->outlineColor = game_screen_tone::TitleOutline.WithAlpha(0.8f);
    titleText->outlineWidth = 3;
    ui::Localized(title, "wcompleted_title");
    window->levelTmp = titleText;

    // The last level of a pack says so above the figure, with the pack's own candy and title.
    GameObject* packLine = ui::Placed(card, "PackInfoLine", Centre, {0, 470}, {820, 164});
    ui::Picture(packLine, WindowArt::Get().line, true);
    ui::Icon(packLine, "Trophy", RewardArt::Get().Rays(), {-330, 0}, 150);
    window->packCandy = ui::Icon(packLine, "Candy", RewardArt::Get().Prize(Reward::Prize::Candie, RewardArt::Size::Counter), {-330, 0}, 96);
    GameObject* packTitle = ui::Placed(packLine, "Title", Centre, {50, 20}, {620, 56});
    ui::Label(packTitle, 46, true, palette::Raspberry)->minSize = 34;
    window->packTitle = ui::Localized(packTitle, PackPanelConfigurator::GetTitle("1"));
    GameObject* packText = ui::Placed(packLine, "Text", Centre, {50, -26}, {620, 40});
    ui::Label(packText, 34, false, palette::Cocoa);
    ui::Localized(packText, "wcompleted_packDone");
    packLine->SetActive(false);
    window->PackInfoLine = packLine;
    window->packCandyOf = [](const std::string& id) -> engine::SpritePtr {
        auto* look = PackPanelConfigurator::Instance();
        try {
            return look ? look->GetCandySprite(PackPanelConfigurator::GetIconById(id)) : nullptr;
        } catch (const std::out_of_range&) {
            return nullptr;
        }
    };
    window->packTitleKeyOf = [](const std::string& id) {
        try {
            return PackPanelConfigurator::GetTitle(id);
        } catch (const std::out_of_range&) {
            return std::string();
        }
    };
    window->PackInfoBlock = packLine;

    BuildFigurePreview(card, window);
    BuildRewardStrip(card, window, ads);
    BuildCakeProgress(card, window);

    GameObject* later = ui::Placed(card, "LaterReward", Centre, {0, -150}, {820, 120});
    auto* laterText = ui::Label(later, 42, false, palette::Cocoa);
    laterText->wrap = true;
    ui::Localized(later, "wcompleted_laterReward");
    later->SetActive(false);
    window->LaterRewardBlock = later;

    GameObject* none = ui::Placed(card, "NoReward", Centre, {0, -110}, {820, 200});
    ui::Picture(none, WindowArt::Get().line, true);
    GameObject* noneText = ui::Fill(none, "Text");
    // The band shows WindowArt::CardMargin in from the row's edges; the words keep 12 more inside it.
    constexpr float band = WindowArt::CardMargin;
    ui::Rt(noneText)->Stretch(40, band + 12, 40, band + 12);
    auto* noneLabel = ui::Label(noneText, 44, false, palette::Cocoa);
    noneLabel->wrap = true;
    ui::Localized(noneText, WCompleted::NoRewardKey);
    none->SetActive(false);
    window->NoRewardBlock = none;
    window->noRewardText = noneLabel;

    // Under a reward a level of no pack paid: what it booked (the streak).
    GameObject* note = ui::Placed(card, "Note", Centre, WCompleted::notePosition, {820, 110});
    auto* noteLabel = ui::Label(note, 42, true, palette::Cocoa);
    noteLabel->wrap = true;
    note->SetActive(false);
    window->NoteBlock = note;
    window->noteText = noteLabel;

    BuildCodeRow(card, window);

    // After a pack's last level: on to endless levels.
    engine::Button* more = BuildButton(card, "MoreLevels", "fresh_moreLevels", false, {600, 112});
    ui::Rt(more->gameObject())->anchoredPosition = WCompleted::moreLevelsPosition;
    more->gameObject()->SetActive(false);
    window->moreLevels = more;

    GameObject* buttons = ui::Placed(card, "Buttons", Centre, {0, -585}, {860, 170});
    window->back = SquareButton(buttons, "Back", GameScreenArt::Glyph::Levels, {-346, 0});
    window->replay = SquareButton(buttons, "Restart", GameScreenArt::Glyph::Restart, {-158, 0});
    engine::Button* next = BuildButton(buttons, "Next", "wcompleted_next", true, {480, 160});
    ui::Rt(next->gameObject())->anchoredPosition = {190, 0};
    window->nextLevel = next;
    for (engine::Button* b : {window->back.get(), window->replay.get(), next}) UsedOnce(b, window);

    // Confetti over everything, and fireworks after a pack's last level.
    window->particles = Confetti();
    window->particlesSpawnPos = {0, 640, 0};
    window->particleParent = frame.root;
    GameObject* fireworks = ui::Fill(frame.root, "Fireworks");
    Sparks(fireworks, "Left", {-330, 560}, 21);
    Sparks(fireworks, "Right", {340, 380}, 22);
    Sparks(fireworks, "Top", {60, 860}, 23);
    fireworks->SetActive(false);
    auto* spawner = frame.root->AddComponent<ParticlesSpawner>();
    spawner->particles = fireworks;
    spawner->clip = "fireworks";
    RegisterFireworksSound(spawner->clip);
    window->Spawner = spawner;

    AddWindow(layer, UIWindow::WindowType::Rewarded, frame, *window);
    return window;
}

namespace {

engine::AnimatorControllerPtr PrizeAnimations() {
    auto fly = engine::AnimationClip::Create("RewardFly", 0.5f);
    fly->Scale("Prize", {{0, {0.2f, 0.2f}}, {0.32f, {1.12f, 1.12f}, engine::Ease::OutQuad}, {0.5f, {1, 1}, engine::Ease::InOutSine}})
        .Alpha("Prize", {{0, 0}, {0.15f, 1}});
    auto shine = engine::AnimationClip::Create("Shine", 1.2f);
    shine->Rotation("Parts/Rays", {{0, 0}, {1.2f, 40, engine::Ease::OutCubic}})
        .Scale("Parts/Rays", {{0, {0.6f, 0.6f}}, {0.5f, {1, 1}, engine::Ease::OutBack}})
        .Alpha("Parts", {{0, 0}, {0.3f, 1}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("Animate");
    controller->AddState("RewardFly", fly).AddState("Shine", shine);
    controller->AddTransition("RewardFly", "Shine").When("Animate").ExitTime(1);
    return controller;
}

}  // namespace

WReward* BuildRewardWindow(const WindowLayer& layer) {
    ReplaceWindow(layer, UIWindow::WindowType::Reward);
    WindowFrame frame = BuildWindowFrame(layer, "Reward", "wreward_title", {800, 0});
    auto* window = frame.root->AddComponent<WReward>();
    GameObject* show = ui::Placed(frame.card, "Show", Centre, {0, 0}, {704, 420});
    auto* animator = show->AddComponent<engine::Animator>();
    animator->SetController(PrizeAnimations());
    GameObject* parts = ui::Fill(show, "Parts");
    parts->AddComponent<engine::CanvasGroup>();
    ui::Icon(parts, "Rays", RewardArt::Get().Rays(), {0, 0}, 520);
    ui::Icon(parts, "Sparkle", GameScreenArt::Get().ConfettiStar(), {200, 150}, 56)->color = palette::Lemon;
    ui::Icon(parts, "Sparkle2", GameScreenArt::Get().ConfettiStar(), {-210, -120}, 40)->color = palette::Pink;
    GameObject* prize = ui::Fill(show, "Prize");
    prize->AddComponent<engine::CanvasGroup>();
    engine::Image* picture = ui::Icon(prize, "Picture", nullptr, {0, 10}, 280);
    GameObject* amountRow = ui::Placed(frame.card, "Amount", Centre, {0, 0}, {704, 96});
    auto* amountText = ui::Label(amountRow, 72, true, palette::Raspberry);
    auto* display = show->AddComponent<RewardDisplay>();
    display->display = picture;
    display->amount = amountRow;
    display->amountTmp = amountText;
    window->animator = animator;
    window->Display = display;
    window->parts = parts;
    engine::Button* collect = BuildButton(frame.card, "Collect", "wreward_collect", true, {704, 136});
    engine::Handle<WReward> self(window);
    collect->AddListener([self] {
        if (self) self->CloseWindow();
    });
    AddWindow(layer, UIWindow::WindowType::Reward, frame, *window);
    return window;
}

}  // namespace app
