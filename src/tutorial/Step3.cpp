#include "tutorial/Step3.h"

#include "database/CakesContainer.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "economy/CakeCollection.h"
#include "engine/GameObject.h"
#include "screens/EscSupport.h"
#include "screens/UIWindow.h"
#include "shared/Bank.h"
#include "shared/Variables.h"
#include "tutorial/LayerRaise.h"
#include "tutorial/TutorialHand.h"

namespace {
// The collection's window goes by the type RabbitShop.
constexpr UIWindow::WindowType Collection = UIWindow::WindowType::RabbitShop;

void Hide(TutorialHand* hand) {
    if (!hand) return;
    hand->StopTween();
    hand->SetActive(false);
}
}  // namespace

void Step3::OnEnable() {
    _subscriptions.Listen<events::OpenedWindow>(this, &Step3::OnOpenedWindow);
    _subscriptions.Listen<events::CakepartOpened>(this, &Step3::OnCakePartOpened);
}

void Step3::OnDisable() {
    _subscriptions.StopAll();
    if (_isActive) End();
}

int Step3::Cakes() {
    auto* local = Database.LocalDatabase();
    // A missing database counts as no cakes, so AdditionalCheck refuses the lesson.
    return local ? local->UserDataContainer().GetCurrencyValue(Bank::Currency::Cake) : 0;
}

bool Step3::AdditionalCheck() { return Cakes() > 0; }

void Step3::Init() {
    if (hand) hand->StopTween();
    if (additionalHand) additionalHand->StopTween();
    _isActive = true;
    Variables::isBlockRopeInput = true;
    if (topBarLock) topBarLock->SetActive(true);
    LayerRaise::Raise(cakesButton.get(), RaisedOrder);
    if (hand) {
        hand->SetActive(true);
        hand->BounceOn(cakesButton);
    }
    ShowCaption(true);
}

void Step3::OnOpenedWindow(const events::OpenedWindow& e) {
    if (!_isActive) return;
    Hide(hand.get());
    Hide(additionalHand.get());
    if (!_heldOpen)
        if (EscSupport* esc = EscSupport::Instance()) {
            esc->AddWindowToNonCloseable(Collection);
            _heldOpen = true;
        }
    auto* local = Database.LocalDatabase();
    const bool firstCake = !collection || collection->CurrentIndex() == 0;
    if (!firstCake || Cakes() <= 0 || !local || local->CakesContainer().IsFullyOpenedCake("0")) {
        End();
        return;
    }
    if (e.window.value != static_cast<int>(Collection)) return;
    if (additionalHand) {
        additionalHand->SetActive(true);
        additionalHand->BounceOn(handAim ? handAim : addPiece);
    }
    if (topBarLock) topBarLock->SetActive(false);
    LayerRaise::Lower(cakesButton.get());
    ShowCaption(false);
    if (rabbitShopLock) rabbitShopLock->SetActive(true);
    LayerRaise::Raise(addPiece.get(), InWindowOrder);
    if (auto* words = collectionCaption.get()) words->SetActive(true);
}

void Step3::OnCakePartOpened(const events::CakepartOpened&) {
    if (_isActive) End();
}

// May be called from either stage, so it switches off the parts of both without asking which one
// was reached.
void Step3::End() {
    _isActive = false;
    Hide(hand.get());
    Hide(additionalHand.get());
    if (rabbitShopLock) rabbitShopLock->SetActive(false);
    if (topBarLock) topBarLock->SetActive(false);
    LayerRaise::Lower(cakesButton.get());
    LayerRaise::Lower(addPiece.get());
    if (auto* words = collectionCaption.get()) words->SetActive(false);
    ShowCaption(false);
    Variables::isBlockRopeInput = false;
    if (_heldOpen)
        if (EscSupport* esc = EscSupport::Instance()) esc->RemoveNonCloseableWindow(Collection);
    // Reset even when EscSupport is gone, so a later run registers the window afresh.
    _heldOpen = false;
}
