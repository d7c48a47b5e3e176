#pragma once
// How the scripted player names and judges what is on the screen: an object by
// its path of names from its root, found by the path's end, and a picture or
// text as shown or not.
#include <string>

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace app {

// "Canvas/Completed/Card/Title".
std::string PathOf(const engine::GameObject* go);
// `tail` is the whole path or its last names ("Card/Title").
bool EndsWithPath(const std::string& path, const std::string& tail);
// Enabled, active, not fully transparent itself or through its groups.
bool Visible(const engine::Graphic& g);

}  // namespace app
