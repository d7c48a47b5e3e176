#pragma once
// Each stored record is described once: its class name in the files and its
// members in the order the files hold them, each with the name its JSON form
// uses. The binary codec (nrbf/RecordCodec.h) and the JSON form
// (RecordJson.h) both walk that description, so a record costs one of these:
//
//   template <>
//   struct Scripts::Database::StoredRecord<CakesContainer::CakeRecord> {
//       using R = CakesContainer::CakeRecord;
//       static constexpr auto description = Describe("_Scripts.Database.Containers.CakesContainer+CakeRecord",
//           Field("id", &R::id), Field("totalLayers", &R::totalLayers), Field("openedLayers", &R::openedLayers));
//   };
//
// Members may be bool, std::int32_t, float, std::optional<std::string> (a
// string that may be null), an enumeration with a StoredEnum, or a
// std::vector of described records (a List<T> in the files).
#include <string>
#include <tuple>
#include <vector>

namespace Scripts::Database {

// The code library every game class is written under.
inline constexpr const char* kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// How a member shows in the JSON form, which lists a class's public fields
// first and its public properties after them; a private field is left out.
enum class JsonShow : unsigned char { Field, Property, Hidden };

template <typename Owner, typename T>
struct Member {
    using Type = T;
    const char* name;  // the field's name in the files
    T Owner::*field;
    const char* jsonName;
    JsonShow show;
};

// A public field: the same name in both forms.
template <typename Owner, typename T>
constexpr Member<Owner, T> Field(const char* name, T Owner::*field) {
    return {name, field, name, JsonShow::Field};
}
// A private field the JSON form shows through a public property.
template <typename Owner, typename T>
constexpr Member<Owner, T> Property(const char* name, T Owner::*field, const char* jsonName) {
    return {name, field, jsonName, JsonShow::Property};
}
// A private field the JSON form leaves out.
template <typename Owner, typename T>
constexpr Member<Owner, T> Hidden(const char* name, T Owner::*field) {
    return {name, field, name, JsonShow::Hidden};
}

template <typename... Members>
struct Description {
    const char* className;
    std::tuple<Members...> members;
};

template <typename... Members>
constexpr Description<Members...> Describe(const char* className, Members... members) {
    return {className, std::tuple<Members...>(members...)};
}

// Specialised for every stored class with `static constexpr auto description`.
template <typename T>
struct StoredRecord;

// Specialised for every stored enumeration with `static constexpr const char*
// className`; the files hold it as a value-type record of that class whose one
// member `value__` is the Int32 value.
template <typename E>
struct StoredEnum;

template <typename T>
concept Described = requires { StoredRecord<T>::description; };
template <typename E>
concept DescribedEnum = requires { StoredEnum<E>::className; };

// Files whose root is not a class object: an array of records (R[]), a
// List<R>, or one string.
template <Described R>
struct ArrayFile {
    std::vector<R> items;
    bool operator==(const ArrayFile&) const = default;
};
template <Described R>
struct ListFile {
    std::vector<R> items;
    bool operator==(const ListFile&) const = default;
};
struct StringFile {
    std::string text;
    bool operator==(const StringFile&) const = default;
};

}  // namespace Scripts::Database
