/*
 * Gathers two different points into a rope and signals it to the listeners. By the time they run
 * the container is empty again, ready for the next rope.
 */
#include "authoring/RopeContainer.h"

#include <stdexcept>

#include "engine/Debug.h"

namespace Scripts::Generator {

void RopeContainer::Add(Vec2 point) {
    ValueVec2& start = points[0];
    ValueVec2& end = points[1];
    if (start.IsEmpty()) {
        start.value = point;
        return;
    }
    if (!end.IsEmpty()) {
        engine::Debug::LogError("why u r here");
        return;
    }
    // The start stays set after this, so a click on another peg can still finish the rope.
    if (point == start.value) {
        engine::Debug::LogError("Cant add same points as one rope");
        return;
    }
    end.value = point;
    // GetRope builds the rope and resets the container before the signal fires, so a listener
    // already sees it empty.
    OnContainerIsFull(GetRope());
}

Rope RopeContainer::GetRope() {
    if (!IsFullDataFilled()) throw std::logic_error("Cant add empty rope");
    Rope rope(points[0].value, points[1].value);
    Reset();
    return rope;
}

void RopeContainer::Back() {
    if (!points[1].IsEmpty()) {
        points[1].Clear();
    } else if (!points[0].IsEmpty()) {
        points[0].Clear();
    } else {
        engine::Debug::LogError("Nothing to back");
    }
}

void RopeContainer::Reset() {
    points[0].Clear();
    points[1].Clear();
}

}  // namespace Scripts::Generator
