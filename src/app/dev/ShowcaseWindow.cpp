#include "app/dev/ShowcaseWindow.h"

#include "engine/Animator.h"
#include "engine/BlurredImage.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/TweenShortcuts.h"

namespace app {

namespace {
// The look's window motion.
constexpr float OpenTime = 0.25f;
constexpr float CloseTime = 0.15f;
// The blur waits this long before the window shows, so the window is not in it.
constexpr float CaptureLead = 0.1f;
}  // namespace

void ShowcaseWindow::Start() {
    if (openAtStart) Open();
}

bool ShowcaseWindow::isOpen() const { return window && window->activeSelf(); }

void ShowcaseWindow::Open() {
    if (!window || isOpen() || _showing.Running()) return;
    if (reopen) reopen->SetActive(false);
    if (blur) blur->Capture();
    _showing = StartRoutine(ShowLater());
}

engine::Routine ShowcaseWindow::ShowLater() {
    co_await engine::Wait(CaptureLead);
    if (!window) co_return;
    window->SetActive(true);
    if (auto* g = group.get()) {
        g->alpha = 0;
        engine::Tweens::Fade(*g, 1, OpenTime * 0.8f).SetEase(engine::Ease::OutQuad);
    }
    if (auto* c = card.get()) {
        c->transform().SetLocalScale({0.85f, 0.85f, 1});
        engine::Tweens::Scale(c->transform(), 1.0f, OpenTime).SetEase(engine::Ease::OutBack);
    }
    if (auto* a = panel.get()) a->SetTrigger("Show");
}

void ShowcaseWindow::Close() {
    if (!isOpen()) return;
    if (auto* c = card.get()) engine::Tweens::Scale(c->transform(), 0.9f, CloseTime).SetEase(engine::Ease::InQuad);
    auto done = [w = window, b = blur, r = reopen] {
        if (w) w->SetActive(false);
        if (b) b->Release();
        if (r) r->SetActive(true);
    };
    if (auto* g = group.get()) engine::Tweens::Fade(*g, 0, CloseTime).OnComplete(done);
    else done();
}

void ShowcaseWindow::Recapture() {
    if (!blur || !isOpen()) return;
    blur->Release();
    blur->Capture();
}

}  // namespace app
