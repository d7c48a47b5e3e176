#pragma once
// The ropes the author lays out before playing: the level's starting state.
#include <vector>

#include "puzzle/Rope.h"
#include "base/Vectors.h"

namespace Scripts::Generator {

class FieldState {
public:
    const std::vector<Vec2>& Starts() const { return _starts; }
    const std::vector<Vec2>& Ends() const { return _ends; }
    int Count() const { return static_cast<int>(_starts.size()); }
    Rope Get(int i) const { return Rope(_starts.at(i), _ends.at(i)); }
    void Add(const Rope& rope);
    // Takes the last rope away (the author's undo while laying out); nothing when empty.
    void RemoveLast();
    void Clear();

private:
    std::vector<Vec2> _starts;
    std::vector<Vec2> _ends;
};

struct GeneratorMapData {
    FieldState defaultState;  // the starting ropes
    FieldState solvedState;   // not filled by the tool
};

}  // namespace Scripts::Generator
