#include "board/Line.h"

#include "board/LineViews.h"
#include "economy/SkinSystem.h"
#include "engine/GameObject.h"
#include "shared/Variables.h"

void Line::OnEnable() {
    if (!isTemplate) {
        auto* line = gameObject()->GetComponent<engine::LineRenderer>();
        if (SkinSystem* skins = SkinSystem::Instance(); skins && line)
            if (auto material = skins->GetRopeSkinById()) line->material = material;
        _subscriptions.Listen<events::SetRopeSkin>(this, &Line::SetSkin);
    }
    Tile();
}

void Line::OnDisable() { _subscriptions.StopAll(); }

void Line::SetSkin(const events::SetRopeSkin& e) {
    if (auto* line = gameObject()->GetComponent<engine::LineRenderer>()) line->material = e.material;
    Tile();
}

// The repeat comes from the rope's present ends, so call this again after they move.
void Line::Tile() {
    if (auto* line = gameObject()->GetComponent<engine::LineRenderer>()) Extention::TileTexture(*line, multiplier());
}
