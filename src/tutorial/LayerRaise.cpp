/*
 * Gives an object its own sorting canvas to lift it, and disables that canvas to put it back.
 */
#include "tutorial/LayerRaise.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

void LayerRaise::Raise(engine::GameObject* go, int sortingOrder) {
    if (!go) return;
    auto* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = go->AddComponent<engine::Canvas>();
        // overrideSorting marks a canvas as a raised layer; Lower and IsRaised ignore canvases
        // without it.
        canvas->overrideSorting = true;
    }
    canvas->sortingOrder = sortingOrder;
    canvas->SetEnabled(true);
}

void LayerRaise::Lower(engine::GameObject* go) {
    if (!go) return;
    // The canvas is disabled, not removed, so the next Raise finds it and reuses it.
    if (auto* canvas = go->GetComponent<engine::Canvas>(); canvas && canvas->overrideSorting) canvas->SetEnabled(false);
}

bool LayerRaise::IsRaised(const engine::GameObject* go) {
    if (!go) return false;
    const auto* canvas = go->GetComponent<engine::Canvas>();
    return canvas && canvas->overrideSorting && canvas->enabled();
}
