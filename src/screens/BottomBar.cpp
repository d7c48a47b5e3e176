/*
 * Turns presses on the bar's buttons into window openings. Start connects the buttons that are set
 * and OnDestroy disconnects them again. Settings, lootbox, furnace and shop first ask Registered,
 * which raises windowMissing when the window cannot be opened.
 */
#include "screens/BottomBar.h"

#include <exception>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "screens/PackInfo.h"
#include "screens/Utilities.h"

namespace {
using Press = void (BottomBar::*)();
// Connecting and disconnecting name the same constants, so each listener is taken off with exactly
// the pair it was added with.
constexpr Press Play = &BottomBar::PlayOnclick;
constexpr Press Settings = &BottomBar::OpenSettings;
constexpr Press Lootbox = &BottomBar::OpenLootboxWithInternet;
constexpr Press Furnace = &BottomBar::OpenFurnace;
constexpr Press Shop = &BottomBar::OpenShop;
}  // namespace

void BottomBar::Start() {
    if (auto* b = playBtn.get()) b->onClick.Connect(this, Play);
    if (auto* b = settingsBtn.get()) b->onClick.Connect(this, Settings);
    if (auto* b = lootboxBtn.get()) b->onClick.Connect(this, Lootbox);
    if (auto* b = furnaceBtn.get()) b->onClick.Connect(this, Furnace);
    if (auto* b = shopBtn.get()) b->onClick.Connect(this, Shop);
}

void BottomBar::OnDestroy() {
    if (auto* b = playBtn.get()) b->onClick.Disconnect(this, Play);
    if (auto* b = settingsBtn.get()) b->onClick.Disconnect(this, Settings);
    if (auto* b = lootboxBtn.get()) b->onClick.Disconnect(this, Lootbox);
    if (auto* b = furnaceBtn.get()) b->onClick.Disconnect(this, Furnace);
    if (auto* b = shopBtn.get()) b->onClick.Disconnect(this, Shop);
}

// Having no UIWindow instance counts as a missing window too, so windowMissing is raised in both
// cases.
bool BottomBar::Registered(UIWindow::WindowType type) {
    UIWindow* windows = UIWindow::Instance();
    if (windows && windows->HasWindow(type)) return true;
    windowMissing(type);
    return false;
}

// Registration is checked before connectivity, so a missing window is reported even when offline.
// A failed connectivity check returns without a signal.
void BottomBar::OpenWindow(UIWindow::WindowType type, bool withInternet) {
    if (!Registered(type)) return;
    if (withInternet && !Scripts::Tools::Utilities::SimpleHasConnection()) return;
    // No null check is needed here, because Registered returns true only when there is an
    // instance.
    UIWindow* windows = UIWindow::Instance();
    try {
        windows->OpenWindow(type, false);
    } catch (const std::exception&) {
        engine::Debug::Log("smth wrong (maybe no blur script)");
        // This second attempt is outside the try block, so an exception from it reaches the
        // caller.
        windows->OpenWindow(type);
    }
}

// Has no fallback, so an exception from opening the shop reaches the caller.
void BottomBar::OpenShop() {
    if (!Registered(UIWindow::WindowType::Shop)) return;
    UIWindow::Instance()->OpenWindow(UIWindow::WindowType::Shop, false);
}

void BottomBar::PlayOnclick() {
    if (UIWindow* windows = UIWindow::Instance())
        windows->OpenWindow(UIWindow::WindowType::PackSelector, PackInfo(PackInfo::PackType::Base, 0, "1"), false, true);
}

void BottomBar::OpenSettings() { OpenWindow(UIWindow::WindowType::Settings, false); }
void BottomBar::OpenFurnace() { OpenWindow(UIWindow::WindowType::Furnace, false); }

void BottomBar::OpenLootboxWithInternet() {
    engine::Debug::Log("Opened");
    OpenWindow(UIWindow::WindowType::Lootbox, false);
}

void BottomBar::OpenFurnaceWithInternet() { OpenWindow(UIWindow::WindowType::Furnace, true); }
