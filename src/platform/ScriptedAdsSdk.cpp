/*
 * Appends one line of text per call, in call order, so a test can compare the whole exchange with
 * the SDK. None of these calls raises an event by itself.
 */
#include "platform/ScriptedAdsSdk.h"

namespace platform {

void ScriptedAdsSdk::SetMetaData(const std::string& key, const std::string& value) { _calls.push_back("SetMetaData " + key + "=" + value); }

void ScriptedAdsSdk::ShouldTrackNetworkState(bool track) {
    _calls.push_back(std::string("ShouldTrackNetworkState ") + (track ? "true" : "false"));
}

void ScriptedAdsSdk::Init(const std::string& appKey, AdFormat format) { _calls.push_back("Init " + appKey + " " + ToString(format)); }

void ScriptedAdsSdk::ShowRewardedVideo(const std::string& placement) {
    // Kept so that Reward() can name the placement last shown.
    _lastPlacement = placement;
    _calls.push_back("ShowRewardedVideo " + placement);
}

void ScriptedAdsSdk::OnApplicationPause(bool paused) {
    _calls.push_back(std::string("OnApplicationPause ") + (paused ? "true" : "false"));
}

}  // namespace platform
