#pragma once
// Time of the current engine, as the game's code reads it.
namespace engine {

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static int frameCount();
};

}  // namespace engine
