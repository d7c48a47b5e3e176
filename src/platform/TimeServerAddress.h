#pragma once
// The time-stamp service's base address: the "timeServer" setting, or the
// local time server (tools/timeserver) on its usual port. Plain http is
// accepted only for this machine; any other host needs https.
#include <string>

#include "base/Result.h"

namespace platform {

class Settings;

class TimeServerAddress {
public:
    static constexpr const char* Default = "http://127.0.0.1:8790";

    static std::string FromSettings(const Settings& settings);
    // The base address followed by `path` ("/session/timestamp"), or why the
    // base address cannot be used.
    static Result<std::string> Endpoint(const std::string& base, const std::string& path);
};

}  // namespace platform
