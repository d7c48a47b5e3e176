#pragma once
// The game screen around the board: the top bar (home, the pack and level,
// skins), the buttons under the board (undo, restart, hint with the hints
// left), the level flow that conducts each level, and the windows it opens
// (the level-completed window, the single-prize window, the offers and the
// shop) with the listeners that open the hint offers.
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class HintSystem;
class IAdsProvider;
class RopeField;
class TemplateHolder;
class TemplateView;
class TraceSystem;
class UIGame;
class WCompleted;

namespace app {

struct WindowLayer;

// The board's parts the game screen drives.
struct BoardParts {
    RopeField* field = nullptr;
    TraceSystem* trace = nullptr;
    HintSystem* hints = nullptr;
    TemplateView* templateView = nullptr;
    TemplateHolder* figure = nullptr;
};

struct GameScreenParts {
    UIGame* game = nullptr;
    engine::Button* toMenu = nullptr;
    WCompleted* completed = nullptr;
    RopeField* field = nullptr;
};

// Under `gameRoot` (null: at the top); `gameWindow` is what the level flow
// shows and hides (null: nothing); `ads`: the adverts its windows show (null: none).
GameScreenParts BuildGameScreen(engine::Transform* gameRoot, engine::GameObject* gameWindow, const BoardParts& board,
                                const WindowLayer& layer, IAdsProvider* ads);

}  // namespace app
