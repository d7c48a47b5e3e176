#pragma once
// The little pop-up hints of a screen, each a child of this object. Some
// push the others away when they show, some join them; each goes again by
// itself after showSeconds (0: it stays until hidden).
#include <map>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

class PopsController : public engine::Component {
public:
    static constexpr float PopTime = 0.25f;

    engine::Handle<engine::GameObject> shopPopUp;
    engine::Handle<engine::GameObject> giftPopUp;
    engine::Handle<engine::GameObject> settingsPopUp;
    engine::Handle<engine::GameObject> furnacePopUp;
    engine::Handle<engine::GameObject> levelCompletedPop;
    engine::Handle<engine::GameObject> afterCakeCollectedPop;
    engine::Handle<engine::GameObject> skinSelectorPop;
    engine::Handle<engine::GameObject> lootboxOpenedPop;
    engine::Handle<engine::GameObject> languagePOP;
    engine::Handle<engine::GameObject> noInternetPOP;
    float showSeconds = 2.5f;

    void DeactivateAll();
    // These hide every pop-up first.
    void ActivateShopPop();
    void ActivateGiftPop();
    void ActivateSettingsPop();
    void ActivateFurnacePop();
    // These join whatever is shown.
    void ActivateNoInternetPop();
    void ActivateLootboxOpenedPop();
    void ActivateAfterCakeCollectedPop();
    void ActivateSkinSelectorPop();
    void ActivateLanguagePop();
    // Also books the level before the current one as the last completed of
    // the current pack in the older level store.
    void ActivateLevelCompletedPop();
    // Another pop-up of this screen's own: alone or among the others.
    void Activate(const engine::Handle<engine::GameObject>& pop, bool hideOthers);

private:
    void Show(const engine::Handle<engine::GameObject>& pop);
    engine::Routine HideLater(engine::Handle<engine::GameObject> pop);
    std::map<const engine::GameObject*, engine::RoutineRef> _timers;
};
