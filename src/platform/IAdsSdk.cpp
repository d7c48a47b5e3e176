/*
 * Turns an advert format into text, "?" for unlisted values.
 */
#include "platform/IAdsSdk.h"

namespace platform {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::RewardedVideo: return "RewardedVideo";
    }
    return "?";
}

}  // namespace platform
