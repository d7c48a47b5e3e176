#include "puzzle/LevelCode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "puzzle/BoardRules.h"
#include "puzzle/ShippedLevels.h"

namespace LevelGen {

namespace {

// Whole numbers as large as a code needs (a few hundred bits): the web build
// has no big-number library, and these few operations are all it takes.
class Natural {
public:
    Natural() = default;
    explicit Natural(std::uint64_t v) {
        for (; v != 0; v >>= 32) _limbs.push_back(static_cast<std::uint32_t>(v));
    }

    bool IsZero() const { return _limbs.empty(); }

    friend bool operator==(const Natural&, const Natural&) = default;
    friend std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
        if (a._limbs.size() != b._limbs.size()) return a._limbs.size() <=> b._limbs.size();
        for (std::size_t i = a._limbs.size(); i-- > 0;) {
            if (a._limbs[i] != b._limbs[i]) return a._limbs[i] <=> b._limbs[i];
        }
        return std::strong_ordering::equal;
    }

    Natural& operator+=(const Natural& o) {
        _limbs.resize(std::max(_limbs.size(), o._limbs.size()) + 1, 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < _limbs.size(); ++i) {
            carry += static_cast<std::uint64_t>(_limbs[i]) + (i < o._limbs.size() ? o._limbs[i] : 0);
            _limbs[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        Trim();
        return *this;
    }
    friend Natural operator+(Natural a, const Natural& b) { return a += b; }

    // o must not be larger.
    Natural& operator-=(const Natural& o) {
        if (*this < o) throw std::logic_error("a natural number cannot go below zero");
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < _limbs.size(); ++i) {
            std::int64_t v = static_cast<std::int64_t>(_limbs[i]) - borrow - (i < o._limbs.size() ? o._limbs[i] : 0);
            borrow = v < 0 ? 1 : 0;
            _limbs[i] = static_cast<std::uint32_t>(v + (borrow << 32));
        }
        Trim();
        return *this;
    }
    friend Natural operator-(Natural a, const Natural& b) { return a -= b; }

    friend Natural operator*(const Natural& a, const Natural& b) {
        Natural r;
        if (a.IsZero() || b.IsZero()) return r;
        r._limbs.assign(a._limbs.size() + b._limbs.size(), 0);
        for (std::size_t i = 0; i < a._limbs.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b._limbs.size(); ++j) {
                carry += static_cast<std::uint64_t>(a._limbs[i]) * b._limbs[j] + r._limbs[i + j];
                r._limbs[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            r._limbs[i + b._limbs.size()] = static_cast<std::uint32_t>(carry);
        }
        r.Trim();
        return r;
    }

    // this = this * m + a
    void MulAdd(std::uint32_t m, std::uint32_t a) {
        std::uint64_t carry = a;
        for (auto& limb : _limbs) {
            carry += static_cast<std::uint64_t>(limb) * m;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) _limbs.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    // this = this / d; gives the remainder.
    std::uint32_t DivSmall(std::uint32_t d) {
        std::uint64_t rest = 0;
        for (std::size_t i = _limbs.size(); i-- > 0;) {
            const std::uint64_t v = (rest << 32) | _limbs[i];
            _limbs[i] = static_cast<std::uint32_t>(v / d);
            rest = v % d;
        }
        Trim();
        return static_cast<std::uint32_t>(rest);
    }

    // Quotient and remainder, one bit at a time (the numbers are short).
    static std::pair<Natural, Natural> DivMod(const Natural& n, const Natural& d) {
        if (d.IsZero()) throw std::logic_error("division by zero");
        Natural q;
        Natural r;
        q._limbs.assign(n._limbs.size(), 0);
        for (std::size_t bit = n._limbs.size() * 32; bit-- > 0;) {
            r.MulAdd(2, (n._limbs[bit / 32] >> (bit % 32)) & 1u);
            if (r >= d) {
                r -= d;
                q._limbs[bit / 32] |= 1u << (bit % 32);
            }
        }
        q.Trim();
        return {q, r};
    }

private:
    void Trim() {
        while (!_limbs.empty() && _limbs.back() == 0) _limbs.pop_back();
    }
    std::vector<std::uint32_t> _limbs;  // least significant first
};

constexpr int Size = BoardRules::FieldSize;
constexpr int PegCount = Size * Size;
constexpr std::uint32_t Base = static_cast<std::uint32_t>(LevelCode::Symbols.size());
static_assert(Base == 31, "the check symbol needs a prime number of symbols");
constexpr std::size_t ShippedSymbols = 2;

Natural Binomial(int n, int k) {
    if (k < 0 || k > n) return Natural();
    Natural c(1);
    // After step j, c is C(n - k + j, j), a whole number.
    for (int j = 1; j <= k; ++j) {
        c.MulAdd(static_cast<std::uint32_t>(n - k + j), 0);
        c.DivSmall(static_cast<std::uint32_t>(j));
    }
    return c;
}

int PegOf(Vec2 p) { return static_cast<int>(std::lround(p.y)) * Size + static_cast<int>(std::lround(p.x)); }
Vec2 PegAt(int p) { return Vec2(static_cast<float>(p % Size), static_cast<float>(p / Size)); }

int Pairs(int pegs) { return pegs * (pegs - 1) / 2; }

// Pair number n of k things, counted (0,1), (0,2), ... (0,k-1), (1,2), ...
std::pair<int, int> PairAt(int n, int k) {
    for (int a = 0;; ++a) {
        if (n < k - 1 - a) return {a, a + 1 + n};
        n -= k - 1 - a;
    }
}
int PairNumber(int a, int b, int k) {
    if (a > b) std::swap(a, b);
    return a * (2 * k - a - 1) / 2 + (b - a - 1);
}

// A set's place among the sets of its size (the combinatorial number system).
Natural RankOf(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    Natural rank;
    for (std::size_t i = 0; i < ids.size(); ++i) rank += Binomial(ids[i], static_cast<int>(i) + 1);
    return rank;
}

// The set of `size` numbers below `universe` with this rank, in increasing order.
std::vector<int> SetAt(Natural rank, int size, int universe) {
    std::vector<int> ids(static_cast<std::size_t>(size));
    int upper = universe;
    for (int i = size; i >= 1; --i) {
        // The largest c below upper with C(c, i) <= rank; C(i - 1, i) is 0.
        int lo = i - 1, hi = upper - 1;
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (Binomial(mid, i) <= rank) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        ids[static_cast<std::size_t>(i - 1)] = lo;
        rank -= Binomial(lo, i);
        upper = lo;
    }
    return ids;
}

// A board as a code carries it: the pegs the figure's ropes end on, then the
// figure's ropes and the starting ropes as pairs of those pegs (a start that
// ends anywhere else can never be finished, since blocked pegs stay blocked).
// Boards of one size (so many pegs, figure ropes and starting ropes) are
// numbered one after another, the sizes with fewest boards first.
struct SizeClass {
    int pegs;
    int figure;
    int start;
    Natural pegSets;  // C(25, pegs)
    Natural figures;  // C(pairs, figure)
    Natural count;    // pegSets * figures * C(pairs, start)
    Natural first;    // the number of its first board
};

struct Classes {
    std::vector<SizeClass> list;  // in number order
    Natural total;

    Classes() {
        for (int k = 2; k <= PegCount; ++k) {
            const int pairs = Pairs(k);
            for (int s = 1; s <= std::min(LevelCode::MaxStartRopes, pairs); ++s) {
                // The figure's ropes end on all k pegs, and outnumber the starting ropes.
                for (int f = std::max(s + 1, (k + 1) / 2); f <= std::min(LevelCode::MaxFigureRopes, pairs); ++f) {
                    const Natural pegSets = Binomial(PegCount, k);
                    const Natural figures = Binomial(pairs, f);
                    list.push_back({k, f, s, pegSets, figures, pegSets * figures * Binomial(pairs, s), Natural()});
                }
            }
        }
        std::stable_sort(list.begin(), list.end(), [](const SizeClass& a, const SizeClass& b) {
            if (a.count != b.count) return a.count < b.count;
            if (a.pegs != b.pegs) return a.pegs < b.pegs;
            if (a.figure != b.figure) return a.figure < b.figure;
            return a.start < b.start;
        });
        for (SizeClass& c : list) {
            c.first = total;
            total += c.count;
        }
    }
};

const Classes& TheClasses() {
    static const Classes classes;
    return classes;
}

// Codes of n symbols follow all shorter ones: the symbols' value plus the count
// of shorter codes (31 + 31^2 + ... + 31^(n-1)) is the code's number.
Natural ShorterCodes(std::size_t length) {
    Natural count;
    Natural span(1);
    for (std::size_t n = 1; n < length; ++n) {
        span.MulAdd(Base, 0);
        count += span;
    }
    return count;
}

std::uint32_t CheckOf(const std::vector<std::uint32_t>& digits) {
    // Weights 1..30 (never 0 mod 31): a changed symbol always changes the sum,
    // and two swapped ones do unless they lie 30 apart.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) sum = (sum + static_cast<std::uint32_t>(i % 30 + 1) * digits[i]) % Base;
    return sum;
}

std::string Write(Natural number) {
    std::size_t length = 1;
    Natural first;  // number of the first code of this length
    Natural span(Base);
    while (number >= first + span) {
        first += span;
        span.MulAdd(Base, 0);
        ++length;
    }
    Natural value = number - first;
    std::vector<std::uint32_t> digits(length);
    for (std::size_t i = length; i-- > 0;) digits[i] = value.DivSmall(Base);
    std::string symbols;
    for (auto d : digits) symbols += LevelCode::Symbols[d];
    symbols += LevelCode::Symbols[CheckOf(digits)];
    return LevelCode::Grouped(symbols);
}

Result<std::string> BoardCode(const std::vector<Rope>& start, const std::vector<Rope>& figure) {
    std::vector<int> pegs;
    for (const Rope& r : figure) {
        pegs.push_back(PegOf(r.start));
        pegs.push_back(PegOf(r.end));
    }
    std::sort(pegs.begin(), pegs.end());
    pegs.erase(std::unique(pegs.begin(), pegs.end()), pegs.end());
    const int k = static_cast<int>(pegs.size());
    auto pairsOf = [&](const std::vector<Rope>& ropes) -> std::optional<std::vector<int>> {
        std::vector<int> numbers;
        for (const Rope& r : ropes) {
            const auto a = std::find(pegs.begin(), pegs.end(), PegOf(r.start));
            const auto b = std::find(pegs.begin(), pegs.end(), PegOf(r.end));
            if (a == pegs.end() || b == pegs.end()) return std::nullopt;
            numbers.push_back(PairNumber(static_cast<int>(a - pegs.begin()), static_cast<int>(b - pegs.begin()), k));
        }
        return numbers;
    };
    const auto figurePairs = pairsOf(figure);
    const auto startPairs = pairsOf(start);
    if (!startPairs) return Error(Refusal::CannotBeMade);

    const int f = static_cast<int>(figure.size());
    const int s = static_cast<int>(start.size());
    const auto& classes = TheClasses().list;
    const auto c = std::find_if(classes.begin(), classes.end(),
                                [&](const SizeClass& x) { return x.pegs == k && x.figure == f && x.start == s; });
    if (c == classes.end()) throw std::logic_error("a board size without a class");
    const Natural board =
        c->first + RankOf(pegs) + c->pegSets * (RankOf(*figurePairs) + c->figures * RankOf(*startPairs));
    return Write(ShorterCodes(ShippedSymbols + 1) + board);
}

Result<CodedLevel> ShippedLevelOf(std::size_t place) {
    // Exactly as the pack has it, solution and all.
    const ShippedLevel& shipped = ShippedLevels::All()[place];
    return CodedLevel{shipped.pack, shipped.index, BoardLevel{shipped.map, shipped.solution}};
}

}  // namespace

std::size_t LevelCode::LongestCode() {
    // The largest board's code.
    static const std::size_t most = [] {
        std::string written = Write(ShorterCodes(ShippedSymbols + 1) + TheClasses().total - Natural(1));
        return static_cast<std::size_t>(std::count_if(written.begin(), written.end(), [](char ch) { return ch != '-'; }));
    }();
    return most;
}

std::string LevelCode::Grouped(std::string_view symbols) {
    std::string out;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += '-';
        out += symbols[i];
    }
    return out;
}

Result<std::string> LevelCode::OfShipped(const std::string& pack, int index) {
    const auto place = ShippedLevels::Find(pack, index);
    if (!place) return Error("no shipped level " + pack + ":" + std::to_string(index + 1));
    return Write(ShorterCodes(ShippedSymbols) + Natural(*place));
}

Result<std::string> LevelCode::Of(const MapDataRopes& map) {
    const std::vector<Rope> start = map.StartingRopes();
    const std::vector<Rope> figure = map.TemplateRopes();
    if (start.empty()) return Error(Refusal::NoStart);
    if (figure.empty()) return Error(Refusal::NoFigure);
    if (const char* fault = RopeFault(start)) return Error(fault);
    if (const char* fault = RopeFault(figure)) return Error(fault);
    if (start.size() > static_cast<std::size_t>(MaxStartRopes)) return Error(TooManyStartRopes);
    if (figure.size() > static_cast<std::size_t>(MaxFigureRopes)) return Error(TooManyFigureRopes);
    if (figure.size() <= start.size()) return Error(FigureTooSmall);
    if (const auto place = ShippedLevels::WithBoard(start, figure)) {
        const ShippedLevel& shipped = ShippedLevels::All()[*place];
        return OfShipped(shipped.pack, shipped.index);
    }
    return BoardCode(start, figure);
}

Result<CodedLevel> LevelCode::Decode(std::string_view code) {
    std::vector<std::uint32_t> digits;
    for (const char ch : code) {
        if (ch == ' ' || ch == '-' || ch == '\t') continue;
        const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        const auto at = Symbols.find(upper);
        if (at == std::string_view::npos) return Error(BadSymbol);
        digits.push_back(static_cast<std::uint32_t>(at));
    }
    if (digits.empty()) return Error(Empty);
    if (digits.size() < ShippedSymbols + 1) return Error(TooShort);
    if (digits.size() > LongestCode()) return Error(TooLong);
    const std::uint32_t check = digits.back();
    digits.pop_back();
    if (CheckOf(digits) != check) return Error(Mistyped);

    Natural value;
    for (auto d : digits) value.MulAdd(Base, d);
    if (digits.size() == ShippedSymbols) {
        if (value >= Natural(ShippedLevels::All().size())) return Error(NoSuchLevel);
        return ShippedLevelOf(digits[0] * Base + digits[1]);
    }

    // The board's number among all boards, and its size.
    const Natural board = ShorterCodes(digits.size()) - ShorterCodes(ShippedSymbols + 1) + value;
    const Classes& classes = TheClasses();
    if (board >= classes.total) return Error(TooLong);
    const auto c = std::upper_bound(classes.list.begin(), classes.list.end(), board,
                                    [](const Natural& n, const SizeClass& k) { return n < k.first; }) -
                   1;
    const auto [rest, pegRank] = Natural::DivMod(board - c->first, c->pegSets);
    const auto [startRank, figureRank] = Natural::DivMod(rest, c->figures);
    const std::vector<int> pegs = SetAt(pegRank, c->pegs, PegCount);
    auto ropesOf = [&](const Natural& rank, int count) {
        std::vector<Rope> ropes;
        for (int n : SetAt(rank, count, Pairs(c->pegs))) {
            const auto [a, b] = PairAt(n, c->pegs);
            ropes.emplace_back(PegAt(pegs[static_cast<std::size_t>(a)]), PegAt(pegs[static_cast<std::size_t>(b)]));
        }
        return ropes;
    };
    const std::vector<Rope> figure = ropesOf(figureRank, c->figure);
    const std::vector<Rope> start = ropesOf(startRank, c->start);
    // Every one of the pegs must be an end of the figure's ropes, else another code names this board.
    for (int peg : pegs) {
        const bool used = std::any_of(figure.begin(), figure.end(), [&](const Rope& r) {
            return PegOf(r.start) == peg || PegOf(r.end) == peg;
        });
        if (!used) return Error(NoSuchLevel);
    }

    auto level = MakeBoardLevel(start, figure);
    if (!level) return Error(level.Error());
    CodedLevel coded{std::nullopt, -1, std::move(*level)};
    if (const auto place = ShippedLevels::WithBoardTurned(start, figure)) {
        coded.shippedPack = ShippedLevels::All()[*place].pack;
        coded.shippedIndex = ShippedLevels::All()[*place].index;
    }
    return coded;
}

}  // namespace LevelGen
