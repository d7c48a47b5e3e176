/*
 * Builds and reads tagged values. A primitive is kept as 64 raw bits beside its type, while
 * strings, decimals and objects keep only an index and not the content. The factories set the tag,
 * and the readers check it before they use the bits or the index, throwing std::logic_error on a
 * mismatch, so a caller that does not know the kind has to test it first.
 */
#include "database/nrbf/Value.h"

#include <bit>
#include <stdexcept>

namespace Scripts::Database::Nrbf {

namespace {
// Being noreturn, it lets the readers end on this call without a return of their own.
[[noreturn]] void WrongKind(const char* wanted) {
    throw std::logic_error(std::string("Value is not ") + wanted);
}
}  // namespace

// Takes the bits as given, so the caller must have widened them the way the reader of that type
// expects.
Value Value::Primitive(PrimitiveType type, std::uint64_t bits) {
    Value v;
    v._kind = Kind::Primitive;
    v._type = type;
    v._bits = bits;
    return v;
}

Value Value::Bool(bool v) { return Primitive(PrimitiveType::Boolean, v ? 1 : 0); }
Value Value::Byte(std::uint8_t v) { return Primitive(PrimitiveType::Byte, v); }
// Signed types are widened through int64_t so that the sign fills the upper bits: -2 is kept as
// FFFFFFFFFFFFFFFE, which AsInt64 reads back as -2 whatever the width was.
Value Value::SByte(std::int8_t v) { return Primitive(PrimitiveType::SByte, static_cast<std::uint64_t>(std::int64_t{v})); }
Value Value::Int16(std::int16_t v) { return Primitive(PrimitiveType::Int16, static_cast<std::uint64_t>(std::int64_t{v})); }
Value Value::UInt16(std::uint16_t v) { return Primitive(PrimitiveType::UInt16, v); }
Value Value::Int32(std::int32_t v) { return Primitive(PrimitiveType::Int32, static_cast<std::uint64_t>(std::int64_t{v})); }
Value Value::UInt32(std::uint32_t v) { return Primitive(PrimitiveType::UInt32, v); }
Value Value::Int64(std::int64_t v) { return Primitive(PrimitiveType::Int64, static_cast<std::uint64_t>(v)); }
Value Value::UInt64(std::uint64_t v) { return Primitive(PrimitiveType::UInt64, v); }
// The float's 32 bits go in the low half and the upper half is zero: 1.0f is kept as 3F800000.
Value Value::Single(float v) { return Primitive(PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)); }
Value Value::Double(double v) { return Primitive(PrimitiveType::Double, std::bit_cast<std::uint64_t>(v)); }
Value Value::Char(char32_t codePoint) { return Primitive(PrimitiveType::Char, codePoint); }
Value Value::TimeSpan(std::int64_t ticks) { return Primitive(PrimitiveType::TimeSpan, static_cast<std::uint64_t>(ticks)); }
Value Value::DateTime(std::uint64_t raw) { return Primitive(PrimitiveType::DateTime, raw); }

// A primitive by kind, yet its text is held by index, so it is read through StringIndex and its
// bits stay 0.
Value Value::Decimal(Index textIndex) {
    Value v = Primitive(PrimitiveType::Decimal, 0);
    v._index = textIndex;
    return v;
}

Value Value::String(Index stringIndex) {
    Value v;
    v._kind = Kind::String;
    v._index = stringIndex;
    return v;
}

Value Value::Object(Index objectIndex) {
    Value v;
    v._kind = Kind::Object;
    v._index = objectIndex;
    return v;
}

bool Value::AsBool() const {
    if (!IsPrimitive(PrimitiveType::Boolean)) WrongKind("a Boolean");
    return _bits != 0;
}

// Takes an Int32 alone; an Int16 or SByte is refused here and has to be read with AsInt64.
std::int32_t Value::AsInt32() const {
    if (!IsPrimitive(PrimitiveType::Int32)) WrongKind("an Int32");
    return static_cast<std::int32_t>(static_cast<std::int64_t>(_bits));
}

float Value::AsSingle() const {
    if (!IsPrimitive(PrimitiveType::Single)) WrongKind("a Single");
    return std::bit_cast<float>(static_cast<std::uint32_t>(_bits));
}

std::int64_t Value::AsInt64() const {
    // A value that is not a primitive is switched on as None, which no case lists, so it fails in
    // the default like a wrong type.
    switch (_kind == Kind::Primitive ? _type : PrimitiveType::None) {
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan: return static_cast<std::int64_t>(_bits);
        default: WrongKind("a signed integer");
    }
}

std::uint64_t Value::AsUInt64() const {
    switch (_kind == Kind::Primitive ? _type : PrimitiveType::None) {
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
        // A DateTime comes back as its raw 64 bits, whereas a TimeSpan is a signed tick count and
        // belongs to AsInt64.
        case PrimitiveType::DateTime: return _bits;
        default: WrongKind("an unsigned integer");
    }
}

double Value::AsDouble() const {
    if (IsPrimitive(PrimitiveType::Single)) return AsSingle();
    if (IsPrimitive(PrimitiveType::Double)) return std::bit_cast<double>(_bits);
    WrongKind("a floating-point number");
}

char32_t Value::AsChar() const {
    if (!IsPrimitive(PrimitiveType::Char)) WrongKind("a Char");
    return static_cast<char32_t>(_bits);
}

Index Value::StringIndex() const {
    if (_kind != Kind::String && !IsPrimitive(PrimitiveType::Decimal)) WrongKind("a String");
    return _index;
}

Index Value::ObjectIndex() const {
    if (_kind != Kind::Object) WrongKind("an object");
    return _index;
}

}  // namespace Scripts::Database::Nrbf
