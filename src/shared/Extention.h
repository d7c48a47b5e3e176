#pragma once
// Small helpers used from everywhere.
#include <functional>

#include "engine/Object.h"

namespace engine {
class Text;
}

namespace Extention {

// Runs `action` once after `seconds` of game time on a shared runner object
// ("ExtensionMethodHelper"), so it survives the caller being disabled. The
// owner plays no part.
void DoLateAction(const engine::Object* owner, std::function<void()> action, float seconds);

// Counts the text up from `from` to `to`, one value per (seconds / (to - from)),
// the first at once, on the same shared runner (it outlives the caller). A
// text that goes away ends the count.
void DoGrowValue(engine::Handle<engine::Text> text, int from, int to, float seconds);

}  // namespace Extention
