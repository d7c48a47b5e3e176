/*
 * Holds the last peg and two flags about the held rope behind an interface, so grab handlers can
 * share one state without knowing the class that stores it. The three values are independent:
 * setting one leaves the others alone, and callers must update each that changes.
 */
#pragma once
// The held-rope state shared by all grab handlers of one field.
#include "engine/Object.h"

class Point;

class ILineMovementState {
public:
    // Virtual, so an object can be deleted through the interface.
    virtual ~ILineMovementState() = default;
    virtual Point* LastPoint() const = 0;
    virtual void SetLastPoint(Point* p) = 0;
    virtual bool IsRopePressed() const = 0;
    virtual void SetIsRopePressed(bool v) = 0;
    virtual bool IsMovingWithRopes() const = 0;
    virtual void SetIsMovingWithRopes(bool v) = 0;
};

class MovementData : public ILineMovementState {
public:
    Point* LastPoint() const override;
    void SetLastPoint(Point* p) override;
    bool IsRopePressed() const override { return _isPressed; }
    void SetIsRopePressed(bool v) override { _isPressed = v; }
    bool IsMovingWithRopes() const override { return _isMovingWithRopes; }
    void SetIsMovingWithRopes(bool v) override { _isMovingWithRopes = v; }

private:
    engine::Handle<Point> _lastPoint;
    bool _isPressed = false;
    bool _isMovingWithRopes = false;
};
