#pragma once
// The cake collection: once the player has a cake piece, the menu is dimmed
// but for the button that opens the collection, with the hand on it; in the
// collection a second hand points at the button that opens a layer, the
// rest of the window is locked and the Back key cannot close it. The lesson
// ends when the layer opens (or at once when the collection does not show
// the first cake with a layer to open).
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "tutorial/TutorialEntity.h"

class CakeCollection;
class TutorialHand;

class Step3 : public TutorialEntity {
public:
    // The dim over the screen while the player is led to the collection's button.
    engine::Handle<engine::GameObject> topBarLock;
    // The button that opens the cake collection, lifted over the lock.
    engine::Handle<engine::GameObject> cakesButton;
    engine::Handle<CakeCollection> collection;
    // The lock inside the cake collection, and the button that opens a layer, lifted over it.
    engine::Handle<engine::GameObject> rabbitShopLock;
    engine::Handle<engine::GameObject> addPiece;
    engine::Handle<TutorialHand> additionalHand;
    // Where that hand points, clear of the button's words (the button itself when unset).
    engine::Handle<engine::GameObject> handAim;
    // The words shown in the collection (none: none).
    engine::Handle<engine::GameObject> collectionCaption;

    static constexpr int LockOrder = 900;      // over the screens, under the windows
    static constexpr int RaisedOrder = 910;
    static constexpr int InWindowOrder = 1010; // over the windows, under the modals

    // The player has a cake piece.
    bool AdditionalCheck() override;
    void Init() override;
    std::string Key() const override { return "Step3"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOpenedWindow(const events::OpenedWindow& e);
    void OnCakePartOpened(const events::CakepartOpened& e);
    int Cakes();
    void End();

    SubscriptionList _subscriptions;
    bool _heldOpen = false;
};
