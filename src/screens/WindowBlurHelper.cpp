#include "screens/WindowBlurHelper.h"

#include <exception>

#include "engine/BlurredImage.h"
#include "engine/Find.h"
#include "shared/Variables.h"

void WindowBlurHelper::OnEnable() {
    _subscriptions.Listen(Variables::E_UpdateAmount, this, &WindowBlurHelper::OnUpdateAmount);
}

void WindowBlurHelper::OnDisable() { _subscriptions.StopAll(); }

void WindowBlurHelper::OnUpdateAmount(MessageParams&) {
    try {
        if (auto* image = engine::FindObjectOfType<engine::BlurredImage>()) {
            image->Release();
            image->Capture();
        }
    } catch (const std::exception&) {
    }
}
