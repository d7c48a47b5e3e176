#include "puzzle/FigureShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

#include "puzzle/BoardRules.h"
#include "puzzle/LevelSolver.h"

namespace LevelGen {

namespace {

// The defaulted comparison orders by x, then y, which lets a peg be a std::map key.
struct IPoint {
    int x;
    int y;
    auto operator<=>(const IPoint&) const = default;
};

// Rounds rather than truncates: 2.9999 must become peg 3, not 2.
IPoint ToPoint(Vec2 v) { return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))}; }

// The step from start to end in lowest terms: (0,0) to (4,2) gives (2,1). When both ends round to
// one peg the gcd is 0, the division is skipped and the result is (0,0).
std::pair<int, int> Direction(const Rope& r) {
    const IPoint a = ToPoint(r.start);
    const IPoint b = ToPoint(r.end);
    int dx = b.x - a.x;
    int dy = b.y - a.y;
    const int g = std::gcd(std::abs(dx), std::abs(dy));
    if (g > 0) {
        dx /= g;
        dy /= g;
    }
    return {dx, dy};
}

// Sorting the parts makes the key independent of rope order. The digits need no separator while
// every coordinate is a single digit, as on the field's 0 to 4.
std::string Key(const std::vector<Rope>& ropes) {
    std::vector<std::string> parts;
    for (const Rope& r : LevelSolver::Canonical(ropes)) {
        const IPoint a = ToPoint(r.start);
        const IPoint b = ToPoint(r.end);
        parts.push_back(std::to_string(a.x) + std::to_string(a.y) + std::to_string(b.x) + std::to_string(b.y));
    }
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (const auto& p : parts) key += p + ",";
    return key;
}

// The ropes leaving each peg, as whole-number steps to their other ends.
std::map<IPoint, std::vector<std::pair<int, int>>> Leaving(const std::vector<Rope>& ropes) {
    std::map<IPoint, std::vector<std::pair<int, int>>> out;
    for (const Rope& r : ropes) {
        const IPoint a = ToPoint(r.start);
        const IPoint b = ToPoint(r.end);
        out[a].emplace_back(b.x - a.x, b.y - a.y);
        out[b].emplace_back(a.x - b.x, a.y - b.y);
    }
    return out;
}

}  // namespace

// (0,0) to (4,2) passes as (2,1), but (0,0) to (3,1) cannot be reduced and fails.
bool FigureShape::HasPlainDirection(const Rope& rope) {
    const auto [dx, dy] = Direction(rope);
    return std::max(std::abs(dx), std::abs(dy)) <= 2;
}

bool FigureShape::IsStraightOrDiagonal(const Rope& rope) {
    const auto [dx, dy] = Direction(rope);
    return std::max(std::abs(dx), std::abs(dy)) <= 1;
}

bool FigureShape::IsConnected(const std::vector<Rope>& ropes) {
    if (ropes.empty()) return true;
    std::vector<int> parent(ropes.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Climbs to the root of i's group, pointing entries at their grandparents on the way to
    // shorten later climbs.
    auto find = [&](int i) {
        while (parent[static_cast<std::size_t>(i)] != i) i = parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
        return i;
    };
    // Ropes touch only where an end of one lies on the other. Two that merely cross, such as
    // (0,0)-(1,1) and (1,0)-(0,1), do not count as joined.
    auto touches = [](const Rope& a, const Rope& b) {
        auto on = [](Vec2 p, const Rope& r) {
            return Rope::SameCoordinates(p, r.start) || Rope::SameCoordinates(p, r.end) ||
                   !BoardRules::GetBlockedPointsOnLine(r.start, r.end, {p}).empty();
        };
        return on(a.start, b) || on(a.end, b) || on(b.start, a) || on(b.end, a);
    };
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        for (std::size_t j = i + 1; j < ropes.size(); ++j) {
            if (touches(ropes[i], ropes[j])) parent[static_cast<std::size_t>(find(static_cast<int>(i)))] = find(static_cast<int>(j));
        }
    }
    const int root = find(0);
    for (std::size_t i = 1; i < ropes.size(); ++i) {
        if (find(static_cast<int>(i)) != root) return false;
    }
    return true;
}

double FigureShape::SmallestAngle(const std::vector<Rope>& ropes) {
    double smallest = 180.0;
    for (const auto& [peg, dirs] : Leaving(ropes)) {
        for (std::size_t i = 0; i < dirs.size(); ++i) {
            for (std::size_t j = i + 1; j < dirs.size(); ++j) {
                const double ax = dirs[i].first, ay = dirs[i].second, bx = dirs[j].first, by = dirs[j].second;
                const double c = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
                const double deg = std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
                smallest = std::min(smallest, deg);
            }
        }
    }
    return smallest;
}

bool FigureShape::HasNarrowAngle(const std::vector<Rope>& ropes) {
    for (const auto& [peg, dirs] : Leaving(ropes)) {
        for (std::size_t i = 0; i < dirs.size(); ++i) {
            for (std::size_t j = i + 1; j < dirs.size(); ++j) {
                const auto [ax, ay] = dirs[i];
                const auto [bx, by] = dirs[j];
                const long long dot = static_cast<long long>(ax) * bx + static_cast<long long>(ay) * by;
                const long long cross = static_cast<long long>(ax) * by - static_cast<long long>(ay) * bx;
                // Under 40 degrees: the tangent squared below 0.7041 (tan 40 degrees is 0.83910, squared
                // 0.704088; no two directions of the field lie between the two).
                if (dot > 0 && cross * cross * 10000 < 7041 * dot * dot) return true;
            }
        }
    }
    return false;
}

// The list holds each rope's own ends too, which do no harm because only pegs strictly inside a
// rope are returned.
bool FigureShape::HasJunctionInside(const std::vector<Rope>& ropes) {
    std::vector<Vec2> ends;
    for (const Rope& r : ropes) {
        ends.push_back(r.start);
        ends.push_back(r.end);
    }
    return std::any_of(ropes.begin(), ropes.end(), [&](const Rope& r) {
        return !BoardRules::GetBlockedPointsOnLine(r.start, r.end, ends).empty();
    });
}

namespace {
// Extent of the ropes' ends along one axis.
int Span(const std::vector<Rope>& ropes, int IPoint::*axis) {
    int lo = 0, hi = 0;
    bool first = true;
    for (const Rope& r : ropes) {
        for (Vec2 p : {r.start, r.end}) {
            const int v = ToPoint(p).*axis;
            lo = first ? v : std::min(lo, v);
            hi = first ? v : std::max(hi, v);
            first = false;
        }
    }
    return hi - lo;
}
}  // namespace

int FigureShape::Width(const std::vector<Rope>& ropes) { return Span(ropes, &IPoint::x); }

int FigureShape::Height(const std::vector<Rope>& ropes) { return Span(ropes, &IPoint::y); }

// Counts rope ends only; a rope passing over a peg adds nothing to it.
int FigureShape::MaxDegree(const std::vector<Rope>& ropes) {
    std::map<IPoint, int> degree;
    int most = 0;
    for (const Rope& r : ropes) {
        most = std::max(most, ++degree[ToPoint(r.start)]);
        most = std::max(most, ++degree[ToPoint(r.end)]);
    }
    return most;
}

double FigureShape::SmallestClearance(const std::vector<Rope>& ropes) {
    auto pointToSegment = [](Vec2 p, const Rope& r) {
        const double dx = r.end.x - r.start.x, dy = r.end.y - r.start.y;
        // u is where p projects onto the rope, 0 at start and 1 at end; clamping keeps the nearest
        // point on the rope itself. The rope's ends must differ, or this divides by zero.
        double u = ((p.x - r.start.x) * dx + (p.y - r.start.y) * dy) / (dx * dx + dy * dy);
        u = std::clamp(u, 0.0, 1.0);
        return std::hypot(r.start.x + u * dx - p.x, r.start.y + u * dy - p.y);
    };
    // Stays this large when no pair is left to measure, so the usual limits pass. Neighbouring
    // diagonals (0,0)-(1,1) and (1,0)-(2,1) measure about 0.71, under the default 0.75.
    double smallest = 1e9;
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        for (std::size_t j = i + 1; j < ropes.size(); ++j) {
            const Rope& a = ropes[i];
            const Rope& b = ropes[j];
            const double d = std::min({pointToSegment(a.start, b), pointToSegment(a.end, b), pointToSegment(b.start, a),
                                       pointToSegment(b.end, a)});
            if (d < 1e-6) continue;  // they meet
            smallest = std::min(smallest, d);
        }
    }
    return smallest;
}

namespace {

// Two ropes at one peg lie along each other or run on in a straight line. The
// floating-point form finds the first by the angle, as the packs were made.
bool StraightJoint(const std::vector<Rope>& ropes, bool wholeNumbers) {
    if (!wholeNumbers && FigureShape::SmallestAngle(ropes) < 1.0) return true;
    std::map<IPoint, std::vector<std::pair<int, int>>> out;
    for (const Rope& r : ropes) {
        const auto [dx, dy] = Direction(r);
        out[ToPoint(r.start)].emplace_back(dx, dy);
        out[ToPoint(r.end)].emplace_back(-dx, -dy);
    }
    for (const auto& [peg, dirs] : out) {
        for (std::size_t i = 0; i < dirs.size(); ++i) {
            for (std::size_t j = i + 1; j < dirs.size(); ++j) {
                const bool opposite = dirs[i].first == -dirs[j].first && dirs[i].second == -dirs[j].second;
                if (opposite || (wholeNumbers && dirs[i] == dirs[j])) return true;
            }
        }
    }
    return false;
}

// Squared distance of p from the rope, as a fraction num / den of whole numbers.
std::pair<long long, long long> SquaredDistance(IPoint p, IPoint a, IPoint b) {
    const long long dx = b.x - a.x, dy = b.y - a.y;
    const long long px = p.x - a.x, py = p.y - a.y;
    const long long along = px * dx + py * dy;
    const long long length = dx * dx + dy * dy;
    if (along <= 0) return {px * px + py * py, 1};
    if (along >= length) {
        const long long qx = p.x - b.x, qy = p.y - b.y;
        return {qx * qx + qy * qy, 1};
    }
    const long long cross = dx * py - dy * px;
    return {cross * cross, length};
}

bool TooNarrow(const std::vector<Rope>& ropes, const ShapeLimits& limits) {
    return limits.wholeNumbers ? FigureShape::HasNarrowAngle(ropes)
                               : FigureShape::SmallestAngle(ropes) < limits.minAngleDegrees;
}

bool TooCramped(const std::vector<Rope>& ropes, const ShapeLimits& limits) {
    return limits.wholeNumbers ? FigureShape::HasCrampedRopes(ropes)
                               : FigureShape::SmallestClearance(ropes) < limits.minClearance;
}

void CheckWholeNumberLimits(const ShapeLimits& limits) {
    const ShapeLimits defaults;
    if (limits.wholeNumbers &&
        (limits.minAngleDegrees != defaults.minAngleDegrees || limits.minClearance != defaults.minClearance)) {
        throw std::invalid_argument("whole-number shape checks know only the default angle and clearance");
    }
}

}  // namespace

bool FigureShape::HasStraightJoint(const std::vector<Rope>& ropes) { return StraightJoint(ropes, false); }

bool FigureShape::HasCrampedRopes(const std::vector<Rope>& ropes) {
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        for (std::size_t j = i + 1; j < ropes.size(); ++j) {
            const IPoint a0 = ToPoint(ropes[i].start), a1 = ToPoint(ropes[i].end);
            const IPoint b0 = ToPoint(ropes[j].start), b1 = ToPoint(ropes[j].end);
            const std::pair<long long, long long> d[] = {SquaredDistance(a0, b0, b1), SquaredDistance(a1, b0, b1),
                                                         SquaredDistance(b0, a0, a1), SquaredDistance(b1, a0, a1)};
            if (std::any_of(std::begin(d), std::end(d), [](const auto& f) { return f.first == 0; })) continue;  // they meet
            // Closer than 3/4: the squared distance below 9/16.
            if (std::any_of(std::begin(d), std::end(d), [](const auto& f) { return 16 * f.first < 9 * f.second; })) {
                return true;
            }
        }
    }
    return false;
}

std::string FigureShape::JudgeStart(const std::vector<Rope>& ropes, const ShapeLimits& limits) {
    CheckWholeNumberLimits(limits);
    if (HasJunctionInside(ropes)) return "a rope runs through a joint";
    if (TooNarrow(ropes, limits)) return "ropes too close together";
    if (StraightJoint(ropes, limits.wholeNumbers)) return "two ropes read as one";
    if (TooCramped(ropes, limits)) return "ropes too close together";
    return {};
}

std::string FigureShape::Judge(const std::vector<Rope>& ropes, const ShapeLimits& limits) {
    CheckWholeNumberLimits(limits);
    const int n = static_cast<int>(ropes.size());
    if (n < limits.minRopes) return "too few ropes";
    if (n > limits.maxRopes) return "too many ropes";
    int steep = 0;
    for (const Rope& r : ropes) {
        if (!HasPlainDirection(r)) return "a rope at an awkward slope";
        if (!IsStraightOrDiagonal(r)) ++steep;
    }
    if (steep > limits.maxSteep) return "too many steep ropes";
    if (std::min(Width(ropes), Height(ropes)) < limits.minSpan) return "too small";
    if (HasJunctionInside(ropes)) return "a rope runs through a joint";
    if (MaxDegree(ropes) > limits.maxDegree) return "too many ropes at one peg";
    if (TooNarrow(ropes, limits)) return "ropes too close together";
    if (TooCramped(ropes, limits)) return "ropes too close together";
    if (!IsConnected(ropes)) return "in pieces";
    return {};
}

// Bit 4 swaps the axes, then bits 1 and 2 mirror x and y; the swap must stay first, or the numbers
// would name different symmetries. Symmetry 5 takes (1,0) to (0,1), then to (4,1). Rope order and
// direction are kept.
std::vector<Rope> FigureShape::Transform(const std::vector<Rope>& ropes, int symmetry) {
    const float m = static_cast<float>(BoardRules::FieldSize - 1);
    auto move = [&](Vec2 p) {
        float x = p.x, y = p.y;
        if (symmetry & 4) std::swap(x, y);
        if (symmetry & 1) x = m - x;
        if (symmetry & 2) y = m - y;
        return Vec2(x, y);
    };
    std::vector<Rope> out;
    out.reserve(ropes.size());
    for (const Rope& r : ropes) out.emplace_back(move(r.start), move(r.end));
    return out;
}

std::string FigureShape::SymmetryKey(const std::vector<Rope>& ropes) {
    std::string best;
    for (int s = 0; s < 8; ++s) {
        std::string k = Key(Transform(ropes, s));
        // The s == 0 case is needed because the empty initial text sorts before every key.
        if (s == 0 || k < best) best = k;
    }
    return best;
}

std::string FigureShape::SymmetryKey(const std::vector<Rope>& start, const std::vector<Rope>& figure) {
    std::string best;
    for (int s = 0; s < 8; ++s) {
        // Both parts get the same symmetry, so a figure turned without its start generally yields
        // a different key.
        std::string k = Key(Transform(start, s)) + "|" + Key(Transform(figure, s));
        if (s == 0 || k < best) best = k;
    }
    return best;
}

}  // namespace LevelGen
