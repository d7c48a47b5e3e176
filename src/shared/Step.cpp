/*
 * Formats a rope move as text: the old rope's ends, then those of both new ropes.
 */
#include "shared/Step.h"

#include "engine/Format.h"

std::string Step::ToString() const {
    return engine::Format("old rope {0} {1} new rope 1 {2} {3}  new rope 2 {4} {5}", oldRope.start, oldRope.end,
                          newRope1.start, newRope1.end, newRope2.start, newRope2.end);
}
