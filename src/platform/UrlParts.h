#pragma once
// An address taken apart by the device's own parser (curl's on the desktop,
// the browser's URL in a page), so the rules read the same parts everywhere.
#include <optional>
#include <string>

namespace platform {

struct UrlParts {
    std::string scheme;  // lower case
    std::string host;
    std::string user;  // a user name or password, when the address carries one
    std::string query;
    std::string fragment;
};

// Nothing when the text is not an address.
std::optional<UrlParts> ParseUrl(const std::string& text);

}  // namespace platform
