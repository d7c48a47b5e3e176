/*
 * Names each HTTP result as a string literal, valid for the whole run; the "?" after the switch
 * catches values from outside the enum.
 */
#include "platform/IHttpClient.h"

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

}  // namespace platform
