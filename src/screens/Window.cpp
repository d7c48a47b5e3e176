#include "frame/Events.h"
#include "screens/Window.h"

#include <exception>

#include "engine/BlurredImage.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "frame/EventManager.h"
#include "shared/Variables.h"

namespace {
using CloseMethod = void (Window::*)();
constexpr CloseMethod VirtualClose = &Window::CloseWindow;
}  // namespace

void Window::Open() {
    // Over whatever window is open already (a prize shown over the lootbox).
    if (!gameObject()->activeSelf()) transform().SetAsLastSibling();
    gameObject()->SetActive(true);
}

void Window::CloseWindow() {
    gameObject()->SetActive(false);
    events::Publish<events::UnblockWindow>();
}

void Window::CloseWindow(const std::function<void()>& action) {
    CloseWindow();
    if (action) action();
}

void Window::OnEnable() {
    if (auto* b = closeButton.get()) b->onClick.Connect(this, VirtualClose);
}

void Window::OnDisable() {
    if (auto* b = closeButton.get()) b->onClick.Disconnect(this, VirtualClose);
    // A picture that was never taken, or is gone already, lets go quietly.
    try {
        if (auto* image = blur.get()) image->Release();
    } catch (const std::exception&) {
    }
}
