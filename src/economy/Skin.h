#pragma once
// A tile of the skin window: one rope or peg skin, owned or not. Shown, it
// reads whether the player owns it and whether it is the one in use; pressed,
// an owned tile becomes the one in use (the board follows "SetRopeSkin" /
// "SetPointSkin" at once and SkinSystem stores the id), a tile not owned asks
// its window to lead to the lootbox (`lockedPressed`).
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "shared/Reward.h"

namespace engine {
class Button;
class ClipPlayer;
class GameObject;
class Image;
}  // namespace engine

class Skin : public engine::Component {
public:
    enum class SkinType : std::int32_t { Rope = 0, Point = 1 };
    static Reward::Prize ToPrize(SkinType type) { return type == SkinType::Rope ? Reward::Prize::Rope : Reward::Prize::Point; }

    int id = 0;
    SkinType type = SkinType::Rope;
    engine::Handle<engine::Image> display;               // the preview, enabled when owned
    engine::Handle<engine::GameObject> disabledDisplay;  // the locked look
    engine::Handle<engine::Button> activator;
    engine::Handle<engine::GameObject> checkIcon;  // the mark of the skin in use
    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<engine::ClipPlayer> animation;  // plays ClipName() when chosen

    engine::Signal<> lockedPressed;

    // The skin records hold (kind, this tile's id).
    bool IsOpened(Reward::Prize kind) const;
    // Hides the mark (every tile of the kind, when one is chosen).
    void DisableCheck();
    // The tile's press.
    void Press();

    virtual std::string ClipName() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The kind's "every check off" event: heard while enabled, raised on a choice.
    virtual void ListenDisableAll(SubscriptionList& list) = 0;
    virtual void PublishDisableAll() const = 0;
    virtual int SelectedId() const = 0;
    // Raises the skin event of the kind with [what the board applies, id].
    virtual void Apply() = 0;

private:
    SubscriptionList _subscriptions;
    engine::Handle<engine::Button> _listened;
};

class RopeSkin : public Skin {
public:
    RopeSkin() { type = SkinType::Rope; }

    engine::MaterialPtr ropeMaterial;
    std::string ClipName() const override { return "Rope" + std::to_string(id + 1); }

protected:
    void ListenDisableAll(SubscriptionList& list) override {
        list.Listen<events::DissableAllRopeSkinCheck>(this, &RopeSkin::OnDisableAll);
    }
    void PublishDisableAll() const override { events::Publish<events::DissableAllRopeSkinCheck>(); }
    int SelectedId() const override;
    void Apply() override;

private:
    void OnDisableAll(const events::DissableAllRopeSkinCheck&) { DisableCheck(); }
};

class PointSkin : public Skin {
public:
    PointSkin() { type = SkinType::Point; }

    engine::SpritePtr pointSprite;
    std::string ClipName() const override { return "Point " + std::to_string(id + 1); }

protected:
    void ListenDisableAll(SubscriptionList& list) override {
        list.Listen<events::DissableAllPointSkinCheck>(this, &PointSkin::OnDisableAll);
    }
    void PublishDisableAll() const override { events::Publish<events::DissableAllPointSkinCheck>(); }
    int SelectedId() const override;
    void Apply() override;

private:
    void OnDisableAll(const events::DissableAllPointSkinCheck&) { DisableCheck(); }
};
