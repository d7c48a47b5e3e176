#pragma once
// Lifts a part of the interface over a lesson's dim (a layer of its own at a
// sorting order), and puts it back in its place.
namespace engine {
class GameObject;
}

class LayerRaise {
public:
    static void Raise(engine::GameObject* go, int sortingOrder);
    static void Lower(engine::GameObject* go);
    static bool IsRaised(const engine::GameObject* go);
};
