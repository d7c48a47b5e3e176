/*
 * Shows progress towards the next cake piece by swapping the sprites of a row of dots. Activate
 * lights the finished dots at once and starts a routine that, after a delay, hands the newest dot
 * to the animated fill. The two routines are kept apart, so each can be stopped and restarted
 * alone; ReleaseTask stops both when the component is disabled.
 */
#include "board/CakeProgress.h"

#include <stdexcept>

#include "engine/Format.h"
#include "engine/RectTransform.h"

void CakeProgress::Relocate(PositionPresetType type) {
    const PositionPresetRecord* found = nullptr;
    for (const auto& p : positionPresets)
        if (p.type == type) {
            // The loop does not stop at the first match, so a second preset of the same type is
            // caught and throws too.
            if (found) throw std::runtime_error(engine::Format("cant find position preset record with type {0}", ToString(type)));
            found = &p;
        }
    if (!found) throw std::runtime_error(engine::Format("cant find position preset record with type {0}", ToString(type)));
    if (!container) return;
    if (auto* rt = container->GetComponent<engine::RectTransform>())
        rt->anchoredPosition = found->preset;
    else
        container->transform().SetLocalPosition({found->preset.x, found->preset.y, 0});
}

void CakeProgress::SetActive(bool value) {
    if (container) container->SetActive(value);
}

engine::SpritePtr CakeProgress::SpriteOf(DotStatus status) const {
    for (const auto& s : sprites)
        if (s.status == status) return s.sprite;
    // A status without a sprite record gives null, which leaves the dot without a sprite.
    return nullptr;
}

void CakeProgress::SetDot(int index, DotStatus status) {
    // Out-of-range indices are ignored, so a range may run past the dots that exist.
    if (index < 0 || index >= static_cast<int>(dots.size())) return;
    if (auto* dot = dots[static_cast<std::size_t>(index)].get()) dot->sprite = SpriteOf(status);
}

void CakeProgress::DisableAll() { StatusFromToInstant(0, static_cast<int>(dots.size()), DotStatus::Disabled); }

void CakeProgress::StatusFromToInstant(int from, int to, DotStatus status) {
    for (int i = from; i < to; ++i) SetDot(i, status);
}

void CakeProgress::Activate(int levelIndex, float doAfter) {
    const int every = CakeEveryLevel > 0 ? CakeEveryLevel : 1;
    // With 20 levels to a piece, level index 23 gives step 3: dots 0 to 2 light at once and dot 3
    // follows after doAfter plus FillStep. Index 20 gives step 0, so the row starts over with dot
    // 0.
    const int step = levelIndex % every;
    DisableAll();
    StatusFromToInstant(0, step, DotStatus::Enabled);
    StopRoutine(_addTask);
    if (isActiveAndEnabled()) _addTask = StartRoutine(AddLater(step, doAfter));
}

engine::Routine CakeProgress::AddLater(int step, float doAfter) {
    co_await engine::Wait(doAfter);
    StatusFromTo(step, step + 1, DotStatus::Enabled);
}

void CakeProgress::StatusFromTo(int from, int to, DotStatus status) {
    StopRoutine(_appearTask);
    if (isActiveAndEnabled()) _appearTask = StartRoutine(Fill(from, to, status));
}

engine::Routine CakeProgress::Fill(int from, int to, DotStatus status) {
    for (int i = from; i < to; ++i) {
        co_await engine::Wait(FillStep);
        SetDot(i, status);
    }
}

void CakeProgress::ReleaseTask() {
    StopRoutine(_addTask);
    StopRoutine(_appearTask);
}
