/*
 * Measures and places the children of rows, columns and grids. ArrangeChildren gathers the
 * participating children, works out positions inside the padded rectangle with y downwards, and
 * hands each one to Place, which turns them into anchors and offsets. PreferredSize does matching
 * sums without moving anything, so that an outer group can measure a nested one. Both start from
 * LayoutChildren, which keeps measuring and placing in agreement about who takes part.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {
// 0, 0.5 or 1 along x and y (y from the top) for an alignment.
Vec2 AlignFactors(TextAlign a) {
    // Relies on TextAlign listing its values row by row, three to a row: value 5 gives x = 1 and y
    // = 0.5.
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) / 2.0f, static_cast<float>(i / 3) / 2.0f};
}
}  // namespace

void LayoutController::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutController::OnDisable() { LayoutRebuilder::Unregister(this); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        GameObject* go = t->gameObject();
        // Objects queued for destruction are left out at once, so they leave no gap while they
        // wait.
        if (!go->activeSelf() || go->destroyQueued() || !t->rect()) continue;
        if (auto* e = go->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(t->rect());
    }
    return out;
}

Rect LayoutGroup::Inner() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    Vec2 size = rt ? rt->size() : Vec2{};
    // Width or height turns negative when the padding is larger than the rectangle.
    return {padding.left, padding.top, size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vec2 size) const {
    // With both anchors on the parent's upper-left corner, sizeDelta is the size itself. The
    // offset then leads to the pivot, whose y counts from the bottom: x 10, y 20, size 100 by 40
    // and a centred pivot give (60, -40).
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {x + child.pivot.x * size.x, -(y + (1 - child.pivot.y) * size.y)};
}

// Adds sizes along the main axis and takes the largest across it. A column of heights 30 and 50
// with spacing 10 and padding 5 above and below needs 100.
Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    float main = 0, cross = 0;
    auto kids = LayoutChildren();
    for (RectTransform* c : kids) {
        Vec2 own = c->size();
        Vec2 p = childControlWidth || childControlHeight ? LayoutRebuilder::PreferredSize(*c) : own;
        float w = childControlWidth ? p.x : own.x, h = childControlHeight ? p.y : own.y;
        main += _vertical ? h : w;
        cross = std::max(cross, _vertical ? w : h);
    }
    if (!kids.empty()) main += spacing * static_cast<float>(kids.size() - 1);
    Vec2 size = _vertical ? Vec2{cross, main} : Vec2{main, cross};
    return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    Rect inner = Inner();
    Vec2 align = AlignFactors(childAlignment);
    const bool controlMain = _vertical ? childControlHeight : childControlWidth;
    const bool controlCross = _vertical ? childControlWidth : childControlHeight;
    const bool expandMain = _vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = _vertical ? childForceExpandWidth : childForceExpandHeight;
    const float available = _vertical ? inner.height : inner.width;
    const float crossAvailable = _vertical ? inner.width : inner.height;
    const float alignMain = _vertical ? align.y : align.x;
    const float alignCross = _vertical ? align.x : align.y;

    std::vector<float> mainSizes, crossSizes;
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (RectTransform* c : kids) {
        Vec2 own = c->size();
        Vec2 pref = controlMain || controlCross ? LayoutRebuilder::PreferredSize(*c) : own;
        float m = _vertical ? (controlMain ? pref.y : own.y) : (controlMain ? pref.x : own.x);
        float x = _vertical ? (controlCross ? pref.x : own.x) : (controlCross ? pref.y : own.y);
        // Stretching across works only when the group also controls that size; otherwise the child
        // keeps its own.
        if (controlCross && expandCross) x = crossAvailable;
        mainSizes.push_back(m);
        crossSizes.push_back(x);
        total += m;
    }
    // Slots: each child's share of the main axis.
    std::vector<float> slots = mainSizes;
    // Room 300, sizes 100 and 80, spacing 20: spare is 100. Expanding makes the slots 150 and 130;
    // without it, centred children start at 50. A negative spare shrinks nothing: the children
    // start at 0 and run past the end.
    float spare = available - total;
    float start = 0;
    if (expandMain && spare > 0) {
        for (float& s : slots) s += spare / static_cast<float>(slots.size());
    } else {
        start = std::max(0.0f, spare) * alignMain;
    }
    float at = start;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // A controlled child fills its slot, while another keeps its size and is aligned within
        // it: 100 in a slot of 150, centred, begins 25 in.
        float m = controlMain ? slots[i] : mainSizes[i];
        float inSlot = (slots[i] - m) * alignMain;
        float crossAt = (crossAvailable - crossSizes[i]) * alignCross;
        if (_vertical) Place(*kids[i], inner.x + crossAt, inner.y + at + inSlot, {crossSizes[i], m});
        else Place(*kids[i], inner.x + at + inSlot, inner.y + crossAt, {m, crossSizes[i]});
        at += slots[i] + spacing;
    }
}

int GridLayoutGroup::Columns() const {
    int n = static_cast<int>(LayoutChildren().size());
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            int rows = std::max(1, constraintCount);
            // Rounds up, so 7 children in 3 rows take 3 columns. The result is at least 1 even
            // without children, because callers divide by it.
            return std::max(1, (n + rows - 1) / rows);
        }
        case Constraint::Flexible: break;
    }
    float width = Inner().width;
    // The last column needs no spacing after it, hence the one added to the width: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps a rounding error from
    // losing a column that fits exactly. Cell width plus spacing must be above 0.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int cols = Columns();
    // Fewer children than columns make a narrower block; with none, one column's width is still
    // counted but no rows.
    int usedCols = std::min(cols, std::max(n, 1));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    float w = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(std::max(0, usedCols - 1)) * spacing.x;
    float h = static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    if (constraint == Constraint::Flexible) w = Inner().width;  // as wide as it is: columns follow from that
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::ArrangeChildren() {
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    int n = static_cast<int>(kids.size());
    int cols = Columns();
    int usedCols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    Rect inner = Inner();
    Vec2 block{static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x,
               static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    Vec2 align = AlignFactors(childAlignment);
    // The block is aligned as a whole, so a part-filled last row still starts at the left column.
    // In 3 columns, child 4 (from 0) lands in column 1, row 1.
    float x0 = inner.x + (inner.width - block.x) * align.x;
    float y0 = inner.y + (inner.height - block.y) * align.y;
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Place(*kids[static_cast<std::size_t>(i)], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
              y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace engine
