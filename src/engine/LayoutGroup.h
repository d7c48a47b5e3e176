#pragma once
// Layout groups place the active children of their object: in a row, in a
// column or in a grid, inside the padding, with spacing between them. They run
// in the layout pass before every frame is drawn (LayoutRebuilder), so a child
// switched on or off is placed in that same frame. Inactive children and those
// whose LayoutElement says ignoreLayout take no place.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// What a child tells the groups about itself (optional).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;   // < 0: unset
    float preferredHeight = -1;
    float minWidth = -1;         // the preferred size is never less (< 0: unset)
    float minHeight = -1;
};

// Base of the layout pass's participants; they register while enabled.
class LayoutController : public Component {
public:
    // Bottom-up step: set own size (content-size fitters).
    virtual void SetOwnSize() {}
    // Top-down step: place the children (layout groups).
    virtual void ArrangeChildren() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class LayoutGroup : public LayoutController {
public:
    RectOffset padding;
    TextAlign childAlignment = TextAlign::UpperLeft;  // where the block of children sits

    // Width and height the active children need, padding included.
    virtual Vec2 PreferredSize() const = 0;

protected:
    // The children that take part, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at (x, y) from the own rectangle's top-left
    // corner (y downwards), at the given size.
    void Place(RectTransform& child, float x, float y, Vec2 size) const;
    Rect Inner() const;  // own rectangle minus the padding, top-left based (y down)
};

// Children one after another: along x (horizontal) or downwards (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Controlled: the group sets that size of each child (its preferred size,
    // or the full cross size when force-expanded). Force-expand: spare room on
    // the main axis is shared out equally between the children.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    Vec2 PreferredSize() const override;
    void ArrangeChildren() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;  // Flexible: as many columns as fit
    int constraintCount = 2;

    int Columns() const;
    Vec2 PreferredSize() const override;
    void ArrangeChildren() override;
};

}  // namespace engine
