#pragma once
// The one sound player of the app. main() installs the SDL player; with none
// installed (tests, tools) a NullSoundPlayer stands in, so code that plays
// sounds never has to ask whether there is a player.
#include <memory>

#include "platform/ISoundPlayer.h"

namespace platform {

class SoundPlayer {
public:
    static ISoundPlayer& Install(std::unique_ptr<ISoundPlayer> player);
    // Gives the installed player back; a fresh null player stands in after.
    static std::unique_ptr<ISoundPlayer> Uninstall();
    static ISoundPlayer& Get();
};

}  // namespace platform
