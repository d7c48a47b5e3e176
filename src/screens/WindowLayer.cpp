#include "screens/WindowLayer.h"

#include "engine/BlurredImage.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/LocalizedText.h"
#include "platform/Palette.h"
#include "platform/SpriteResources.h"
#include "screens/BlurAnimation.h"
#include "screens/CustomButton.h"
#include "screens/DialogModal.h"
#include "screens/EscSupport.h"
#include "screens/InfoModal.h"
#include "screens/LazySprite.h"
#include "screens/LoadingEffect.h"
#include "screens/SettingsWindows.h"
#include "screens/UIBlocker.h"
#include "screens/UIBlockerView.h"
#include "screens/UIModal.h"
#include "screens/UiBuild.h"
#include "screens/WShopBundle.h"
#include "screens/WindowArt.h"
#include "screens/WindowBlurHelper.h"

namespace app {

namespace palette = platform::palette;

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using HaldenCore::UI::Blocker::UIBlocker;
using HaldenCore::UI::Blocker::UIBlockerView;

namespace {

// ---- small builders ---------------------------------------------------------

using ui::Fixed;
using ui::Label;
using ui::Localized;
using ui::Node;
using ui::Rt;
using ui::TapPicture;

// A card's picture with its shadow margin, behind the card's own content and out of its layout.
void Background(GameObject* card, engine::SpritePtr sprite, Color color = Color::White()) {
    ui::Background(card, std::move(sprite), WindowArt::CardMargin, color);
}

// Full screen, dim, takes every touch; its alpha fades it in.
GameObject* Dim(GameObject* parent, const std::string& name) {
    GameObject* go = Node(parent, name);
    Rt(go)->Stretch();
    TapPicture(go, WindowArt::Get().white, false, palette::Dim);
    go->AddComponent<engine::CanvasGroup>();
    go->SetActive(false);
    return go;
}

GameObject* Layer(const std::string& name, int order) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    go->AddComponent<engine::Canvas>()->sortingOrder = order;
    return go;
}

// The blurred screen behind a window or modal, fading in as its card grows into place.
engine::BlurredImage* Blur(GameObject* root, GameObject* card) {
    GameObject* go = Node(root, "Blur");
    Rt(go)->Stretch();
    auto* blur = go->AddComponent<engine::BlurredImage>();
    blur->leaveOut = root;
    blur->blurRadius = 4;
    go->AddComponent<BlurAnimation>()->window = card;
    go->transform().SetAsFirstSibling();
    return blur;
}

// A column that lays out the card's rows top to bottom and grows to hold them.
void Column(GameObject* card, float top) {
    auto* column = card->AddComponent<engine::VerticalLayoutGroup>();
    column->padding = {48, 48, top, 48};
    column->spacing = 28;
    column->childAlignment = engine::TextAlign::UpperCenter;
    card->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
}

// ---- the modals -------------------------------------------------------------

template <typename M>
M* BuildModal(GameObject* layer, const std::string& name, engine::SpritePtr icon, bool twoButtons) {
    const WindowArt& art = WindowArt::Get();
    GameObject* block = Dim(layer, name + "Block");
    GameObject* root = Node(layer, name);
    Rt(root)->Stretch();
    auto* modal = root->AddComponent<M>();
    modal->BackBlock = block;

    GameObject* card = Node(root, "Card");
    Rt(card)->Place({0.5f, 0.5f}, {0, 0}, {880, 0});
    Rt(card)->pivot = {0.5f, 0.5f};
    Background(card, art.card);
    Column(card, 136);
    modal->blur = Blur(root, card);

    // The badge sits on the card's top edge.
    GameObject* badge = Node(card, "Icon");
    Rt(badge)->Place({0.5f, 1}, {0, 92}, {200, 200});
    badge->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    ui::Picture(badge, std::move(icon));

    GameObject* text = Fixed(card, "Text", {784, 240});
    auto* label = Label(text, 44, false, palette::Cocoa);
    label->wrap = true;
    modal->tmpLocalization = Localized(text, "");

    GameObject* buttons = Fixed(card, "Buttons", {784, 136});
    auto* row = buttons->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childAlignment = engine::TextAlign::MiddleCenter;
    if (twoButtons) {
        modal->noButton = BuildButton(buttons, "No", "modals_no", false, {380, 136});
        modal->okButton = BuildButton(buttons, "Ok", "modals_yes", true, {380, 136});
    } else {
        modal->okButton = BuildButton(buttons, "Ok", "modals_ok", true, {784, 136});
    }
    root->SetActive(false);
    return modal;
}

UIModal* BuildModals() {
    const WindowArt& art = WindowArt::Get();
    GameObject* layer = Layer("UIModal", WindowLayer::ModalsOrder);
    auto* holder = layer->AddComponent<UIModal>();
    holder->infoModal = BuildModal<InfoModal>(layer, "InfoModal", art.info, false);
    holder->dialogModal = BuildModal<DialogModal>(layer, "DialogModal", art.question, true);
    return holder;
}

// ---- the wait blocker -------------------------------------------------------

UIBlocker* BuildBlocker() {
    const WindowArt& art = WindowArt::Get();
    GameObject* layer = Layer("UIBlocker", WindowLayer::BlockerOrder);
    engine::DontDestroyOnLoad(layer);
    auto* view = layer->AddComponent<UIBlockerView>();
    auto* blocker = layer->AddComponent<UIBlocker>();
    blocker->view = view;

    GameObject* fade = Dim(layer, "Fade");
    fade->GetComponent<engine::CanvasGroup>()->alpha = 0;
    fade->GetComponent<engine::Image>()->color = palette::Black.WithAlpha(0.55f);
    view->fade.container = fade;
    view->fade.config.AppearTime = 0.2f;
    view->fade.config.HideTime = 0.2f;

    GameObject* panel = Node(fade, "Panel");
    Rt(panel)->Place({0.5f, 0.5f}, {0, 0}, {620, 300});
    Rt(panel)->pivot = {0.5f, 0.5f};
    Background(panel, art.card);
    GameObject* dots = Node(panel, "Dots");
    Rt(dots)->Place({0.5f, 1}, {0, -100}, {300, 60});
    auto* effect = dots->AddComponent<LoadingEffect>();
    effect->bounceHeight = 30;
    effect->bounceTime = 0.4f;
    const Color tints[] = {palette::Pink, palette::Raspberry, palette::Lavender};
    for (int i = 0; i < 3; ++i) {
        GameObject* dot = Node(dots, "Dot" + std::to_string(i));
        Rt(dot)->Place({0.5f, 0.5f}, {(i - 1) * 72.0f, -8}, {44, 44});
        ui::Picture(dot, art.dot, false, tints[i]);
        effect->dots.emplace_back(dot);
    }
    view->loadingEffect = effect;
    GameObject* caption = Node(panel, "Caption");
    Rt(caption)->Place({0.5f, 0}, {0, 56}, {540, 72});
    Label(caption, 44, true, palette::Cocoa);
    Localized(caption, "blocker_wait");

    // The way out, shown only after the lock's button delay.
    GameObject* close = Node(fade, "Close");
    Rt(close)->Place({1, 1}, {-48, -48}, {132, 132});
    TapPicture(close, art.close);
    auto* button = close->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    auto* custom = close->AddComponent<HaldenTools::UI::CustomButton>();
    custom->button = button;
    custom->customContainer.container = close;
    custom->customContainer.canvasGroup = close->AddComponent<engine::CanvasGroup>();
    custom->customContainer.config.AppearTime = 0.25f;
    view->customButtonWithDelay.customButton = custom;
    close->SetActive(false);

    fade->SetActive(false);
    return blocker;
}

// ---- the bundle window ------------------------------------------------------

// `icon`: the prize's picture by its path, as every prize display loads it, when the line first shows.
GameObject* BundleLine(GameObject* card, const std::string& name, const std::string& icon, const std::string& key,
                       engine::Text*& amount) {
    const WindowArt& art = WindowArt::Get();
    GameObject* line = Fixed(card, name, {784, 168});
    Background(line, art.line);
    GameObject* picture = Node(line, "Icon");
    Rt(picture)->Place({0, 0.5f}, {28, 0}, {140, 140});
    Rt(picture)->pivot = {0, 0.5f};
    auto* lazy = picture->AddComponent<LazySprite>();
    lazy->image = ui::Picture(picture, nullptr);
    lazy->paint = [icon] { return platform::SpriteResources::Load(icon); };
    GameObject* title = Node(line, "Name");
    Rt(title)->Place({0, 0.5f}, {196, 0}, {360, 80});
    Rt(title)->pivot = {0, 0.5f};
    Label(title, 44, false, palette::Cocoa, engine::TextAlign::MiddleLeft);
    Localized(title, key);
    GameObject* number = Node(line, "Amount");
    Rt(number)->Place({1, 0.5f}, {-40, 0}, {220, 90});
    Rt(number)->pivot = {1, 0.5f};
    amount = Label(number, 60, true, palette::Raspberry, engine::TextAlign::MiddleRight);
    return line;
}

WShopBundle* BuildShopBundle(const WindowLayer& layer) {
    WindowFrame frame = BuildWindowFrame(layer, "ShopBundle", "wshopbundle_title", {880, 0});
    auto* window = frame.root->AddComponent<WShopBundle>();
    engine::Text* candies = nullptr;
    engine::Text* hints = nullptr;
    window->candiesLine = BundleLine(frame.card, "Candies", "UI/Prizes/Candie", "bundle_candies", candies);
    window->candiesAmount = candies;
    window->hintsLine = BundleLine(frame.card, "Hints", "UI/Prizes/Hint", "bundle_hints", hints);
    window->hintsAmount = hints;
    engine::Button* ok = BuildButton(frame.card, "Ok", "modals_ok", true, {784, 136});
    engine::Handle<WShopBundle> self(window);
    ok->AddListener([self] {
        if (self) self->CloseWindow();
    });
    AddWindow(layer, UIWindow::WindowType::ShopBundle, frame, *window);
    return window;
}

}  // namespace

engine::Button* BuildButton(GameObject* parent, const std::string& name, const std::string& labelKey, bool primary,
                            Vec2 size) {
    const WindowArt& art = WindowArt::Get();
    GameObject* go = Fixed(parent, name, size);
    Background(go, primary ? art.primary : art.secondary);
    TapPicture(go, nullptr, false, Color::Clear());  // the whole button takes the tap
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    GameObject* text = Node(go, "Label");
    Rt(text)->Stretch(24, 8, 24, 0);
    Label(text, 52, true, primary ? Color::White() : palette::Cocoa);
    Localized(text, labelKey);
    return button;
}

WindowFrame BuildWindowFrame(const WindowLayer& layer, const std::string& name, const std::string& titleKey, Vec2 cardSize) {
    const WindowArt& art = WindowArt::Get();
    WindowFrame frame;
    frame.root = Node(layer.windowParent.get(), name);
    Rt(frame.root)->Stretch();

    frame.card = Node(frame.root, "Card");
    Rt(frame.card)->Place({0.5f, 0.5f}, {0, 0}, {cardSize.x, cardSize.y});
    Rt(frame.card)->pivot = {0.5f, 0.5f};
    Background(frame.card, art.card);
    Column(frame.card, 48);
    frame.blur = Blur(frame.root, frame.card);

    // Centred, clear of the close button (132 wide, 20 in from the corner).
    GameObject* title = Fixed(frame.card, "Title", {cardSize.x - 2 * 160, 96});
    Label(title, 64, true, palette::Cocoa);
    Localized(title, titleKey);

    GameObject* close = Node(frame.card, "Close");
    Rt(close)->Place({1, 1}, {-20, -20}, {132, 132});
    close->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    TapPicture(close, art.close);
    frame.close = close->AddComponent<engine::Button>();
    frame.close->pressedScale = 0.95f;

    frame.root->SetActive(false);
    return frame;
}

void ReplaceWindow(const WindowLayer& layer, UIWindow::WindowType type) {
    UIWindow* manager = layer.windows.get();
    if (!manager) return;
    std::erase_if(manager->windows, [type](const UIWindow::WindowEntity& e) {
        if (e.type != type) return false;
        if (e.entity) engine::Destroy(e.entity.get());
        return true;
    });
}

void AddWindow(const WindowLayer& layer, UIWindow::WindowType type, const WindowFrame& frame, Window& window) {
    window.closeButton = frame.close;
    window.blur = frame.blur;
    if (UIWindow* manager = layer.windows.get()) manager->windows.push_back({type, frame.root});
}

WindowLayer BuildWindowLayer(engine::Scene&) {
    WindowLayer layer;
    if (UIWindow* existing = UIWindow::Instance()) {
        // The first layer survives scene changes and stays the only one.
        layer.windows = existing;
        layer.modals = UIModal::Instance();
        layer.blocker = UIBlocker::Instance();
        layer.esc = EscSupport::Instance();
        if (engine::Transform* parent = existing->transform().Find("Windows")) layer.windowParent = parent->gameObject();
        if (auto* bundle = existing->FindWindowByType(UIWindow::WindowType::ShopBundle))
            layer.shopBundle = bundle->GetComponent<WShopBundle>();
        return layer;
    }

    GameObject* windows = Layer("UIWindow", WindowLayer::WindowsOrder);
    auto* manager = windows->AddComponent<UIWindow>();
    manager->backBlock = Dim(windows, "BackBlock");
    GameObject* parent = Node(windows, "Windows");
    Rt(parent)->Stretch();
    layer.windows = manager;
    layer.windowParent = parent;
    layer.shopBundle = BuildShopBundle(layer);
    BuildSettingsWindows(layer);

    layer.modals = BuildModals();
    layer.blocker = BuildBlocker();

    GameObject* esc = GameObject::Create("EscSupport");
    engine::DontDestroyOnLoad(esc);
    layer.esc = esc->AddComponent<EscSupport>();
    esc->AddComponent<WindowBlurHelper>();
    return layer;
}

}  // namespace app
