#include "app/SoundLayer.h"

#include <initializer_list>

#include "board/Delimeter.h"
#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TraceSystem.h"
#include "board/WCompleted.h"
#include "economy/Cake.h"
#include "economy/WReward.h"
#include "engine/Button.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "screens/AudioActions.h"
#include "screens/UIWindow.h"
#include "screens/Window.h"
#include "screens/WindowLayer.h"

namespace app {

namespace {

std::vector<engine::Handle<engine::Button>> ButtonsUnder(engine::GameObject* root) {
    std::vector<engine::Handle<engine::Button>> found;
    if (!root) return found;
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true)) found.emplace_back(b);
    return found;
}

}  // namespace

AudioActions* BuildSoundLayer(const WindowLayer& layer, std::initializer_list<engine::GameObject*> screens) {
    if (auto* existing = engine::FindObjectOfType<AudioActions>()) return existing;
    engine::GameObject* go = engine::GameObject::Create("AudioActions");
    engine::DontDestroyOnLoad(go);
    auto* audio = go->AddComponent<AudioActions>();

    audio->hooks = {
        {&Delimeter::RopeReleasedAudio, &AudioActions::PlayBandBounce},
        {&TraceSystem::BackStepDoneAudio, &AudioActions::PlayBandBounce},
        {&TraceSystem::AllBackStepDoneAudio, &AudioActions::PlayBandBounce},
        {&Delimeter::DotPlacedAudio, &AudioActions::PlayDotPlaced},
        {&HintSystem::hintStarted, &AudioActions::PlayHintBell},
        {&RopeField::levelEnd, &AudioActions::PlayLevelCompletedLater},
        {&Cake::CakePartAdded, &AudioActions::PlayCakePartAdded},
        {&Cake::LastCakePartAdded, &AudioActions::PlayCakeLastPartAdded},
        {&WReward::RewardTaken, &AudioActions::PlayRewardTaken},
        {&WCompleted::LastPackLevelEnd, &AudioActions::OnLastPackLevelEnd},
        {&WCompleted::WindowClosed, &AudioActions::OnLevelWindowClosed},
    };

    // The layer's own handle: inside a builder's scope the manager has not woken, so Instance() is still empty.
    if (UIWindow* windows = layer.windows.get()) {
        AudioActions::ButtonSoundPack pack{"windows", {}};
        for (const UIWindow::WindowEntity& entry : windows->windows) {
            engine::GameObject* root = entry.entity.get();
            if (!root) continue;
            if (auto* window = root->GetComponent<Window>(); window && window->closeButton) audio->closeButtons.push_back(window->closeButton);
            for (auto& b : ButtonsUnder(root)) pack.buttons.push_back(b);
            if (entry.type == UIWindow::WindowType::Furnace) audio->furnaceWindow = root;
        }
        audio->buttonPacks.push_back(std::move(pack));
    }
    for (engine::GameObject* screen : screens)
        if (screen) audio->buttonPacks.push_back({screen->name(), ButtonsUnder(screen)});
    return audio;
}

}  // namespace app
