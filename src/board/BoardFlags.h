#pragma once
// Board flags shared by grab, undo and hints: the hint mode with the move it
// expects, and the wobble that holds the back-step.
#include "puzzle/Rope.h"
#include "shared/Types.h"

struct BoardFlags {
    // The hint mode: undo and restart are refused, and only the expected move is accepted.
    static inline bool isHintActive = false;
    static inline Vec2 mustBePoint;
    static inline Rope mustBeRope1;
    static inline Rope mustBeRope2;
    // A rope wobble runs: the step-list back-step waits.
    static inline bool moonwalkerBlocker = false;

    // The two halves are the hint's expected ropes, in either order (each in its own direction).
    static bool IsPresettedRopes(const Rope& rope1, const Rope& rope2);
};
