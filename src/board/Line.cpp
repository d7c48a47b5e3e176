/*
 * Dresses a rope when it is enabled and sets its texture repeat; only field ropes listen for later
 * skin changes.
 */
#include "board/Line.h"

#include "board/LineViews.h"
#include "economy/SkinSystem.h"
#include "engine/GameObject.h"
#include "shared/Variables.h"

void Line::OnEnable() {
    if (!isTemplate) {
        auto* line = gameObject()->GetComponent<engine::LineRenderer>();
        // Without a skin system or a material for the skin, the rope keeps the material it has.
        if (SkinSystem* skins = SkinSystem::Instance(); skins && line)
            if (auto material = skins->GetRopeSkinById()) line->material = material;
        _subscriptions.Listen(Variables::E_SetRopeSkin, this, &Line::SetSkin);
    }
    Tile();
}

void Line::OnDisable() { _subscriptions.StopAll(); }

void Line::SetSkin(MessageParams& args) {
    if (auto* line = gameObject()->GetComponent<engine::LineRenderer>()) line->material = Arg<engine::MaterialPtr>(args, 0);
    Tile();
}

// The repeat comes from the rope's present ends, so call this again after they move.
void Line::Tile() {
    if (auto* line = gameObject()->GetComponent<engine::LineRenderer>()) Extention::TileTexture(*line, multiplier());
}
