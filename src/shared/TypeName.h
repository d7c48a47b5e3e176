#pragma once
// A class's name for objects named after their type and for log lines.
#include <string>
#include <typeinfo>

namespace shared {
std::string ShortTypeName(const std::type_info& type);
// The name with its namespaces as the game's logs write it: dotted, and the
// namespaces that lost their leading underscore in C++ given it back
// ("Scripts::HaldenTools::Bootstrapper" -> "_Scripts.HaldenTools.Bootstrapper").
std::string FullTypeName(const std::type_info& type);
}
