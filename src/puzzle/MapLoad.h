#pragma once
// What reading a map gives: the map, or a message saying what is wrong with the file.
#include <optional>
#include <string>

template <typename T>
struct MapLoad {
    std::optional<T> map;
    std::string error;  // empty when map is set

    explicit operator bool() const { return map.has_value(); }

    static MapLoad Ok(T value) { return MapLoad{std::move(value), {}}; }
    static MapLoad Fail(std::string message) { return MapLoad{std::nullopt, std::move(message)}; }
};
