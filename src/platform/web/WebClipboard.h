#pragma once
// The page's clipboard: a copy goes to the browser's (navigator.clipboard,
// which a page may write on a tap). Reading it back asks the player's leave
// and answers later, so a paste gives what the game copied last, or the
// text the page was given by a paste event into the canvas.
#include "platform/IClipboard.h"

namespace platform::web {

class WebClipboard : public IClipboard {
public:
    void Copy(const std::string& text) override;
    std::string Paste() override;

private:
    MemoryClipboard _copied;
};

}  // namespace platform::web
