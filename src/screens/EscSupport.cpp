/*
 * Answers one Back press with at most one stage: whichever stage applies returns before the next
 * is asked, so the order of the checks is the rule itself. Update polls the key and hands over to
 * EscHandler, which can also be called directly. Quitting needs a second step, since the last
 * stage only opens the exit dialog, whose OK action flushes the preferences and quits.
 */
#include "screens/EscSupport.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "screens/DialogModal.h"
#include "screens/UIBlocker.h"
#include "screens/UIModal.h"
#include "screens/Window.h"

namespace {
void SaveAndQuit() {
    // The player data saves itself on every change; the preferences are flushed here.
    if (platform::PlayerPrefs::IsInstalled()) platform::PlayerPrefs::Save();
    platform::Application::Quit();
}
}  // namespace

void EscSupport::AddWindowToNonCloseable(UIWindow::WindowType type) { nonCloseable.push_back(type); }

bool EscSupport::RemoveNonCloseableWindow(UIWindow::WindowType type) {
    auto it = std::find(nonCloseable.begin(), nonCloseable.end(), type);
    if (it == nonCloseable.end()) return false;
    // Erases a single entry, so a type added twice stays non-closeable until it has been removed
    // twice.
    nonCloseable.erase(it);
    return true;
}

bool EscSupport::IsNonCloseable(UIWindow::WindowType type) const {
    return std::find(nonCloseable.begin(), nonCloseable.end(), type) != nonCloseable.end();
}

void EscSupport::Update() {
    if (engine::Input::GetBackKeyDown()) EscHandler();
}

void EscSupport::EscHandler() {
    using HaldenCore::UI::Blocker::UIBlocker;
    if (UIBlocker* blocker = UIBlocker::Instance(); blocker && blocker->IsLocked()) {
        engine::Debug::Log("Close ui blocker");
        blocker->OnCloseClick();
        return;
    }
    UIModal* modals = UIModal::Instance();
    if (modals && modals->IsModalOpened()) {
        modals->CloseOpened();
        return;
    }
    if (UIWindow* windows = UIWindow::Instance()) {
        // The result says whether a window was open, not whether it closed: a non-closeable one
        // still uses up the press and the exit dialog stays away.
        bool handled = windows->IsWindowAnyOpened([this](const UIWindow::WindowEntity& top) {
            if (IsNonCloseable(top.type)) {
                engine::Debug::Log("NonCloseable Window close it manually");
                return;
            }
            if (auto* w = top.entity ? top.entity->GetComponent<Window>() : nullptr)
                w->CloseWindow([] { engine::Debug::Log("Window was closed"); });
        });
        if (handled) return;
    }
    if (Game.root && Game.root->activeInHierarchy()) {
        if (auto* toMenu = Game.toMenuButton.get()) toMenu->Click();
        return;
    }
    if (DialogModal* dialog = modals ? modals->dialogModal.get() : nullptr)
        dialog->OpenModal(&SaveAndQuit, nullptr, ExitKey);
}
