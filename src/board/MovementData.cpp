/*
 * Keeps the last peg in a handle and gives it out as a plain pointer.
 */
#include "board/MovementData.h"

#include "board/Point.h"

Point* MovementData::LastPoint() const { return _lastPoint.get(); }
void MovementData::SetLastPoint(Point* p) { _lastPoint = p; }
