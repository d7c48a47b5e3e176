/*
 * Formats vectors as text with two decimals per component, so x = 1, y = 2.5 reads "(1.00, 2.50)".
 */
#include "engine/Math.h"

#include <cstdio>

namespace engine {

namespace {
std::string FormatFloat(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}
}  // namespace

std::string Vec2::ToString() const { return "(" + FormatFloat(x) + ", " + FormatFloat(y) + ")"; }

std::string Vec3::ToString() const {
    return "(" + FormatFloat(x) + ", " + FormatFloat(y) + ", " + FormatFloat(z) + ")";
}

}  // namespace engine
