#pragma once
// The wobble of a rope that lands or springs back: it swings through a point
// with shrinking swings, drawn as a smooth curve, then lies straight again.
#include <cstdint>
#include <functional>
#include <set>

#include "engine/Component.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shared/Types.h"

class ILineAnimator {
public:
    virtual ~ILineAnimator() = default;
    // waves: swings + 1; 0 chooses it from the distance of point from the rope's middle.
    virtual void RopeReleaseAnimationStart(engine::LineRenderer* rope, Vec2 point, int waves,
                                           std::function<void()> endAction) = 0;
};

class RopeRelise : public engine::Component, public ILineAnimator {
public:
    Vec2 startPoint;
    Vec2 endPoint;
    Vec2 middlePoint;

    // The wobbles go first: they count themselves out of _wobbling.
    ~RopeRelise() override { StopAllRoutines(); }

    static constexpr float PathRatios[7] = {0.3f, 0.5f, 0.8f, 1.6f, 3.0f, 5.0f, 10.0f};
    static constexpr float SegmentSize = 0.05f;

    void RopeReleaseAnimationStart(engine::LineRenderer* rope, Vec2 point, int waves,
                                   std::function<void()> endAction) override;
    // n = distance rounded up; n when even, n + 1 when odd.
    static int SetWaveCounter(Vec2 middle, Vec2 point);
    // Some rope still wobbles (and so cannot be grabbed). Unlike the back-step
    // blocker, this is false again when a wobbling rope was taken off the field.
    bool IsAnimating() const { return !_wobbling.empty(); }
    // This rope wobbles now; its collider comes back on when it lies still.
    bool IsAnimating(const engine::LineRenderer& rope) const { return _wobbling.count(rope.instanceId()) > 0; }

private:
    std::multiset<std::uint64_t> _wobbling;  // by instance id: a rope may wobble again before it is still
    engine::Routine Wobble(engine::Handle<engine::LineRenderer> rope, Vec3 extremum, int waves,
                           std::function<void()> endAction);
};
