#pragma once
// The window types by name, as scripts write them ("Settings", "ShopBundle").
#include <optional>
#include <string>

namespace app {

// The type's number for its name or its number; nothing for anything else.
std::optional<int> WindowTypeFromText(const std::string& text);
std::string WindowTypeName(int type);
std::string WindowTypeNameList();

}  // namespace app
