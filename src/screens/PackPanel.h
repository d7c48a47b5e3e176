#pragma once
// One pack in the pack selector: its candy, title, progress and state, all
// following the player's progress. A tap on an open pack tells the selector
// (OnBtnClick) and makes it the selected pack.
#include <string>

#include "database/DatabaseBridge.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "screens/PackLooks.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace platform {
class LocalizedText;
}

class PackPanel : public engine::Component {
public:
    static constexpr engine::Color halfAlpha{1, 1, 1, 0.5f};
    static constexpr engine::Color fullAlpha{1, 1, 1, 1};
    static constexpr float BounceScale = 1.05f;
    static constexpr float BounceTime = 0.1f;
    static constexpr float OneLineSize = 38;  // a title smaller than this on one line takes two

    std::string id;
    PackStatus status = PackStatus::Closed;  // as last computed
    BackColor backColor = BackColor::Blue;
    CandyIcon candyIcon = CandyIcon::LicoriceValley;
    engine::Handle<platform::LocalizedText> tmpLocalizator;
    engine::Handle<engine::Image> BackPanelImage;
    engine::Handle<engine::Image> CandieIconPanel;
    engine::Handle<engine::Image> StatusIconPanel;
    // The soft seat under the candy; it goes where the candy goes.
    engine::Handle<engine::RectTransform> iconSeat;
    engine::Handle<engine::Button> clickZone;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> statusTmp;

    engine::Signal<> OnBtnClick;

    PackStatus GetCurrentStatus();
    void FullUpdatePanel(const events::UpdateAmount& e);
    void FullUpdatePanel();
    // Grows a little and back, after `delay` seconds.
    void Bounce(float delay);
    void OnClick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Scripts::Database::DatabaseBridge _database;

private:
    void UpdateStatusDisplay();
    void UpdateTitle();
    void SetTitleMaterial();
    static void FitTitle(engine::Text& text);

    SubscriptionList _subscriptions;
};
