#pragma once
// A class's own name without namespaces, as the game names objects after types.
#include <string>
#include <typeinfo>

namespace shared {
std::string ShortTypeName(const std::type_info& type);
}
