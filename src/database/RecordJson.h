#pragma once
// The JSON form of described records (StoredRecord.h): compact, public
// fields first and public properties after them, each in member order;
// enumerations as integers, booleans as true/false, strings escaped as
// JsonText writes them and null when absent.
//
// Reading takes members by name and leaves absent ones as they are. A member
// of the wrong kind fails a strict read as a whole (nothing changes); a
// lenient read leaves that member as it was and takes the rest.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "database/JsonText.h"
#include "database/StoredRecord.h"
#include "base/Result.h"

namespace Scripts::Database {

class RecordJson {
public:
    enum class Mode { Strict, Lenient };

    template <Described R>
    static std::string Write(const R& record) {
        std::string out;
        Append(out, record);
        return out;
    }

    template <Described R>
    static void Append(std::string& out, const R& record) {
        out += '{';
        bool first = true;
        for (JsonShow pass : {JsonShow::Field, JsonShow::Property}) {
            std::apply(
                [&](const auto&... member) {
                    auto one = [&](const auto& m) {
                        if (m.show != pass) return;
                        if (!first) out += ',';
                        first = false;
                        JsonText::AppendString(out, std::string_view(m.jsonName));
                        out += ':';
                        AppendValue(out, record.*(m.field));
                    };
                    (one(member), ...);
                },
                StoredRecord<R>::description.members);
        }
        out += '}';
    }

    // Reads the JSON object text over the record.
    template <Described R>
    static Status Read(std::string_view json, R& record, Mode mode) {
        const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
        if (object.is_discarded() || !object.is_object()) return Status::Fail("not a JSON object");
        return ReadObject(object, record, mode);
    }

    template <Described R>
    static Status ReadObject(const nlohmann::json& object, R& record, Mode mode) {
        if (mode == Mode::Lenient) {
            ReadMembers(object, record, mode);
            return Ok{};
        }
        R next = record;
        if (const char* wrong = ReadMembers(object, next, mode)) {
            return Status::Fail(std::string("member '") + wrong + "' has the wrong kind of value");
        }
        record = std::move(next);
        return Ok{};
    }

private:
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T>
    struct IsVector<std::vector<T>> : std::true_type {};

    template <typename T>
    static void AppendValue(std::string& out, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            JsonText::AppendBool(out, value);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            JsonText::AppendInt(out, value);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            JsonText::AppendString(out, value);
        } else if constexpr (DescribedEnum<T>) {
            JsonText::AppendInt(out, static_cast<std::int32_t>(value));
        } else if constexpr (IsVector<T>::value) {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i) out += ',';
                Append(out, value[i]);
            }
            out += ']';
        } else {
            static_assert(!sizeof(T), "a member type the JSON form does not hold");
        }
    }

    // The JSON name of the first member of the wrong kind, or null. A strict
    // read stops there; a lenient one goes on.
    template <Described R>
    static const char* ReadMembers(const nlohmann::json& object, R& record, Mode mode) {
        const char* wrong = nullptr;
        std::apply(
            [&](const auto&... member) {
                auto one = [&](const auto& m) {
                    if (m.show == JsonShow::Hidden || (wrong && mode == Mode::Strict)) return;
                    auto it = object.find(m.jsonName);
                    if (it == object.end()) return;
                    if (!ReadValue(*it, record.*(m.field), mode) && !wrong) wrong = m.jsonName;
                };
                (one(member), ...);
            },
            StoredRecord<R>::description.members);
        return wrong;
    }

    // False, and the field untouched, when the value is not of the field's kind.
    template <typename T>
    static bool ReadValue(const nlohmann::json& value, T& field, Mode mode) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) return false;
            field = value.get<bool>();
        } else if constexpr (std::is_same_v<T, std::int32_t> || DescribedEnum<T>) {
            std::optional<std::int32_t> n = JsonText::Int32(value);
            if (!n) return false;
            field = static_cast<T>(*n);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (value.is_null()) field.reset();
            else if (value.is_string()) field = value.get<std::string>();
            else return false;
        } else if constexpr (IsVector<T>::value) {
            if (value.is_null()) {
                field.clear();
                return true;
            }
            if (!value.is_array()) return false;
            T items;
            items.reserve(value.size());
            for (const nlohmann::json& e : value) {
                if (!e.is_object()) return false;
                if (ReadMembers(e, items.emplace_back(), mode) && mode == Mode::Strict) return false;
            }
            field = std::move(items);
        } else {
            static_assert(!sizeof(T), "a member type the JSON form does not hold");
        }
        return true;
    }
};

}  // namespace Scripts::Database
