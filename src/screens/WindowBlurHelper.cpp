#include "screens/WindowBlurHelper.h"

#include <exception>
#include <utility>

#include "engine/BlurredImage.h"
#include "engine/Canvas.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "screens/UIWindow.h"
#include "shared/Variables.h"

void WindowBlurHelper::OnEnable() {
    _subscriptions.Listen<events::UpdateAmount>(this, &WindowBlurHelper::OnUpdateAmount);
}

void WindowBlurHelper::OnDisable() { _subscriptions.StopAll(); }

void WindowBlurHelper::OnUpdateAmount(const events::UpdateAmount&) {
    try {
        if (auto* image = engine::FindObjectOfType<engine::BlurredImage>()) {
            image->Release();
            UIWindow::CaptureWithoutBackBlock(*image);
        }
    } catch (const std::exception&) {
    }
}
