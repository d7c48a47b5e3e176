// Addresses taken apart by curl, the parser the desktop's requests go through.
#include <curl/curl.h>

#include <memory>

#include "platform/UrlParts.h"

namespace platform {

namespace {
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string value(text);
    curl_free(text);
    return value;
}
}  // namespace

std::optional<UrlParts> ParseUrl(const std::string& text) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    UrlParts parts;
    parts.scheme = Part(url.get(), CURLUPART_SCHEME);
    parts.host = Part(url.get(), CURLUPART_HOST);
    parts.user = Part(url.get(), CURLUPART_USER) + Part(url.get(), CURLUPART_PASSWORD);
    parts.query = Part(url.get(), CURLUPART_QUERY);
    parts.fragment = Part(url.get(), CURLUPART_FRAGMENT);
    return parts;
}

}  // namespace platform
