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
    _subscriptions.Listen(Variables::E_UpdateAmount, this, &WindowBlurHelper::OnUpdateAmount);
}

void WindowBlurHelper::OnDisable() { _subscriptions.StopAll(); }

void WindowBlurHelper::OnUpdateAmount(MessageParams&) {
    // The back block is under the window, not part of the screen behind it:
    // a picture taken with it would dim the screen twice.
    engine::CanvasGroup* dim = nullptr;
    float alpha = 0;
    if (UIWindow* windows = UIWindow::Instance(); windows && windows->backBlock)
        if ((dim = windows->backBlock->GetComponent<engine::CanvasGroup>())) alpha = std::exchange(dim->alpha, 0.0f);
    try {
        if (auto* image = engine::FindObjectOfType<engine::BlurredImage>()) {
            image->Release();
            image->Capture();
        }
    } catch (const std::exception&) {
    }
    if (dim) dim->alpha = alpha;
}
