#include "screens/UIWindow.h"

UIWindow* UIWindow::Instance() { return s_instance.get(); }

void UIWindow::Awake() { s_instance = this; }

void UIWindow::OnDestroy() {
    if (s_instance.get() == this) s_instance.reset();
}

bool UIWindow::IsWindowAnyOpened() const {
    for (const auto& w : windows)
        if (w.entity && w.entity->activeSelf()) return true;
    return false;
}
