/*
 * Keeps starts and ends in two parallel lists, changed together so that one index names one rope.
 */
#include "authoring/GeneratorMapData.h"

namespace Scripts::Generator {

void FieldState::Add(const Rope& rope) {
    _starts.push_back(rope.start);
    _ends.push_back(rope.end);
}

void FieldState::RemoveLast() {
    if (_starts.empty()) return;
    _starts.pop_back();
    _ends.pop_back();
}

void FieldState::Clear() {
    _starts.clear();
    _ends.clear();
}

}  // namespace Scripts::Generator
