#pragma once
// The test process's time zone (TZ) while a scope lives: the device a player
// takes to another zone. Zones are given as POSIX rules, so no zone files are
// needed: "UTC0", "JST-9", Berlin's "CET-1CEST,M3.5.0,M10.5.0/3".
#include <optional>
#include <string>

namespace testsupport {

inline constexpr const char* Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* Tokyo = "JST-9";
inline constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";

class TimeZone {
public:
    explicit TimeZone(const std::string& zone);
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    // The device is now in `zone`.
    void Set(const std::string& zone);

private:
    std::optional<std::string> _saved;
};

}  // namespace testsupport
