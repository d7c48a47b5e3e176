// Addresses taken apart by the browser's URL, the parser its fetch uses.
#include <emscripten.h>

#include <cstdlib>

#include "platform/UrlParts.h"

// Five parts joined by newlines (no part of a parsed address holds one), or null.
EM_JS(char*, quenby_parse_url, (const char* text), {
    let u;
    try { u = new URL(UTF8ToString(text)); } catch (e) { return 0; }
    const host = u.hostname.includes(':') && !u.hostname.startsWith('[') ? '[' + u.hostname + ']' : u.hostname;
    const parts = [u.protocol.slice(0, -1), host, u.username + u.password, u.search.slice(1), u.hash.slice(1)]
                      .join(String.fromCharCode(10));
    const size = lengthBytesUTF8(parts) + 1;
    const out = _malloc(size);
    stringToUTF8(parts, out, size);
    return out;
});

namespace platform {

std::optional<UrlParts> ParseUrl(const std::string& text) {
    char* joined = quenby_parse_url(text.c_str());
    if (!joined) return std::nullopt;
    std::string all(joined);
    std::free(joined);
    UrlParts parts;
    std::string* fields[] = {&parts.scheme, &parts.host, &parts.user, &parts.query, &parts.fragment};
    std::size_t start = 0;
    for (std::string* field : fields) {
        std::size_t end = all.find('\n', start);
        *field = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? all.size() : end + 1;
    }
    return parts;
}

}  // namespace platform
