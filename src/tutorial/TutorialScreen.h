#pragma once
// The lessons in the main scene: the first move and the hint on the game
// screen, the cake collection and the furnace on the menu, each with its
// hand, its dim and its words.
namespace engine {
class GameObject;
}
class CakeCollection;

namespace app {

struct TutorialScreenParts {
    engine::GameObject* gameRoot = nullptr;  // the board and the game screen
    engine::GameObject* menu = nullptr;      // the menu root
    CakeCollection* cakeCollection = nullptr;
};

class TutorialScreen {
public:
    // Returns the object that holds the lessons' manager.
    static engine::GameObject* Build(const TutorialScreenParts& parts);
};

}  // namespace app
