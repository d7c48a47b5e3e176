#include "screens/AdvertOffline.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "platform/ContrastSetting.h"
#include "platform/NetworkReachability.h"

bool AdvertOffline::Online() const { return online ? online() : platform::NetworkReachability::IsReachable(); }

void AdvertOffline::OnEnable() { Show(!Online()); }

void AdvertOffline::OnDisable() {
    // Built again as it was, so nothing dimmed stays behind a closed screen.
    Show(false);
}

void AdvertOffline::Update() {
    const bool offline = !Online();
    if (offline == _offline) return;
    Show(offline);
    engine::Engine::Current().RequestFrame();
}

void AdvertOffline::Show(bool offline) {
    _offline = offline;
    for (const auto& handle : dimmed) {
        engine::GameObject* go = handle.get();
        if (!go) continue;
        auto* group = go->GetComponent<engine::CanvasGroup>();
        if (!group) group = go->AddComponent<engine::CanvasGroup>();
        group->alpha = !offline ? 1.0f : platform::ContrastSetting::IsOn() ? HighContrastDimmedAlpha : DimmedAlpha;
        group->interactable = !offline;
    }
    for (const auto& handle : hidden)
        if (engine::GameObject* go = handle.get(); go && go->activeSelf() == offline) go->SetActive(!offline);
    if (engine::GameObject* l = line.get(); l && l->activeSelf() != offline) l->SetActive(offline);
}
