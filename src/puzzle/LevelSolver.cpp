/*
 * Searches for the drops that lead from a starting field to the figure and reports a shortest
 * solution with counts that describe its difficulty. A rope is a numbered segment between two
 * pegs, so a field is a bit set and the rules become lookups in tables built once. Solve tries the
 * first moves with Drop, then Search goes depth first through fields that can still finish,
 * storing each once with its distance to the figure. A shortest path is read back from those
 * distances and replayed through BoardRules, which must agree at each step.
 */
#include "puzzle/LevelSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "puzzle/BoardRules.h"
#include "puzzle/MathModule.h"
#include "puzzle/Template.h"
#include "puzzle/Utilities.h"

namespace LevelGen {

namespace {

constexpr int Size = BoardRules::FieldSize;
// Pegs are bits of 32-bit masks, so this must not exceed 32. A side of 5 gives 25 pegs, 300
// segments and 5 words of 64 bits.
constexpr int PegCount = Size * Size;
constexpr int SegCount = PegCount * (PegCount - 1) / 2;
constexpr int Words = (SegCount + 63) / 64;
// Distances share a byte with these two marks. Dead is larger than any distance the search stores,
// which can reach 253, and Unknown means not computed yet.
constexpr std::uint8_t Unknown = 0xFF;
constexpr std::uint8_t Dead = 0xFE;

using Degrees = std::array<std::uint8_t, 32>;  // rope ends per peg; 32 wide so loops vectorize

// One bit per segment: segment 70 is bit 6 of word 1. Bits past SegCount stay zero, which Equals
// and Count rely on.
struct SegSet {
    std::array<std::uint64_t, Words> w{};

    void Set(int i) { w[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63); }
    void Reset(int i) { w[static_cast<std::size_t>(i >> 6)] &= ~(std::uint64_t{1} << (i & 63)); }
    bool Test(int i) const { return (w[static_cast<std::size_t>(i >> 6)] >> (i & 63)) & 1u; }
    bool Intersects(const SegSet& o) const {
        std::uint64_t any = 0;
        for (std::size_t k = 0; k < Words; ++k) any |= w[k] & o.w[k];
        return any != 0;
    }
    SegSet operator&(const SegSet& o) const {
        SegSet r;
        for (std::size_t k = 0; k < Words; ++k) r.w[k] = w[k] & o.w[k];
        return r;
    }
    SegSet& operator|=(const SegSet& o) {
        for (std::size_t k = 0; k < Words; ++k) w[k] |= o.w[k];
        return *this;
    }
    int Count() const {
        int n = 0;
        for (auto v : w) n += std::popcount(v);
        return n;
    }
    bool Equals(const SegSet& o) const {
        std::uint64_t diff = 0;
        for (std::size_t k = 0; k < Words; ++k) diff |= w[k] ^ o.w[k];
        return diff == 0;
    }
    friend bool operator==(const SegSet& a, const SegSet& b) { return a.Equals(b); }
    // Ids come in ascending order, which fixes the order of rope lists and of the search. Each
    // step clears the lowest bit: 0b1100 yields 2, then 0b1000 yields 3. Words are copied as they
    // are reached, so a callback should change another set, not the one being walked.
    template <typename F>
    void ForEach(F&& f) const {
        for (std::size_t k = 0; k < Words; ++k) {
            std::uint64_t v = w[k];
            while (v) {
                f(static_cast<int>(k * 64) + std::countr_zero(v));
                v &= v - 1;
            }
        }
    }
    // Lookups compare whole sets as well, so a collision costs extra probes but never merges two
    // fields.
    std::uint64_t Hash() const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (auto v : w) {
            h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ull;
        }
        return h ^ (h >> 31);
    }
};

Vec2 PegPos(int p) { return Vec2(static_cast<float>(p % Size), static_cast<float>(p / Size)); }

// The rules evaluated once for every segment of the field, by the rule functions themselves.
struct Tables {
    std::array<int, SegCount> segA{};
    std::array<int, SegCount> segB{};
    // Symmetric in its two pegs, with -1 on the diagonal where no segment exists; equal pegs must
    // be ruled out before the result is used as an index.
    std::array<std::array<int, PegCount>, PegCount> segOf{};
    // conflict[h]: the ropes that refuse a half h (the same segment, or one that blocks it).
    std::array<SegSet, SegCount> conflict{};
    std::array<std::uint32_t, SegCount> inside{};  // pegs strictly inside
    std::array<std::uint32_t, SegCount> ends{};
    std::array<SegSet, PegCount> through{};        // segments with the peg strictly inside
    std::array<SegSet, SegCount> strokes{};

    // Runs from the lower peg index to the higher, so the direction a rope had on the field is
    // lost here.
    Rope RopeOf(int s) const {
        return Rope(PegPos(segA[static_cast<std::size_t>(s)]), PegPos(segB[static_cast<std::size_t>(s)]));
    }
    int Seg(int a, int b) const { return segOf[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]; }

    Tables() {
        int id = 0;
        for (auto& row : segOf) row.fill(-1);
        for (int a = 0; a < PegCount; ++a) {
            for (int b = a + 1; b < PegCount; ++b) {
                segA[static_cast<std::size_t>(id)] = a;
                segB[static_cast<std::size_t>(id)] = b;
                segOf[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = id;
                segOf[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = id;
                ++id;
            }
        }
        std::vector<Vec2> allPegs;
        for (int p = 0; p < PegCount; ++p) allPegs.push_back(PegPos(p));
        for (int h = 0; h < SegCount; ++h) {
            const std::size_t hi = static_cast<std::size_t>(h);
            const Rope half = RopeOf(h);
            // Every ordered pair is tested, since h being blocked by o need not mean that o is
            // blocked by h.
            for (int o = 0; o < SegCount; ++o) {
                const Rope other = RopeOf(o);
                if (half.IsSameAs(other) || Utilities::IsBlockedBy(half.start, half.end, other)) conflict[hi].Set(o);
            }
            std::uint32_t mask = 0;
            // All pegs are passed as blocked, so the rule function returns every peg strictly
            // inside the segment, not just those blocked in one position.
            for (const Vec2& p : BoardRules::GetBlockedPointsOnLine(half.start, half.end, allPegs)) {
                const int peg = static_cast<int>(p.y) * Size + static_cast<int>(p.x);
                mask |= std::uint32_t{1} << peg;
                through[static_cast<std::size_t>(peg)].Set(h);
            }
            inside[hi] = mask;
            ends[hi] = (std::uint32_t{1} << segA[hi]) | (std::uint32_t{1} << segB[hi]);
        }
        for (int h = 0; h < SegCount; ++h) {
            const std::size_t hi = static_cast<std::size_t>(h);
            // From one end to the other through the pegs inside, in order.
            std::vector<int> chain;
            for (int p = 0; p < PegCount; ++p) {
                if (inside[hi] >> p & 1u) chain.push_back(p);
            }
            const Vec2 a = PegPos(segA[hi]);
            // Distance from one end orders the pegs along a line of any slope.
            std::sort(chain.begin(), chain.end(), [&](int x, int y) {
                return (PegPos(x) - a).SqrMagnitude() < (PegPos(y) - a).SqrMagnitude();
            });
            chain.insert(chain.begin(), segA[hi]);
            chain.push_back(segB[hi]);
            // Cuts the segment at each peg it runs over: on a side of 5, segment 0-4 becomes 0-1,
            // 1-2, 2-3 and 3-4. A whole line and the same line in pieces then have equal strokes.
            for (std::size_t k = 0; k + 1 < chain.size(); ++k) strokes[hi].Set(Seg(chain[k], chain[k + 1]));
        }
    }
};

// Built on the first call. C++ makes other threads wait while a local static is initialised, and
// the tables are const afterwards, so solvers on several threads can share them.
const Tables& Rules() {
    static const Tables tables;
    return tables;
}

// Pegs are numbered row by row: on a side of 5, the point (2, 1) is peg 7. A point between pegs or
// outside the field throws, because its index would name a wrong peg or reach past the tables.
int PegIndex(Vec2 p) {
    const float rx = std::round(p.x);
    const float ry = std::round(p.y);
    if (!Rope::SameCoordinates(p, Vec2(rx, ry)) || rx < 0 || ry < 0 || rx >= Size || ry >= Size) {
        throw std::invalid_argument("rope end " + p.ToString() + " is not a peg of the field");
    }
    return static_cast<int>(ry) * Size + static_cast<int>(rx);
}

// Both directions of a rope give the same id. Equal ends have to throw, as the table holds -1 for
// them.
int SegmentOf(const Rope& r) {
    const int a = PegIndex(r.start);
    const int b = PegIndex(r.end);
    if (a == b) throw std::invalid_argument("zero-length rope at " + r.start.ToString());
    return Rules().Seg(a, b);
}

// A set cannot hold the same rope twice; a duplicate would vanish and leave the rope count too
// low, so it throws instead.
SegSet ToSet(const std::vector<Rope>& ropes) {
    SegSet s;
    for (const Rope& r : ropes) {
        const int id = SegmentOf(r);
        if (s.Test(id)) throw std::invalid_argument("the rope " + r.ToString() + " lies on the field twice");
        s.Set(id);
    }
    return s;
}

std::vector<Rope> ToRopes(const SegSet& s) {
    std::vector<Rope> ropes;
    s.ForEach([&](int id) { ropes.push_back(Rules().RopeOf(id)); });
    return ropes;
}

// What the search keeps of a position while it tries the drops from it.
struct Position {
    SegSet ropes;
    std::uint32_t blocked = 0;  // in forward play exactly the rope ends
    Degrees degree{};
    int count = 0;
    SegSet oneInside;  // ropes that already run over exactly one blocked peg (only ever at the start)

    explicit Position(const SegSet& s) : ropes(s) {
        const Tables& t = Rules();
        s.ForEach([&](int id) {
            const std::size_t i = static_cast<std::size_t>(id);
            blocked |= t.ends[i];
            ++degree[static_cast<std::size_t>(t.segA[i])];
            ++degree[static_cast<std::size_t>(t.segB[i])];
            ++count;
        });
        // Needs a second pass, because blocked is complete only after the ends of every rope have
        // been added.
        s.ForEach([&](int id) {
            const std::uint32_t in = t.inside[static_cast<std::size_t>(id)] & blocked;
            // Clearing the lowest bit leaves zero when exactly one peg is blocked: 0b0100 leaves
            // 0, while 0b0110 leaves 0b0100.
            if (in != 0 && (in & (in - 1)) == 0) oneInside.Set(id);
        });
    }
};

// Written only when Drop accepts. After a refusal it still holds an earlier drop, so read it only
// when Drop returned true.
struct DropResult {
    SegSet ropes;
    int count = 0;
    std::uint32_t splitPegs = 0;  // pegs at which ropes were split (each split adds two ends there)
    int splits = 0;
    Degrees degree{};
};

// Drop rope seg of the position on peg, as BoardRules::ApplyMove does; false when refused.
bool Drop(const Tables& t, const Position& pos, int seg, int peg, DropResult& out) {
    const std::size_t si = static_cast<std::size_t>(seg);
    const int a = t.segA[si];
    const int b = t.segB[si];
    if (peg == a || peg == b) return false;  // a zero-length half lies on the rope it came from
    const int h1 = t.Seg(a, peg);
    const int h2 = t.Seg(peg, b);
    // The dropped rope is taken away before its halves are tested, so it cannot refuse them. Each
    // half is tested against the remaining ropes plus the other half, and both must pass before
    // out is touched.
    SegSet others = pos.ropes;
    others.Reset(seg);
    SegSet with = others;
    with.Set(h2);
    if (t.conflict[static_cast<std::size_t>(h1)].Intersects(with)) return false;
    with = others;
    with.Set(h1);
    if (t.conflict[static_cast<std::size_t>(h2)].Intersects(with)) return false;

    out.ropes = others;
    out.ropes.Set(h1);
    out.ropes.Set(h2);
    out.count = pos.count + 1;
    out.splitPegs = 0;
    out.splits = 0;
    out.degree = pos.degree;
    // One end from each half, whether the peg was free or already blocked.
    out.degree[static_cast<std::size_t>(peg)] += 2;
    const std::uint32_t nowBlocked = pos.blocked | (std::uint32_t{1} << peg);
    // Only the halves, ropes through the new peg and ropes already over one peg can split now.
    SegSet candidates = others & t.through[static_cast<std::size_t>(peg)];
    candidates |= others & pos.oneInside;
    candidates.Set(h1);
    candidates.Set(h2);
    // A rope over exactly one blocked peg is cut there; one over two or more stays whole. On a
    // side of 5, dropping 0-4 on peg 12 makes the halves 0-12 and 4-12. If both are accepted, peg
    // 6 is the only blocked peg inside either and no other rope splits, 0-12 becomes 0-6 and 6-12,
    // and the count rises by two in all. Pieces have no blocked peg inside, so one round is
    // enough.
    candidates.ForEach([&](int id) {
        const std::size_t ii = static_cast<std::size_t>(id);
        const std::uint32_t in = t.inside[ii] & nowBlocked;
        if (in == 0 || (in & (in - 1)) != 0) return;
        const int q = std::countr_zero(in);
        out.ropes.Reset(id);
        out.ropes.Set(t.Seg(t.segA[ii], q));
        out.ropes.Set(t.Seg(q, t.segB[ii]));
        ++out.count;
        ++out.splits;
        out.splitPegs |= std::uint32_t{1} << q;
        out.degree[static_cast<std::size_t>(q)] += 2;
    });
    return true;
}

// Open-addressing map from a state to its node index.
class StateIndex {
public:
    StateIndex() : _slots(1u << 12, Empty) {}

    // Returns the index of an equal node, or claims the next free index and sets added. The caller
    // must then append s to nodes at once, since the slot already names that place. The hash must
    // be s.Hash(), because Grow places nodes by it.
    std::uint32_t Find(const SegSet& s, std::uint64_t hash, const std::vector<SegSet>& nodes, bool& added) {
        // Keeps the table at most half full, so a probe for an absent state meets an empty slot
        // and ends. With 4096 slots it doubles once 2048 nodes are stored. This comes before the
        // probe because growing moves the slots.
        if ((nodes.size() + 1) * 2 > _slots.size()) Grow(nodes);
        const std::size_t mask = _slots.size() - 1;
        std::size_t i = hash & mask;
        while (_slots[i] != Empty) {
            if (nodes[_slots[i]].Equals(s)) {
                added = false;
                return _slots[i];
            }
            i = (i + 1) & mask;
        }
        added = true;
        _slots[i] = static_cast<std::uint32_t>(nodes.size());
        return _slots[i];
    }

private:
    static constexpr std::uint32_t Empty = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> _slots;

    // Doubling keeps the size a power of two, which the mask needs. Stored nodes are distinct, so
    // they go back in without comparison.
    void Grow(const std::vector<SegSet>& nodes) {
        _slots.assign(_slots.size() * 2, Empty);
        const std::size_t mask = _slots.size() - 1;
        for (std::uint32_t k = 0; k < nodes.size(); ++k) {
            std::size_t i = nodes[k].Hash() & mask;
            while (_slots[i] != Empty) i = (i + 1) & mask;
            _slots[i] = k;
        }
    }
};

// Memoised search for one figure. Fields, distances and the index last as long as the object, so
// Solve can rate the first moves and read the path from work already done.
class Search {
public:
    Search(const std::vector<Rope>& templateRopes, const SolveOptions& options)
        : _t(Rules()), _template(templateRopes), _options(options), _limit(static_cast<int>(templateRopes.size())) {
        for (const Rope& r : templateRopes) {
            _figureEnds |= std::uint32_t{1} << PegIndex(r.start);
            _figureEnds |= std::uint32_t{1} << PegIndex(r.end);
        }
        // Counts for each possible rope the figure ropes it equals or holds, so that IsComplete
        // only has to add up numbers.
        for (int s = 0; s < SegCount; ++s) {
            const Rope f = _t.RopeOf(s);
            int n = 0;
            for (const Rope& r : templateRopes) {
                if (f.IsSameAs(r) || MathModule::IsLineInLine(f.start, f.end, r.start, r.end)) ++n;
            }
            _matches[static_cast<std::size_t>(s)] = n;
        }
        _pegBound.fill(0xFF);
        // FindCovers reads _figureEnds, so the loop that fills it has to come first.
        if (options.degreeBound) FindCovers(templateRopes);
        for (const Rope& r : templateRopes) _figureStrokes |= _t.strokes[static_cast<std::size_t>(SegmentOf(r))];
    }

    bool IsFigurePeg(int p) const { return (_figureEnds >> p) & 1u; }

    // A field can finish only with every blocked peg on the figure and no more ropes than it.
    bool IsLive(const SegSet& s) const {
        const Position pos(s);
        return (pos.blocked & ~_figureEnds) == 0 && pos.count <= _limit && FitsACover(pos.degree);
    }

    // The sum is a cheap filter: a figure of 3 ropes needs exactly 3 matches before the full test
    // runs. A finished field whose strokes differ from the figure's still counts as complete, but
    // marks the whole search as loose.
    bool IsComplete(const SegSet& s) {
        int pairs = 0;
        s.ForEach([&](int id) { pairs += _matches[static_cast<std::size_t>(id)]; });
        if (pairs != static_cast<int>(_template.size())) return false;  // the test's count cannot hold
        const Position pos(s);
        std::vector<Vec2> blocked;
        for (int p = 0; p < PegCount; ++p) {
            if (pos.blocked >> p & 1u) blocked.push_back(PegPos(p));
        }
        if (!Template::IsSameFigure(blocked, ToRopes(s), _template)) return false;
        SegSet drawn;
        s.ForEach([&](int id) { drawn |= _t.strokes[static_cast<std::size_t>(id)]; });
        if (!drawn.Equals(_figureStrokes)) _loose = true;
        return true;
    }

    // Moves to the figure from node, or Dead.
    std::uint8_t Dist(std::uint32_t node) {
        // The value is one more than the best successor's: successors at 2, 4 and Dead give 3.
        // Each drop adds at least one rope and fields above _limit are skipped, so the recursion
        // ends.
        if (_dist[node] != Unknown) return _dist[node];
        // A copy, because Node appends to _nodes during the recursion and may move its storage.
        const SegSet state = _nodes[node];
        if (IsComplete(state)) return _dist[node] = 0;
        std::uint8_t best = Dead;
        ForEachLiveSuccessor(state, [&](int, int, std::uint32_t next) {
            // From here on distances may miss shorter or even all solutions; Solve discards them
            // when GaveUp is true.
            if (_gaveUp) return;
            const std::uint8_t d = Dist(next);
            if (d != Dead && d + 1 < best) best = static_cast<std::uint8_t>(d + 1);
        });
        return _dist[node] = best;
    }

    std::uint32_t Node(const SegSet& s) {
        bool added = false;
        const std::uint32_t i = _index.Find(s, s.Hash(), _nodes, added);
        if (added) {
            // Both vectors grow together, so one index serves the field and its distance.
            _nodes.push_back(s);
            _dist.push_back(Unknown);
            if (_nodes.size() >= _options.maxStates) _gaveUp = true;
        }
        return i;
    }

    // f(rope, peg, node) for every accepted drop onto a figure peg whose field can still finish.
    template <typename F>
    void ForEachLiveSuccessor(const SegSet state, F&& f) {
        const Position pos(state);
        DropResult next;
        state.ForEach([&](int seg) {
            for (int p = 0; p < PegCount; ++p) {
                // A blocked peg off the figure never frees; a peg's degree never falls.
                if (!(_figureEnds >> p & 1u)) continue;
                // Spares a call to Drop: the drop adds two ends at p, so a peg with 3 ends and a
                // bound of 4 is skipped.
                if (pos.degree[static_cast<std::size_t>(p)] + 2 > _pegBound[static_cast<std::size_t>(p)]) continue;
                if (!Drop(_t, pos, seg, p, next)) continue;
                // Splits can push the count up by more than one, so the limit is checked on the
                // result. The rope count never falls, so a field above it is lost.
                if (next.count > _limit || !FitsACover(next.degree)) continue;
                f(seg, p, Node(next.ropes));
            }
        });
    }

    std::uint8_t DistOf(std::uint32_t node) const { return _dist[node]; }
    // Returned by value, so the caller can keep it while new nodes are added.
    SegSet State(std::uint32_t node) const { return _nodes[node]; }
    std::size_t Size() const { return _nodes.size(); }
    bool GaveUp() const { return _gaveUp; }
    bool Loose() const { return _loose; }

private:
    // A peg's degree never falls in forward play: a drop adds two rope ends at its
    // peg, a split two at its peg. So a field can still finish only if some field
    // that passes the complete test has at least its degree at every peg.
    //
    // When no figure rope runs through a figure peg, a field rope between figure
    // pegs cannot lie strictly inside a figure rope, so the test's count holds
    // exactly when every figure rope lies inside exactly one field rope (two would
    // overlap). A finished field is then a cover (such field ropes, pairwise
    // compatible) plus at most |figure| - |cover| other ropes, each adding one to
    // the degree of two pegs. Covers are few; they are listed once per level.
    struct Cover {
        Degrees degree{};
        // Ropes a field may hold beyond the cover: a figure of 5 ropes covered by 3 leaves 2,
        // which bring 4 rope ends in all.
        int spare = 0;
    };

    // Leaves the bound off when the argument above does not apply or the masks are too narrow: no
    // ropes, more than 31, a doubled rope, or a rope running over a figure peg. The search then
    // prunes less but loses no solution.
    void FindCovers(const std::vector<Rope>& templateRopes) {
        const std::size_t n = templateRopes.size();
        if (n == 0 || n > 31) return;
        SegSet seen;
        for (const Rope& r : templateRopes) {
            const int id = SegmentOf(r);
            if (seen.Test(id)) return;  // a doubled figure rope: no bound, search it all
            seen.Set(id);
            if (_t.inside[static_cast<std::size_t>(id)] & _figureEnds) return;
        }
        std::vector<std::pair<int, std::uint32_t>> holders;  // field rope, the figure ropes it holds
        for (int f = 0; f < SegCount; ++f) {
            // A field with an end off the figure's pegs cannot finish, so such segments are never
            // part of a cover.
            if ((_t.ends[static_cast<std::size_t>(f)] & ~_figureEnds) != 0) continue;
            const Rope fr = _t.RopeOf(f);
            std::uint32_t held = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const Rope& tr = templateRopes[i];
                if (fr.IsSameAs(tr) || MathModule::IsLineInLine(fr.start, fr.end, tr.start, tr.end)) held |= 1u << i;
            }
            if (held) holders.emplace_back(f, held);
        }
        const std::uint32_t all = (1u << n) - 1;
        std::vector<int> chosen;
        bool tooMany = false;
        auto compatible = [&](int f) {
            for (int g : chosen) {
                // Tested both ways because conflict is directional, and the two ropes would have
                // to lie on the field together.
                if (_t.conflict[static_cast<std::size_t>(f)].Test(g) || _t.conflict[static_cast<std::size_t>(g)].Test(f)) {
                    return false;
                }
            }
            return true;
        };
        std::function<void(std::uint32_t)> extend = [&](std::uint32_t covered) {
            if (tooMany) return;
            if (covered == all) {
                Cover c;
                for (int g : chosen) {
                    ++c.degree[static_cast<std::size_t>(_t.segA[static_cast<std::size_t>(g)])];
                    ++c.degree[static_cast<std::size_t>(_t.segB[static_cast<std::size_t>(g)])];
                }
                c.spare = static_cast<int>(n) - static_cast<int>(chosen.size());
                _covers.push_back(c);
                if (_covers.size() > 4096) tooMany = true;
                return;
            }
            // Branching on the lowest uncovered figure rope lists each cover once, whatever order
            // its ropes could be picked in. With 0b0101 covered out of 0b1111, the next to cover
            // is rope 1.
            const int first = std::countr_zero(~covered & all);
            for (const auto& [f, held] : holders) {
                // A holder that overlaps the covered ropes is skipped, since each figure rope may
                // lie in one chosen rope only.
                if (!(held >> first & 1u) || (held & covered) || !compatible(f)) continue;
                chosen.push_back(f);
                extend(covered | held);
                chosen.pop_back();
            }
        };
        extend(0);
        // A partial list would reject fields that fit a cover left out of it, so past 4096 covers
        // the list is emptied and the bound stays off.
        if (tooMany) {
            _covers.clear();
            return;
        }
        // The figure itself is the usual finish; try it first.
        std::stable_sort(_covers.begin(), _covers.end(), [](const Cover& a, const Cover& b) { return a.spare < b.spare; });
        _degreeBound = true;
        // Becomes the loosest allowance of any cover: 2 ends at a peg and 1 spare rope allow 4.
        // Sums are capped at 255 to fit the byte. With no cover at all the bounds stay 0 and no
        // drop is tried.
        _pegBound.fill(0);
        for (const Cover& c : _covers) {
            for (std::size_t p = 0; p < 32; ++p) {
                _pegBound[p] = std::max<int>(_pegBound[p], std::min(0xFF, c.degree[p] + 2 * c.spare));
            }
        }
    }

    // Adds up the ends by which the field exceeds a cover; a peg below the cover does not offset
    // another. With 1 spare rope the excess may be 2, so degrees 3 and 2 against 1 and 2 pass,
    // while 3 and 3 fail.
    bool FitsACover(const Degrees& deg) const {
        if (!_degreeBound) return true;
        for (const Cover& c : _covers) {
            unsigned excess = 0;
            for (std::size_t p = 0; p < 32; ++p) {
                const std::uint8_t d = deg[p], have = c.degree[p];
                excess += static_cast<std::uint8_t>(d > have ? d - have : 0);
            }
            if (excess <= static_cast<unsigned>(2 * c.spare)) return true;
        }
        return false;
    }

    const Tables& _t;
    std::vector<Rope> _template;
    SolveOptions _options;
    int _limit;
    std::uint32_t _figureEnds = 0;
    std::array<int, SegCount> _matches{};
    SegSet _figureStrokes;
    std::vector<Cover> _covers;
    bool _degreeBound = false;
    std::array<std::uint8_t, 32> _pegBound{};
    std::vector<SegSet> _nodes;
    std::vector<std::uint8_t> _dist;
    StateIndex _index;
    bool _gaveUp = false;
    bool _loose = false;
};

}  // namespace

// Returns before solved is set when the start cannot finish, the search gives up or no path
// exists; the first-move counts and startComplete are filled even then. Ropes that do not fit the
// pegs and doubled starting ropes throw invalid_argument, and a replay that disagrees with the
// rules throws logic_error.
SolveResult LevelSolver::Solve(const std::vector<Rope>& startingRopes, const std::vector<Rope>& templateRopes,
                               const SolveOptions& options) {
    SolveResult result;
    const Tables& t = Rules();
    const SegSet start = ToSet(startingRopes);
    Search search(templateRopes, options);

    // First moves are counted on every peg: the player is not told which pegs are dead.
    const Position startPos(start);
    DropResult next;
    std::vector<std::pair<int, int>> firstMoves;
    start.ForEach([&](int seg) {
        for (int p = 0; p < PegCount; ++p) {
            if (Drop(t, startPos, seg, p, next)) firstMoves.emplace_back(seg, p);
        }
    });
    result.legalFirstMoves = static_cast<int>(firstMoves.size());
    for (const auto& move : firstMoves) {
        if (search.IsFigurePeg(move.second)) ++result.figureFirstMoves;
    }

    // The complete test runs only after a drop, so even a finished start needs a move.
    result.startComplete = search.IsComplete(start);
    if (!search.IsLive(start)) return result;
    const std::uint32_t root = search.Node(start);
    std::uint8_t d = Dead;
    // Dist is asked about the successors, not the root, for which it would return 0 if the start
    // is already finished.
    search.ForEachLiveSuccessor(start, [&](int, int, std::uint32_t n) {
        const std::uint8_t dn = search.Dist(n);
        if (dn != Dead && dn + 1 < d) d = static_cast<std::uint8_t>(dn + 1);
    });
    result.states = search.Size();
    result.gaveUp = search.GaveUp();
    result.looseCompletion = search.Loose();
    if (result.gaveUp || d == Dead) return result;

    for (const auto& [seg, p] : firstMoves) {
        // Accepted once already, so this call only fills next again.
        Drop(t, startPos, seg, p, next);
        if (!search.IsLive(next.ropes)) continue;
        const std::uint8_t dn = search.Dist(search.Node(next.ropes));
        if (dn == Dead) continue;
        ++result.goodFirstMoves;
        // With d = 4, a move that leaves any finite distance is good, but only one that leaves 3
        // is shortest.
        if (dn + 1 == d) ++result.shortestFirstMoves;
    }

    // Walk down a shortest path, then replay it on the field to get the real directions.
    std::vector<std::pair<int, int>> path;
    std::vector<SegSet> expected;
    std::uint32_t node = root;
    for (int left = d; left > 0; --left) {
        bool found = false;
        // Takes the first successor one step nearer. Dist has valued every live successor of an
        // unfinished node, so a node at 3 has one at 2. The callback may change node because State
        // handed over a copy.
        search.ForEachLiveSuccessor(search.State(node), [&](int seg, int p, std::uint32_t n) {
            if (found || search.DistOf(n) != left - 1) return;
            found = true;
            path.emplace_back(seg, p);
            expected.push_back(search.State(n));
            node = n;
        });
        if (!found) throw std::logic_error("solver lost its shortest path");
    }

    BoardRules::FieldState field = BoardRules::StartState(startingRopes);
    for (std::size_t k = 0; k < path.size(); ++k) {
        const Rope segment = t.RopeOf(path[k].first);
        std::size_t index = field.ropes.size();
        // The path knows only segment ids; the rope found here has the direction it really runs in
        // on the field.
        for (std::size_t i = 0; i < field.ropes.size(); ++i) {
            if (field.ropes[i].IsSameAs(segment)) index = i;
        }
        if (index == field.ropes.size()) throw std::logic_error("solver and field disagree: rope missing");
        const Vec2 peg = PegPos(path[k].second);
        auto outcome = BoardRules::ApplyMove(field, index, peg);
        // The field after each replayed drop must equal the one the search stored, so a difference
        // between Drop and ApplyMove throws instead of giving a wrong solution.
        if (!outcome || !ToSet(outcome->state.ropes).Equals(expected[k])) {
            throw std::logic_error("solver and field disagree on a drop");
        }
        // Recorded before the field is replaced, since index refers to the ropes before the drop.
        result.moves.push_back({field.ropes[index], peg});
        field = std::move(outcome->state);
    }
    if (!BoardRules::IsLevelComplete(field.blocked, field.ropes, templateRopes)) {
        throw std::logic_error("solver and field disagree on the finished figure");
    }
    result.states = search.Size();
    result.solved = true;
    result.shortest = d;
    return result;
}

// Moves follow the order of the given ropes and keep their direction, while the resulting fields
// come in segment order. A doubled rope throws in ToSet.
std::vector<LevelSolver::Successor> LevelSolver::LegalMoves(const std::vector<Rope>& ropes) {
    std::vector<Successor> moves;
    const Tables& t = Rules();
    const Position pos(ToSet(ropes));
    DropResult next;
    for (const Rope& rope : ropes) {
        const int seg = SegmentOf(rope);
        for (int p = 0; p < PegCount; ++p) {
            if (Drop(t, pos, seg, p, next)) moves.push_back({rope, PegPos(p), ToRopes(next.ropes)});
        }
    }
    return moves;
}

// Gives equal lists for equal fields, whatever the order or direction of their ropes: a rope from
// (2, 0) to (0, 0) comes back as (0, 0) to (2, 0). Duplicates merge here instead of throwing.
std::vector<Rope> LevelSolver::Canonical(const std::vector<Rope>& ropes) {
    SegSet s;
    for (const Rope& r : ropes) s.Set(SegmentOf(r));
    return ToRopes(s);
}

// Compares drawings rather than ropes: 0-2 alone and the pair 0-1, 1-2 return the same list, and
// overlapping parts appear once.
std::vector<Rope> LevelSolver::Strokes(const std::vector<Rope>& ropes) {
    SegSet s;
    for (const Rope& r : ropes) s |= Rules().strokes[static_cast<std::size_t>(SegmentOf(r))];
    return ToRopes(s);
}

}  // namespace LevelGen
