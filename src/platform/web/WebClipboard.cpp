#include "platform/web/WebClipboard.h"

#include <emscripten.h>

#include <cstdlib>

namespace platform::web {

namespace {
EM_JS(void, quenby_copy_text, (const char* text), {
    const value = UTF8ToString(text);
    Module.quenbyPasted = value;
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(value).catch(() => {});
});

// What a paste into the page brought, else null.
EM_JS(char*, quenby_pasted_text, (), {
    if (!Module.quenbyPasteWatched) {
        Module.quenbyPasteWatched = true;
        window.addEventListener('paste', (e) => {
            const t = e.clipboardData && e.clipboardData.getData('text');
            if (t) Module.quenbyPasted = t;
        });
    }
    if (typeof Module.quenbyPasted !== 'string') return 0;
    const size = lengthBytesUTF8(Module.quenbyPasted) + 1;
    const out = _malloc(size);
    stringToUTF8(Module.quenbyPasted, out, size);
    return out;
});
}  // namespace

void WebClipboard::Copy(const std::string& text) {
    _copied.Copy(text);
    quenby_copy_text(text.c_str());
}

std::string WebClipboard::Paste() {
    char* pasted = quenby_pasted_text();
    if (!pasted) return _copied.Paste();
    std::string text = pasted;
    std::free(pasted);
    return text;
}

}  // namespace platform::web
