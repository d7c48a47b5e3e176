/*
 * Keeps one line per starting rope, in the order they were created, so taking the last line away
 * matches taking the last rope away.
 */
#include "authoring/StartStateView.h"

#include "board/Line.h"
#include "board/LineViews.h"

namespace Scripts::Generator {

void StartStateView::Create(const Rope& rope) {
    engine::GameObject* go = linePrefab.Instantiate(container ? &container->transform() : nullptr);
    auto* line = go->GetComponent<engine::LineRenderer>();
    if (!line) line = go->AddComponent<engine::LineRenderer>();
    line->SetPositions({Vec3{rope.start, 0}, Vec3{rope.end, 0}});
    Extention::TileTexture(*line, Line::Multiplier);
    lines.emplace_back(line);
}

void StartStateView::Hide() {
    // Hidden lines stay in the list, so Clear and RemoveLast can still destroy them.
    for (auto& l : lines)
        if (l) l->gameObject()->SetActive(false);
}

void StartStateView::Clear() {
    for (auto& l : lines)
        if (l) engine::Destroy(l->gameObject());
    lines.clear();
}

void StartStateView::RemoveLast() {
    if (lines.empty()) return;
    // The entry is popped even when its line is already gone, which keeps the list in step with
    // the ropes.
    if (lines.back()) engine::Destroy(lines.back()->gameObject());
    lines.pop_back();
}

}  // namespace Scripts::Generator
