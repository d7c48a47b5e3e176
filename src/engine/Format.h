#pragma once
// Positional text formatting in the style the game's log and UI texts are
// written in: "Amount to stay {0} edge {1}".
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

namespace engine {

std::string ToText(const std::string& v);
std::string ToText(std::string_view v);
std::string ToText(const char* v);
std::string ToText(bool v);
std::string ToText(int v);
std::string ToText(long v);
std::string ToText(long long v);
std::string ToText(unsigned v);
std::string ToText(unsigned long v);
std::string ToText(unsigned long long v);
std::string ToText(float v);
std::string ToText(double v);
std::string ToText(Vec2 v);
std::string ToText(Vec3 v);

template <typename T>
auto ToText(const T& v) -> decltype(v.ToString()) {
    return v.ToString();
}

// Replaces {0}, {1}, ... by the arguments; "{{" and "}}" stand for braces.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::vector<std::string>{ToText(args)...});
}

}  // namespace engine
