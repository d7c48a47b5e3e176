#pragma once
// The shop's free hints: a rewarded advert (FREE_HINT_FROM_SHOP) pays
// `defaultHintAmount` hints and closes the shop (so no candy offer follows).
#include "database/DatabaseBridge.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "services/ads/RewardedType.h"

class IAdsProvider;

class AdShopButton : public engine::Component {
public:
    struct View {
        engine::Handle<engine::Text> hintAmount;
        engine::Handle<engine::Button> button;
    };
    struct Data {
        int defaultHintAmount = 3;  // hints per advert
    };

    View view;
    Data data;

    void Construct(IAdsProvider* ads) { _adsProvider = ads; }

    void OnAdButtonClick();
    void OnAdsShowApproved(RewardedType type);
    void ViewUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Scripts::Database::DatabaseBridge _database;
    IAdsProvider* _adsProvider = nullptr;  // the game's service; it outlives every scene
};
