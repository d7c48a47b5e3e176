#pragma once
// One member or element value of an object graph. Strings and objects live in
// the graph that holds the value; the value only names them by index, so a
// string shared a thousand times is stored once.
#include <cstdint>

#include "database/nrbf/RecordKinds.h"

namespace Scripts::Database::Nrbf {

using Index = std::uint32_t;

class Value {
public:
    enum class Kind : std::uint8_t { Null, Primitive, String, Object };

    Value() = default;  // null

    static Value Null() { return {}; }
    static Value Bool(bool v);
    static Value Byte(std::uint8_t v);
    static Value SByte(std::int8_t v);
    static Value Int16(std::int16_t v);
    static Value UInt16(std::uint16_t v);
    static Value Int32(std::int32_t v);
    static Value UInt32(std::uint32_t v);
    static Value Int64(std::int64_t v);
    static Value UInt64(std::uint64_t v);
    static Value Single(float v);
    static Value Double(double v);
    static Value Char(char32_t codePoint);
    static Value TimeSpan(std::int64_t ticks);
    static Value DateTime(std::uint64_t raw);   // ticks with the kind in the top two bits
    static Value Decimal(Index textIndex);      // the decimal's text, held in the graph
    // Any primitive from its stored bits (see Bits()).
    static Value Primitive(PrimitiveType type, std::uint64_t bits);
    static Value String(Index stringIndex);
    static Value Object(Index objectIndex);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsPrimitive() const { return _kind == Kind::Primitive; }
    bool IsPrimitive(PrimitiveType type) const { return _kind == Kind::Primitive && _type == type; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsObject() const { return _kind == Kind::Object; }
    PrimitiveType GetPrimitiveType() const { return _type; }

    // Typed reads; asking for the wrong kind is a programming fault (std::logic_error).
    bool AsBool() const;
    std::int32_t AsInt32() const;
    float AsSingle() const;
    std::int64_t AsInt64() const;    // any signed integer kind, and TimeSpan
    std::uint64_t AsUInt64() const;  // any unsigned integer kind, and DateTime
    double AsDouble() const;         // Single or Double
    char32_t AsChar() const;
    Index StringIndex() const;       // String values, and the text of a Decimal
    Index ObjectIndex() const;

    // The stored form of a primitive: integers sign- or zero-extended, floats as
    // their IEEE bit pattern, Char as its code point.
    std::uint64_t Bits() const { return _bits; }

    bool operator==(const Value& other) const = default;

private:
    Kind _kind = Kind::Null;
    PrimitiveType _type = PrimitiveType::None;
    Index _index = 0;
    std::uint64_t _bits = 0;
};

}  // namespace Scripts::Database::Nrbf
