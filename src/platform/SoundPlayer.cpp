/*
 * Keeps the player in one slot created on first use: Install replaces it, Uninstall empties it,
 * and Get fills an empty slot with a null player.
 */
#include "platform/SoundPlayer.h"

#include "platform/NullSoundPlayer.h"

namespace platform {

namespace {
std::unique_ptr<ISoundPlayer>& Slot() {
    static std::unique_ptr<ISoundPlayer> player;
    return player;
}
}  // namespace

ISoundPlayer& SoundPlayer::Install(std::unique_ptr<ISoundPlayer> player) {
    // Destroys the player installed before, so references to that one end here.
    Slot() = player ? std::move(player) : std::make_unique<NullSoundPlayer>();
    return *Slot();
}

std::unique_ptr<ISoundPlayer> SoundPlayer::Uninstall() { return std::move(Slot()); }

ISoundPlayer& SoundPlayer::Get() {
    if (!Slot()) Slot() = std::make_unique<NullSoundPlayer>();
    return *Slot();
}

}  // namespace platform
