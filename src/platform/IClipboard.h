#pragma once
// The device's clipboard, for a text the player copies out of the game (a
// level's code) and pastes back in. Each platform makes its own
// (device::MakeClipboard); a game without one keeps the text in memory.
#include <string>

namespace platform {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void Copy(const std::string& text) = 0;
    // What the clipboard holds now; empty when it holds no text.
    virtual std::string Paste() = 0;
};

// A clipboard of the game's own, for a device without one and for tests.
class MemoryClipboard : public IClipboard {
public:
    void Copy(const std::string& text) override { _text = text; }
    std::string Paste() override { return _text; }

private:
    std::string _text;
};

}  // namespace platform
