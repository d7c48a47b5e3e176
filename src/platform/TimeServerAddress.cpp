/*
 * Checks a time server's base address and joins it to a request path. Endpoint lets libcurl split
 * the address, then refuses anything but https, or http to this machine, and returns the first
 * broken rule as a failure message.
 */
#include "platform/TimeServerAddress.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

#include "platform/Settings.h"

namespace platform {

namespace {

// libcurl hands out an allocated copy, which must be released with curl_free. A part the address
// lacks comes back as an empty string.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string value(text);
    curl_free(text);
    return value;
}

bool IsLoopback(std::string host) {
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

}  // namespace

std::string TimeServerAddress::FromSettings(const Settings& settings) { return settings.GetString(Settings::TimeServer, Default); }

Result<std::string> TimeServerAddress::Endpoint(const std::string& base, const std::string& path) {
    for (char c : base)
        if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)))
            return Result<std::string>::Fail("the time server address has a space or a control character in it");
    // Frees the handle on every return below.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    // With flags 0 libcurl does not guess a scheme, so an address without one fails here.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK)
        return Result<std::string>::Fail("the time server address '" + base + "' is not an address");
    std::string scheme = Part(url.get(), CURLUPART_SCHEME);
    std::string host = Part(url.get(), CURLUPART_HOST);
    if (scheme != "http" && scheme != "https")
        return Result<std::string>::Fail("the time server address '" + base + "' is not http or https");
    // The search in the raw text also catches a bare '?' or '#' at the end, whose part is empty.
    if (!Part(url.get(), CURLUPART_QUERY).empty() || !Part(url.get(), CURLUPART_FRAGMENT).empty() ||
        base.find_first_of("?#") != std::string::npos)
        return Result<std::string>::Fail("the time server address '" + base + "' has a query or a fragment");
    if (!Part(url.get(), CURLUPART_USER).empty())
        return Result<std::string>::Fail("the time server address must not carry a user name or password");
    if (scheme == "http" && !IsLoopback(host))
        return Result<std::string>::Fail("the time server address '" + base + "' needs https (plain http is for this machine only)");
    std::string trimmed = base;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    return trimmed + path;
}

}  // namespace platform
