#include "screens/DirectBonusPackButton.h"

#include "database/BonusPacksData.h"
#include "database/LocalDatabase.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "screens/PackInfo.h"
#include "screens/UIWindow.h"
#include "shared/Bank.h"
#include "shared/ServiceLocator.h"
#include "shared/Variables.h"

namespace Scripts::Windows {

namespace {
using AlertMethod = void (DirectBonusPackButtonPresenter::*)(const events::UpdateAmount&);
constexpr AlertMethod AmountChanged = &DirectBonusPackButtonPresenter::UpdateAlertVisibility;
using PressMethod = void (DirectBonusPackButtonPresenter::*)();
constexpr PressMethod Pressed = &DirectBonusPackButtonPresenter::OnPress;
}  // namespace

DirectBonusPackButtonPresenter::DirectBonusPackButtonPresenter(DirectBonusPackButtonView view, Database::LocalDatabase* localDatabase)
    : _view(std::move(view)), _localDatabase(localDatabase) {
    if (auto* button = _view.button.get()) button->onClick.Connect(this, Pressed);
    UpdateAlertVisibility();
    events::StartListening<events::UpdateAmount>(this, AmountChanged);
}

DirectBonusPackButtonPresenter::~DirectBonusPackButtonPresenter() { Dispose(); }

void DirectBonusPackButtonPresenter::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (auto* button = _view.button.get()) button->onClick.Disconnect(this, Pressed);
    events::StopListening<events::UpdateAmount>(this, AmountChanged);
}

std::vector<std::string> DirectBonusPackButtonPresenter::Candidates() const {
    std::vector<std::string> ids;
    auto* local = _localDatabase.get();
    for (const auto& [id, price] : Database::BonusPacksData::PackPrices())
        if (!local || !local->ProgressContainer().GetByID(id)) ids.push_back(id);
    return ids;
}

std::string DirectBonusPackButtonPresenter::FirstAffordable() const {
    auto* local = _localDatabase.get();
    // Without a database the balance counts as 0 while every pack in the table stays a candidate.
    const int cakes = local ? local->UserDataContainer().GetCurrencyValue(Bank::Currency::Cake) : 0;
    const auto& prices = Database::BonusPacksData::PackPrices();
    // Table order decides, not the lowest price: with prices 50, 30, 20 and 35 cakes, the pack at
    // 30 is returned.
    for (const std::string& id : Candidates())
        if (cakes >= prices.at(id)) return id;
    return {};
}

void DirectBonusPackButtonPresenter::UpdateAlertVisibility(const events::UpdateAmount&) { UpdateAlertVisibility(); }

void DirectBonusPackButtonPresenter::UpdateAlertVisibility() {
    if (auto* alert = _view.alert.get()) alert->SetActive(!FirstAffordable().empty());
}

void DirectBonusPackButtonPresenter::OnPress() {
    UIWindow* windows = UIWindow::Instance();
    if (!windows) return;
    const std::string id = FirstAffordable();
    if (!id.empty()) windows->OpenWindow(UIWindow::WindowType::PackSelector, PackInfo(PackInfo::PackType::Bonus, -1, id), true, false);
    else windows->OpenWindow(UIWindow::WindowType::PackSelector, PackInfo(PackInfo::PackType::Bonus, -1, "b1"), false, false);
}

void DirectBonusPackButton::Start() {
    using Tools::Services::ServiceLocator;
    Database::LocalDatabase* local =
        ServiceLocator::IsRegistered<Database::LocalDatabase>() ? ServiceLocator::Resolve<Database::LocalDatabase>() : nullptr;
    _presenter = std::make_unique<DirectBonusPackButtonPresenter>(view, local);
}

void DirectBonusPackButton::OnDestroy() {
    // Only the listeners go here; the presenter itself stays allocated, so presenter() still
    // returns it until the component is destroyed.
    if (_presenter) _presenter->Dispose();
}

}  // namespace Scripts::Windows
