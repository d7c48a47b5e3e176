#pragma once
// The desktop's clipboard through SDL. Without a video subsystem (a headless
// run) SDL has none, and the text stays in the game's memory.
#include "platform/IClipboard.h"

namespace platform::sdl {

class SdlClipboard : public IClipboard {
public:
    void Copy(const std::string& text) override;
    std::string Paste() override;

private:
    MemoryClipboard _fallback;
};

}  // namespace platform::sdl
