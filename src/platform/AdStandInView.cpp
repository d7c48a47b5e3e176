#include "platform/AdStandInView.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/TweenShortcuts.h"
#include "platform/AdStandInArt.h"
#include "platform/Palette.h"

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

GameObject* Element(const char* name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Place(anchor, position, size);
    return go;
}

// Raycasts are off unless asked for, so decorations leave taps to the buttons, the card and the
// dim layer.
engine::Image* AddImage(GameObject* go, const engine::SpritePtr& sprite, bool sliced, bool raycast = false) {
    auto* img = go->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->raycastTarget = raycast;
    if (sliced) {
        img->type = engine::Image::Type::Sliced;
        img->pixelsPerUnitMultiplier = 0.5f;
    }
    return img;
}

engine::Text* AddText(GameObject* go, const std::string& text, float size, bool bold, Color color,
                      engine::TextAlign align = engine::TextAlign::MiddleCenter) {
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->bold = bold;
    t->color = color;
    t->alignment = align;
    t->bestFit = true;
    t->minSize = 32;
    t->wrap = true;
    return t;
}

}  // namespace

AdStandInView* AdStandInView::Show(const std::string& placement, float lengthSeconds) {
    const AdStandInArt& art = AdStandInArt::Get();
    engine::BuildScope build;
    GameObject* root = GameObject::Create("AdStandIn");
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = SortingOrder;
    root->AddComponent<RectTransform>();
    auto* view = root->AddComponent<AdStandInView>();
    view->_length = view->_remaining = std::max(0.0f, lengthSeconds);

    // A dim layer that also takes every tap meant for the game below.
    GameObject* dim = GameObject::Create("Dim", &root->transform());
    dim->AddComponent<RectTransform>()->Stretch();
    AddImage(dim, art.white, false, true)->color = palette::Dim;

    GameObject* card = Element("Card", &root->transform(), {0.5f, 0.5f}, {0, 0}, {940, 1640});
    AddImage(card, art.card, true, true);
    engine::Transform* c = &card->transform();

    GameObject* chip = Element("Sponsored", c, {0, 1}, {56, -60}, {260, 72});
    AddImage(chip, art.chip, true);
    GameObject* chipText = GameObject::Create("label", &chip->transform());
    chipText->AddComponent<RectTransform>()->Stretch(12, 4, 12, 4);
    AddText(chipText, "Advert", 32, true, palette::Cocoa);

    GameObject* close = Element("Close", c, {1, 1}, {-28, -28}, {140, 140});
    AddImage(close, art.closeButton, false, true);
    engine::Handle<AdStandInView> self(view);
    close->AddComponent<engine::Button>()->AddListener([self] {
        if (self) self->Close();
    });

    GameObject* picture = Element("Picture", c, {0.5f, 1}, {0, -160}, {820, 560});
    AddImage(picture, art.picture, false);

    GameObject* headline = Element("Headline", c, {0.5f, 1}, {0, -756}, {820, 84});
    AddText(headline, "Candy Cloud Soda", 64, true, palette::Cocoa);
    GameObject* tagline = Element("Tagline", c, {0.5f, 1}, {0, -852}, {780, 120});
    AddText(tagline, "Fizzy, fluffy and ever so sweet. Float away on a pink cloud today!", 42, false, palette::Cocoa);

    GameObject* ring = Element("Countdown", c, {0.5f, 1}, {0, -1012}, {220, 220});
    AddImage(ring, art.ringTrack, false);
    GameObject* fill = GameObject::Create("Fill", &ring->transform());
    fill->AddComponent<RectTransform>()->Stretch();
    auto* fillImage = AddImage(fill, art.ring, false);
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Radial360;
    fillImage->fillOrigin = 0;
    fillImage->fillClockwise = false;
    fillImage->color = palette::Raspberry;
    view->_ring = fillImage;
    GameObject* seconds = GameObject::Create("Seconds", &ring->transform());
    seconds->AddComponent<RectTransform>()->Stretch(28, 28, 28, 28);
    view->_seconds = AddText(seconds, "", 96, true, palette::Raspberry);

    GameObject* status = Element("Status", c, {0.5f, 1}, {0, -1252}, {820, 64});
    view->_status = AddText(status, "", 44, true, palette::Cocoa);

    GameObject* hint = Element("Hint", c, {0.5f, 0}, {0, 64}, {820, 148});
    view->_hint = AddText(hint, "Close it early and there is no reward.", 32, false, palette::Cocoa.WithAlpha(0.8f));

    GameObject* next = Element("Continue", c, {0.5f, 0}, {0, 64}, {844, 148});
    AddImage(next, art.primary, true, true);
    next->AddComponent<engine::Button>()->AddListener([self] {
        if (self) self->Close();
    });
    GameObject* nextText = GameObject::Create("label", &next->transform());
    nextText->AddComponent<RectTransform>()->Stretch(24, 12, 24, 8);
    AddText(nextText, "Continue", 52, true, Color::White());
    next->SetActive(false);
    view->_continue = next;

    GameObject* small = Element("Placement", c, {0.5f, 1}, {0, -1328}, {820, 44});
    AddText(small, "Test advert \xC2\xB7 " + placement, 32, false, palette::Cocoa.WithAlpha(0.7f));

    // It comes in as the game's windows do: a fade, and the card growing into place.
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    engine::Tweens::Fade(*group, 1, 0.2f);
    card->transform().SetLocalScale({0.85f, 0.85f, 1});
    engine::Tweens::Scale(card->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack);

    view->Refresh();
    return view;
}

void AdStandInView::Update() {
    if (_closed || _rewarded) return;
    _remaining = std::max(0.0f, _remaining - engine::Time::unscaledDeltaTime());
    if (_remaining <= 0) {
        _rewarded = true;
        Refresh();
        if (onRewarded) onRewarded();
        return;
    }
    Refresh();
    // The ring runs down by itself.
    engine::Engine::Current().RequestFrame();
}

void AdStandInView::Refresh() {
    if (_ring) _ring->fillAmount = _length > 0 ? _remaining / _length : 0.0f;
    if (_rewarded) {
        if (_ring) {
            _ring->fillAmount = 1;
            _ring->color = palette::Mint;
        }
        if (_seconds) {
            _seconds->text = "\xE2\x9C\x93";  // a check mark
            _seconds->color = stand_in_tone::Seconds;
        }
        if (_status) _status->text = "Reward earned!";
        if (_hint) _hint->gameObject()->SetActive(false);
        if (_continue) _continue->SetActive(true);
        return;
    }
    const int whole = static_cast<int>(std::ceil(_remaining));
    if (_seconds) _seconds->text = std::to_string(whole);
    if (_status) _status->text = "Reward in " + std::to_string(whole) + (whole == 1 ? " second" : " seconds");
}

// Setting the flag first makes a second press, or a Close from inside onClosed, return at once. It
// also stops Update, so closing early earns no reward.
void AdStandInView::Close() {
    if (_closed) return;
    _closed = true;
    // Outside a frame the object goes at once, and this with it.
    std::function<void()> closed = std::move(onClosed);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    onClosed = nullptr;
    engine::Destroy(gameObject());
    if (closed) closed();
}

}  // namespace platform
