#include "platform/TimeServerAddress.h"

#include <cctype>

#include "platform/Settings.h"
#include "platform/UrlParts.h"

namespace platform {

namespace {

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
    std::optional<UrlParts> url = ParseUrl(base);
    if (!url) return Result<std::string>::Fail("the time server address '" + base + "' is not an address");
    const std::string& scheme = url->scheme;
    const std::string& host = url->host;
    if (scheme != "http" && scheme != "https")
        return Result<std::string>::Fail("the time server address '" + base + "' is not http or https");
    if (!url->query.empty() || !url->fragment.empty() || base.find_first_of("?#") != std::string::npos)
        return Result<std::string>::Fail("the time server address '" + base + "' has a query or a fragment");
    if (!url->user.empty())
        return Result<std::string>::Fail("the time server address must not carry a user name or password");
    if (scheme == "http" && !IsLoopback(host))
        return Result<std::string>::Fail("the time server address '" + base + "' needs https (plain http is for this machine only)");
    std::string trimmed = base;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    return trimmed + path;
}

}  // namespace platform
