#include "support/TimeZone.h"

#include <cstdlib>
#include <ctime>

namespace testsupport {

TimeZone::TimeZone(const std::string& zone) {
    if (const char* tz = std::getenv("TZ")) _saved = tz;
    Set(zone);
}

TimeZone::~TimeZone() {
    if (_saved) setenv("TZ", _saved->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

void TimeZone::Set(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

}  // namespace testsupport
