#include "platform/IHttpClient.h"

#include <cctype>
#include <string_view>

namespace platform {

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::TimedOut: return "TimedOut";
        case HttpResult::TooLarge: return "TooLarge";
        case HttpResult::BadAddress: return "BadAddress";
    }
    return "?";
}

bool IsHttpAddress(const std::string& url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return (startsWith("http://") && url.size() > 7) || (startsWith("https://") && url.size() > 8);
}

}  // namespace platform
