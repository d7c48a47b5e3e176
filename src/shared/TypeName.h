#pragma once
// A class's own name without namespaces, for objects named after their type.
#include <string>
#include <typeinfo>

namespace shared {
std::string ShortTypeName(const std::type_info& type);
}
