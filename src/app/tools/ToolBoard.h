#pragma once
// The world the level tools share with the game: the bus and skins, the
// camera (a little lower than the game's, under the tools' cards), the board
// panel, and the game's own rope field with its undo history.
namespace engine {
class GameObject;
}
class RopeField;
class TraceSystem;

namespace app {

struct BoardArt;

// The tools look at the board from a little higher up than the game, for their cards above it.
inline constexpr float ToolCameraLift = 0.25f;

// Services, camera, background and the board's panel.
void BuildToolWorld(const BoardArt& art);

struct ToolField {
    RopeField* field = nullptr;
    TraceSystem* trace = nullptr;
};
// The field object (tag "field") the ropes' grab handlers look for, with no
// pegs yet and no figure check: the author decides when the figure is done.
ToolField BuildToolField(const BoardArt& art);

}  // namespace app
