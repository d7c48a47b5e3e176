#pragma once
// A recording sound player installed for a test, knowing every clip of the
// game by name (a few silent frames each), so plays start and can be followed.
#include "platform/NullSoundPlayer.h"

class AudioActions;

namespace testsupport {

class SoundRecorder {
public:
    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    platform::NullSoundPlayer& player() { return *_player; }
    // The one-shots asked for since the last Clear, in order.
    std::vector<std::string> OneShots() const;
    // The loops playing now (one-shots count as finished).
    std::vector<std::string> Loops();
    void Clear() { _player->ClearRequests(); }

private:
    platform::NullSoundPlayer* _player;
};

// The game's sound layer as the main scene builds it (every window's buttons click).
AudioActions* BuildSoundLayer();

}  // namespace testsupport
