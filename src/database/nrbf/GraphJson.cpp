#include "database/nrbf/GraphJson.h"

#include <cmath>
#include <optional>
#include <vector>
#include <nlohmann/json.hpp>

#include "database/nrbf/ByteReader.h"

namespace Scripts::Database::Nrbf {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 256;  // only graphs built in memory can be cyclic

// Three bytes is the longest form, enough for one UTF-16 unit: U+20AC gives E2 82 AC. A lone
// surrogate also comes out as three bytes, which are not valid UTF-8; the replace handler in Dump
// deals with those.
std::string Utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | ((cp >> 12) & 0x0F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

class JsonBuilder {
public:
    JsonBuilder(const Graph& graph, const JsonLimits& limits)
        : _g(graph), _limits(limits), _memo(graph.objects.size()) {}

    // What printing would cost, found before anything is built: shared objects
    // are counted once per use, memoized, so a doubling DAG costs one pass.
    void CheckCost() {
        const Cost c = Measure(_g.root, 0);
        // Either limit alone is enough to refuse; landing exactly on a limit is still allowed.
        if (c.nodes > _limits.maxNodes || c.text > _limits.maxTextBytes) {
            ByteReader::Fail(_g.root.IsObject() ? _g.ObjectAt(_g.root).offset : 0,
                             "the graph expands past the printing limit (shared objects repeat at each use)");
        }
    }

    // `at` is the object that holds the value, used only to give errors an offset; it is null for
    // the root.
    Json Convert(const Value& v, const Object* at, int depth) {
        Spend(1, 0, at);
        switch (v.GetKind()) {
            case Value::Kind::Null: return nullptr;
            case Value::Kind::Primitive: return Primitive(v, at);
            case Value::Kind::String: {
                const std::string& s = _g.StringAt(v);
                Spend(0, s.size(), at);
                return s;
            }
            case Value::Kind::Object: break;
        }
        const Object& o = _g.ObjectAt(v);
        // The root is at depth 0, so objects at depths 0 to 255 print and one at 256 fails. Plain
        // values are not held to this, having returned above.
        if (depth >= kMaxDepth) ByteReader::Fail(o.offset, "objects nest too deep to print");
        const Shape shape = ShapeOf(o);
        if (shape.array) return Array(*shape.array, shape.count, *shape.arrayObject, depth);
        const ClassObject& c = *o.AsClass();
        // Indexing is sound because ShapeOf reports an enum only when there is exactly one value
        // and it is primitive.
        if (shape.isEnum) return Primitive(c.values[0], &o);
        const ClassInfo& cls = _g.ClassOf(c);
        Json out = Json::object();
        Spend(0, cls.name.size(), &o);
        out["$type"] = cls.name;
        // Bounded by both counts, so an object with too few or too many values prints just the
        // pairs that exist.
        for (std::size_t i = 0; i < c.values.size() && i < cls.memberNames.size(); ++i) {
            Spend(0, cls.memberNames[i].size(), &o);
            out[cls.memberNames[i]] = Convert(c.values[i], &o, depth + 1);
        }
        return out;
    }

private:
    struct Cost {
        std::size_t nodes = 0;
        std::size_t text = 0;
    };

    // How an object prints: an array (an array object, or a List's first
    // `_size` items), an enum's integer, or a class object with its members.
    struct Shape {
        const ArrayObject* array = nullptr;
        const Object* arrayObject = nullptr;
        std::int32_t count = 0;
        bool isEnum = false;
    };

    // A list whose `_items` or `_size` is missing, of the wrong type or out of range falls through
    // to the plain Shape and prints as a class object with its raw members.
    Shape ShapeOf(const Object& o) const {
        if (const ArrayObject* a = o.AsArray()) return Shape{a, &o, a->length, false};
        const ClassObject& c = *o.AsClass();
        const ClassInfo& cls = _g.ClassOf(c);
        if (cls.memberNames.size() == 1 && cls.memberNames[0] == "value__" && c.values.size() == 1 && c.values[0].IsPrimitive()) {
            return Shape{nullptr, nullptr, 0, true};
        }
        if (cls.name.starts_with("System.Collections.Generic.List`1")) {
            const Value* items = _g.Member(c, "_items");
            const Value* size = _g.Member(c, "_size");
            const ArrayObject* a = items ? _g.ArrayAt(*items) : nullptr;
            // `_size` may be below the array length, so a list with 8 slots and `_size` 5 prints
            // five elements. The bound keeps a stated size from exceeding the slots there are.
            if (a && size && size->IsPrimitive(PrimitiveType::Int32) && size->AsInt32() >= 0 && size->AsInt32() <= a->length) {
                return Shape{a, &_g.ObjectAt(*items), size->AsInt32(), false};
            }
        }
        return Shape{};
    }

    static std::size_t Add(std::size_t a, std::size_t b) {
        // A quarter of the range, so a + b of two capped counts never wraps (32 bits in a page).
        constexpr std::size_t cap = std::size_t{1} << (sizeof(std::size_t) * 8 - 2);
        return a + b > cap || a + b < a ? cap : a + b;
    }

    Cost Measure(const Value& v, int depth) {
        if (v.IsString()) return Cost{1, _g.StringAt(v).size()};
        if (v.IsPrimitive(PrimitiveType::Decimal)) return Cost{1, _g.StringAt(v).size()};
        if (!v.IsObject()) return Cost{1, 0};
        const Index index = v.ObjectIndex();
        const Object& o = _g.ObjectAt(v);
        // A hit skips the depth test, so an object first met near the root and again far deeper
        // passes here; Convert makes its own depth test at each use.
        if (_memo.at(index)) return *_memo[index];
        // Also what ends a cycle: an object's memo is filled only after its members are measured,
        // so a loop finds no entry and recurses until this limit.
        if (depth >= kMaxDepth) ByteReader::Fail(o.offset, "objects nest too deep to print");
        Cost cost{1, 0};
        const Shape shape = ShapeOf(o);
        if (shape.array) {
            // Two per slot, on top of each item's own cost, keeps the estimate at or above what
            // Convert spends. Three slots with one Int32 measure 1 + 6 + 1 = 8, while Convert
            // spends 1 + 3 + 1 = 5.
            cost.nodes = Add(cost.nodes, 2 * static_cast<std::size_t>(shape.count));
            for (const ArrayItem& item : shape.array->items) {
                // Items ascend by index, so the first one past the count ends the loop; leftovers
                // beyond a list's `_size` are neither measured nor printed.
                if (item.index >= shape.count) break;
                const Cost c = Measure(item.value, depth + 1);
                cost.nodes = Add(cost.nodes, c.nodes);
                cost.text = Add(cost.text, c.text);
            }
        } else if (!shape.isEnum) {
            const ClassObject& c = *o.AsClass();
            const ClassInfo& cls = _g.ClassOf(c);
            cost.text = cls.name.size();
            for (std::size_t i = 0; i < c.values.size() && i < cls.memberNames.size(); ++i) {
                const Cost m = Measure(c.values[i], depth + 1);
                cost.nodes = Add(cost.nodes, m.nodes);
                // Member names are counted at each use, since every printed object repeats its
                // keys.
                cost.text = Add(Add(cost.text, m.text), cls.memberNames[i].size());
            }
        }
        _memo[index] = cost;
        return cost;
    }

    // Keeps running totals during conversion and stops as soon as one passes its limit. Callers
    // spend before they build, so the refused piece is never made.
    void Spend(std::size_t nodes, std::size_t text, const Object* at) {
        _nodes += nodes;
        _text += text;
        if (_nodes > _limits.maxNodes || _text > _limits.maxTextBytes) {
            ByteReader::Fail(at ? at->offset : 0, "the graph expands past the printing limit (shared objects repeat at each use)");
        }
    }

    // `count` can be less than a.length when the array backs a list.
    Json Array(const ArrayObject& a, std::int32_t count, const Object& o, int depth) {
        Spend(static_cast<std::size_t>(count), 0, &o);  // the slots, paid for before any is made
        Json out = Json::array();
        std::size_t next = 0;
        for (std::int32_t i = 0; i < count; ++i) {
            // `next` walks the sparse items alongside the slots: with items at 0 and 2 and a count
            // of 4, the output is value, null, value, null.
            if (next < a.items.size() && a.items[next].index == i) {
                out.push_back(Convert(a.items[next++].value, &o, depth + 1));
            } else {
                out.push_back(nullptr);
            }
        }
        return out;
    }

    Json Primitive(const Value& v, const Object* at) {
        // Integers are widened by signedness, so a UInt64 above the Int64 range keeps its value.
        // DateTime and TimeSpan print as plain integers, not as formatted times.
        switch (v.GetPrimitiveType()) {
            case PrimitiveType::Boolean: return v.AsBool();
            case PrimitiveType::Byte:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32:
            case PrimitiveType::UInt64:
            case PrimitiveType::DateTime: return v.AsUInt64();
            case PrimitiveType::SByte:
            case PrimitiveType::Int16:
            case PrimitiveType::Int32:
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan: return v.AsInt64();
            case PrimitiveType::Single:
            case PrimitiveType::Double: {
                const double d = v.AsDouble();
                // Whole numbers print as integers, as the manifest writes them.
                if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
                    return static_cast<std::int64_t>(d);
                }
                return d;
            }
            case PrimitiveType::Char: return Utf8(v.AsChar());
            // A decimal is kept as text in the graph's string table and printed as a JSON string,
            // which preserves its digits.
            case PrimitiveType::Decimal: {
                const std::string& s = _g.StringAt(v);
                Spend(0, s.size(), at);
                return s;
            }
            default: return nullptr;
        }
    }

    const Graph& _g;
    JsonLimits _limits;
    std::vector<std::optional<Cost>> _memo;
    std::size_t _nodes = 0;
    std::size_t _text = 0;
};

}  // namespace

// CheckCost has to run before Convert, so an oversized graph is refused before any JSON is
// allocated. Only StreamFault becomes an error result; a std::logic_error from a Graph lookup with
// a bad index reaches the caller.
Result<std::string> GraphJson::Dump(const Graph& graph, int indent, const JsonLimits& limits) {
    try {
        JsonBuilder builder(graph, limits);
        builder.CheckCost();
        Json json = builder.Convert(graph.root, nullptr, 0);
        // With the replace handler, bytes that are not valid UTF-8 become U+FFFD instead of making
        // dump throw.
        return json.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (const StreamFault& fault) {
        return fault.Error();
    }
}

}  // namespace Scripts::Database::Nrbf
