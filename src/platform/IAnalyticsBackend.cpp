/*
 * Names each dependency status as fixed text; with no default case, compilers can warn when a new
 * status is left out.
 */
#include "platform/IAnalyticsBackend.h"

namespace platform {

const char* ToString(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available: return "Available";
        case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "?";
}

}  // namespace platform
