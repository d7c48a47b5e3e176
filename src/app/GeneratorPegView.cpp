/*
 * Chooses the peg's sprite and sorting order anew on each LateUpdate, so nothing has to tell the
 * peg when a rope is laid or taken away.
 */
#include "app/GeneratorPegView.h"

#include "engine/GameObject.h"

namespace app {

bool GeneratorPegView::InUse() const {
    if (!point) return false;
    if (point->isBlocked) return true;
    // A blocked peg counts in either mode; laid ropes and the pending start matter only during the
    // layout.
    if (!registrator || !registrator->IsLayingOut()) return false;
    Vec2 c = point->Coordinates();
    const auto& container = registrator->ropeContainer();
    // IsEmpty is tested first, so the start's value is compared only when there is one.
    if (!container.start().IsEmpty() && container.start().value == c) return true;
    const auto& laid = registrator->generatorMapData().defaultState;
    for (int i = 0; i < laid.Count(); ++i)
        if (laid.Starts()[i] == c || laid.Ends()[i] == c) return true;
    return false;
}

void GeneratorPegView::LateUpdate() {
    auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sr) return;
    bool inUse = InUse();
    sr->sprite = inUse ? used : free;
    // Pegs in use sit above the ropes, as on the game's board.
    sr->sortingOrder = inUse ? 3 : 0;
}

}  // namespace app
