#include "economy/CakeCollection.h"

#include "database/DatabaseBridge.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/SaveCommit.h"
#include "economy/Cake.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ScrollSnap.h"

namespace {

Scripts::Database::LocalDatabase* Local() {
    Scripts::Database::DatabaseBridge database;
    return database.LocalDatabase();
}

}  // namespace

void CakeCollection::SetCurrentIndex(int index) {
    // Track comes here on every Update, so an equal index must stop early or the signal would fire
    // each frame.
    if (index == currentIndex) return;
    currentIndex = index;
    OnVariableChange(index);
}

void CakeCollection::OnEnable() {
    if (openBtn) {
        openBtn->onClick.Connect(this, &CakeCollection::OpenCakePart);
        // Remembers the button actually connected, so OnDisable disconnects that one even if
        // openBtn is reassigned meanwhile.
        _clickButton = openBtn;
    }
    OnVariableChange.Connect(this, &CakeCollection::IndexChanged);
    Track();
    // Track signals only when the index differs, so reopening on the same cake needs this call to
    // refresh the captions.
    TmpControl();
}

void CakeCollection::OnDisable() {
    if (_clickButton) _clickButton->onClick.Disconnect(this, &CakeCollection::OpenCakePart);
    _clickButton.reset();
    OnVariableChange.Disconnect(this, &CakeCollection::IndexChanged);
}

void CakeCollection::Update() { Track(); }

void CakeCollection::Track() {
    if (!dss) return;
    SetCurrentIndex(dss->NearestIndex());
    currentChild = dss->ChildAt(currentIndex);
}

// Prefers the Cake on the centred child, then searches the list by cakeIndex; the result is null
// when neither has it, so callers must check.
Cake* CakeCollection::CurrentCake() {
    if (currentChild)
        if (auto* cake = currentChild->GetComponent<Cake>()) return cake;
    for (auto& cake : cakes)
        if (cake && cake->cakeIndex == currentIndex) return cake.get();
    engine::Debug::Log("No cake with " + std::to_string(currentIndex));
    return nullptr;
}

bool CakeCollection::IsCurrentComplete() const {
    auto* local = Local();
    return local && local->CakesContainer().IsFullyOpenedCake(std::to_string(currentIndex));
}

void CakeCollection::OpenCakePart() {
    auto* local = Local();
    if (!local) return;
    const bool full = IsCurrentComplete();
    std::string packId;
    for (const auto& [pack, index] : Scripts::Database::GlobalDatabase::CakeDataList())
        if (index == currentIndex) packId = pack;
    Cake* cake = CurrentCake();
    const bool levelPlayed = gameScreen && gameScreen->activeInHierarchy();

    if (!full || (cake && cake->isAnimationIsRunning)) {
        auto& user = local->UserDataContainer();
        if (user.GetCurrencyValue(Bank::Currency::Cake) >= 1) {
            // The piece, the layer and a bonus pack it completes are saved as one.
            Scripts::Database::SaveCommit commit("cake layer");
            if (cake && cake->OpenCakePart(openBtn)) user.AddCurrencyValue(Bank::Currency::Cake, -1);
        } else if (!levelPlayed) {
            needCakePieces();
        }
        // The rate-us rule: the last cake has just been completed.
        bool lastComplete = false;
        for (const auto& record : local->CakesContainer().cakeRecords)
            if (record.id == std::to_string(_lastCakeId)) {
                lastComplete = record.totalLayers == record.openedLayers;
                break;
            }
        if (RateUsAfterLastCake && currentIndex == _lastCakeId && lastComplete) {
            engine::Handle<CakeCollection> self(this);
            engine::Engine::Current().scheduler().AfterSeconds(RateUsDelay, [self] {
                if (self) self->rateUsOffer();
            }, this);
        }
        TmpControl();
        return;
    }
    if (levelPlayed) leaveLevelForBonusPack(packId);
    else openBonusPack(packId);
}

void CakeCollection::TmpControl() {
    auto set = [](const engine::Handle<engine::GameObject>& object, bool value) {
        if (object) object->SetActive(value);
    };
    if (IsCurrentComplete()) {
        set(needButton, false);
        set(addTmp, false);
        set(gotoTmp, true);
        return;
    }
    set(addTmp, true);
    set(gotoTmp, false);
    auto* local = Local();
    set(needButton, local && local->UserDataContainer().GetCurrencyValue(Bank::Currency::Cake) <= 0);
}
