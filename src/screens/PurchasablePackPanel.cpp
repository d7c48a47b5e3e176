#include "screens/PurchasablePackPanel.h"

#include <stdexcept>

#include "database/BonusPacksData.h"
#include "database/LocalDatabase.h"
#include "database/SaveCommit.h"
#include "screens/InfoModal.h"
#include "screens/PackPanelConfigurator.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "shared/Bank.h"
#include "shared/Variables.h"

int PurchasablePackPanel::Price(const std::string& id) {
    const auto& prices = Scripts::Database::BonusPacksData::PackPrices();
    auto it = prices.find(id);
    if (it == prices.end()) throw std::runtime_error("No price for pack with id: " + id);
    return it->second;
}

bool PurchasablePackPanel::IsOpen() {
    auto* local = _database.LocalDatabase();
    // A missing database or record counts as closed, so the button stays on show.
    const auto* record = local ? local->ProgressContainer().GetByID(id) : nullptr;
    return record && record->isOpened;
}

void PurchasablePackPanel::UpdatePurchasableButton(const events::UpdateAmount&) { UpdatePurchasableButton(); }

void PurchasablePackPanel::UpdatePurchasableButton() {
    auto* button = packPurchaseButton.get();
    if (!button) return;
    const int price = Price(id);
    button->SetPrice(price);
    button->Show(!IsOpen());
    button->SetX(PackPanelConfigurator::GetPurchaseButtonPosition(backColor));
    auto* local = _database.LocalDatabase();
    // Without a database the balance counts as 0.
    const int cakes = local ? local->UserDataContainer().GetCurrencyValue(Bank::Currency::Cake) : 0;
    button->SetPurchasable(cakes >= price);
}

void PurchasablePackPanel::OnEnable() {
    PackPanel::OnEnable();
    _purchaseSubscriptions.Listen<events::UpdateAmount>(this, &PurchasablePackPanel::UpdatePurchasableButton);
    UpdatePurchasableButton();
    if (auto* button = packPurchaseButton.get()) {
        engine::Handle<PurchasablePackPanel> self(this);
        button->Subscribe([self] {
            if (self) self->Purchase();
        });
    }
}

void PurchasablePackPanel::OnDisable() {
    _purchaseSubscriptions.StopAll();
    PackPanel::OnDisable();
}

void PurchasablePackPanel::Purchase() {
    auto* local = _database.LocalDatabase();
    if (!local) return;
    const int price = Price(id);
    if (local->UserDataContainer().GetCurrencyValue(Bank::Currency::Cake) >= price) {
        // The pack and its price are saved as one (a pack that has a closed
        // record is not saved by opening it).
        Scripts::Database::SaveCommit commit("bonus pack bought");
        local->ProgressContainer().OpenPack(id, true);
        local->ProgressContainer().Save();
        local->UserDataContainer().AddCurrencyValue(Bank::Currency::Cake, -price);
        if (auto* button = packPurchaseButton.get()) button->Show(false);
        return;
    }
    UIWindow* windows = UIWindow::Instance();
    if (!windows) return;
    if (windows->HasWindow(UIWindow::WindowType::Furnace)) {
        windows->CloseWindow(UIWindow::WindowType::PackSelector, false);
        windows->OpenWindow(UIWindow::WindowType::Furnace, false);
        return;
    }
    // No furnace in this build yet: say so instead of leaving the tap unanswered.
    if (auto* modals = UIModal::Instance(); modals && modals->infoModal) modals->infoModal->OpenModal({}, "pack_furnaceSoon");
}
