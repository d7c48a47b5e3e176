#include "screens/UIMenu.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "screens/TopBar.h"
#include "screens/UIWindow.h"
#include "shared/Variables.h"

namespace {
void Show(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (auto* go = part.get()) go->SetActive(shown);
}
}  // namespace

void UIMenu::Start() {
    // The logo and the rabbit go on where they stopped after a level.
    for (const auto* part : {&logo, &bunny})
        if (auto* go = part->get())
            if (auto* animator = go->GetComponent<engine::Animator>()) animator->keepAnimatorStateOnDisable = true;
}

void UIMenu::OnEnable() {
    _subscriptions.Listen<events::MenuUiSetActive>(this, &UIMenu::BottomBarSetActive);
    if (auto* go = logo.get())
        if (auto* animator = go->GetComponent<engine::Animator>()) _subscriptions.Connect(animator->eventRaised, this, &UIMenu::OnLogoEvent);
}

void UIMenu::OnDisable() { _subscriptions.StopAll(); }

void UIMenu::OnLogoEvent(const engine::AnimationEvent& e) {
    if (e.name == LogoFinishedEvent) logoFinished();
}

void UIMenu::StartGame() { events::Publish(events::MenuUiSetActive{false}); }

void UIMenu::BottomBarSetActive(const events::MenuUiSetActive& e) {
    const bool menu = e.menu;
    Show(_bottomBar, menu);
    Show(logo, menu);
    Show(bunny, menu);
    if (auto* bar = _topBar.get()) bar->gameObject()->SetActive(menu);
    for (const auto& part : menuParts) Show(part, menu);
    Show(gameplayback, !menu);
    if (!e.window) return;
    UIWindow* windows = UIWindow::Instance();
    if (!windows) return;
    switch (*e.window) {
        case events::MenuUiSetActive::PackSelector: windows->OpenWindow(UIWindow::WindowType::PackSelector, false); break;
        case events::MenuUiSetActive::LevelSelector: windows->OpenWindow(UIWindow::WindowType::LevelSelector, false); break;
        case events::MenuUiSetActive::RabbitShop: windows->OpenWindow(UIWindow::WindowType::RabbitShop, false); break;
        default: break;
    }
}
