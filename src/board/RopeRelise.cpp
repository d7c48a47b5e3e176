#include "board/RopeRelise.h"

#include <cmath>

#include "board/BoardFlags.h"
#include "board/LineSmoother.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"

namespace {
void SetColliderEnabled(engine::LineRenderer& rope, bool on) {
    if (auto* c = rope.gameObject()->GetComponent<engine::PolygonCollider2D>()) c->SetEnabled(on);
}
}  // namespace

// A distance of 1.2 gives 2, and 2.3 gives 4. An even count makes Wobble() begin with a mirrored
// swing, which sets `previous` before the next swing reads it.
int RopeRelise::SetWaveCounter(Vec2 middle, Vec2 point) {
    int n = static_cast<int>(std::ceil(Vec2::Distance(middle, point)));
    return n % 2 == 0 ? n : n + 1;
}

void RopeRelise::RopeReleaseAnimationStart(engine::LineRenderer* rope, Vec2 point, int waves,
                                           std::function<void()> endAction) {
    if (!rope) return;
    SetColliderEnabled(*rope, false);
    StartRoutine(Wobble(rope, Vec3{point.x, point.y, 0}, waves, std::move(endAction)));
}

engine::Routine RopeRelise::Wobble(engine::Handle<engine::LineRenderer> rope, Vec3 e, int waves,
                                   std::function<void()> endAction) {
    if (!rope) co_return;
    // Counted while the frame lives, however the routine ends.
    struct Running {
        std::multiset<std::uint64_t>& wobbling;
        std::multiset<std::uint64_t>::iterator at;
        Running(std::multiset<std::uint64_t>& w, std::uint64_t id) : wobbling(w), at(w.insert(id)) {}
        ~Running() { wobbling.erase(at); }
    } running(_wobbling, rope->instanceId());
    Vec3 s = rope->GetPosition(0);
    Vec3 t = rope->GetPosition(rope->positionCount() - 1);
    Vec3 m = (s + t) / 2;
    startPoint = s.xy();
    endPoint = t.xy();
    middlePoint = m.xy();
    Vec3 previous{0, 0, 0};
    int counter = waves != 0 ? waves : SetWaveCounter(m.xy(), e.xy()) + 4;

    for (;;) {
        if (counter <= 1) {
            BoardFlags::moonwalkerBlocker = false;
            SetColliderEnabled(*rope, true);
            rope->SetPositions({s, t});
            if (endAction) endAction();
            co_return;
        }
        BoardFlags::moonwalkerBlocker = true;
        Vec3 from = e;
        Vec3 to;
        if (counter % 2 == 0) {
            to = m * 2 - e;
            previous = e;
            e = to;
        } else {
            to = (m + previous) / 2;
            e = to;
        }
        --counter;
        for (float lambda : PathRatios) {
            Vec3 p = (from + to * lambda) / (lambda + 1);
            rope->SetPositions(LineSmoother::SmoothLine({s, p, t}, SegmentSize));
            co_await engine::EndOfFrame();
            if (!rope) co_return;  // destroyed meanwhile: stop, leaving the blocker as it is
        }
    }
}
