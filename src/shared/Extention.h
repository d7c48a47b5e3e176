#pragma once
// Small helpers used from everywhere.
#include <functional>

namespace engine {
class Object;
}

namespace Extention {

// Runs `action` once after `seconds` of game time on a shared runner object
// ("ExtensionMethodHelper"), so it survives the caller being disabled. The
// owner plays no part.
void DoLateAction(const engine::Object* owner, std::function<void()> action, float seconds);

}  // namespace Extention
