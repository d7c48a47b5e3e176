#pragma once
// A frame with one of everything the renderer draws, and checks on its pixels,
// shared by the software-target and window tests.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Render.h"

namespace rendertest {

constexpr int Width = 360;
constexpr int Height = 240;

engine::RenderFrame DemoFrame();

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel
    bool ok = false;
    struct Pixel { int r, g, b; };
    Pixel At(int x, int y) const;
};

// Reads a PNG back with Cairo.
Image LoadPng(const std::string& path);

// Checks the demo frame's pixels at the places they must be.
void ExpectDemoPixels(const Image& image, engine::Vec2 titleSize);

// Copies a screenshot to $QUENBY_SCREENSHOT_DIR (when set) so a person can look at it.
void Keep(const std::string& path, const std::string& name);

}  // namespace rendertest
