#include "screens/MenuRabbit.h"

#include "engine/Animator.h"

namespace app {

void MenuRabbit::OnPointerClick(const engine::PointerEventData&) {
    if (auto* a = animator.get()) a->SetTrigger(HopTrigger);
}

void MenuRabbit::OnEnable() {
    if (_shownBefore)
        if (auto* a = animator.get()) a->SetTrigger(WaveTrigger);
    _shownBefore = true;
}

}  // namespace app
