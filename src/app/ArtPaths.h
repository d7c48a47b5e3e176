#pragma once
// The art families' pictures under resource paths, for what the game loads by
// path (platform::SpriteResources::Load("UI/Prizes/Candie")). Registering
// paints nothing: each picture is painted the first time its path is loaded.
#include <string>
#include <vector>

namespace app {

class ArtPaths {
public:
    // Safe to call again (each scene that loads pictures by path does).
    static void Register();
    // Every path Register names.
    static std::vector<std::string> Paths();
};

}  // namespace app
