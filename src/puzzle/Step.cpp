/*
 * Formats a placement as one line of text, the old rope first and its halves after it.
 */
#include "puzzle/Step.h"

std::string Step::ToString() const {
    return "old rope " + oldRope.start.ToString() + " " + oldRope.end.ToString() + " new rope 1 " +
           newRope1.start.ToString() + " " + newRope1.end.ToString() + "  new rope 2 " + newRope2.start.ToString() +
           " " + newRope2.end.ToString();
}
