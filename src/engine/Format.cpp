/*
 * Turns values into text and puts those texts into numbered placeholders. The ToText overloads
 * convert single values, with float going through the double version, and FormatList copies a
 * pattern in one pass, replacing placeholders as it meets them. Inserted arguments are not scanned
 * again, so braces inside them stay as they are.
 */
#include "engine/Format.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string ToText(const std::string& v) { return v; }
std::string ToText(std::string_view v) { return std::string(v); }
// Building a std::string from a null pointer is undefined, so null becomes empty text.
std::string ToText(const char* v) { return v ? v : ""; }
std::string ToText(bool v) { return v ? "True" : "False"; }
std::string ToText(int v) { return std::to_string(v); }
std::string ToText(long v) { return std::to_string(v); }
std::string ToText(long long v) { return std::to_string(v); }
std::string ToText(unsigned v) { return std::to_string(v); }
std::string ToText(unsigned long v) { return std::to_string(v); }
std::string ToText(unsigned long long v) { return std::to_string(v); }

std::string ToText(double v) {
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (std::isnan(v)) return "NaN";
    char buf[64];
    // Seven significant digits hide the noise of a widened float: 0.1f prints as 0.1. Large values
    // switch to an exponent, so 1234567890 prints as 1.234568e+09.
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}
std::string ToText(float v) { return ToText(static_cast<double>(v)); }
std::string ToText(Vec2 v) { return v.ToString(); }
std::string ToText(Vec3 v) { return v.ToString(); }

std::string FormatList(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" yields the text "{0}" and not
        // an argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            std::size_t close = pattern.find('}', i);
            std::size_t index = 0;
            // An empty pair "{}" or a brace that is never closed is not a placeholder.
            bool ok = close != std::string_view::npos && close > i + 1;
            for (std::size_t k = i + 1; ok && k < close; ++k) {
                if (pattern[k] < '0' || pattern[k] > '9') ok = false;
                else index = index * 10 + static_cast<std::size_t>(pattern[k] - '0');
            }
            if (ok && index < args.size()) {
                out += args[index];
                i = close;
            } else {
                // Only the brace is copied and the scan goes on behind it, so "{5}" with two
                // arguments comes out unchanged.
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
