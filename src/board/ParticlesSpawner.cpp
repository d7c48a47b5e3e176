/*
 * Runs a repeating burst of particles and sound as a routine that StartLoop begins and Stop ends.
 */
#include "board/ParticlesSpawner.h"

#include "platform/SoundPlayer.h"

void ParticlesSpawner::StartLoop() {
    // Ends an earlier loop first, so two never run side by side.
    Stop();
    if (!isActiveAndEnabled()) return;
    _isSpawn = true;
    _loop = StartRoutine(Loop());
}

void ParticlesSpawner::Stop() {
    _isSpawn = false;
    StopRoutine(_loop);
    if (_sound != platform::ISoundPlayer::None) platform::SoundPlayer::Get().Stop(_sound);
    _sound = platform::ISoundPlayer::None;
    if (particles) particles->SetActive(false);
}

engine::Routine ParticlesSpawner::Loop() {
    co_await engine::Wait(FirstWait);
    while (_isSpawn) {
        // Switching off and on again starts a new burst. One round takes 0.01 + 0.5 + 2.5 = 3.01
        // seconds, with the sound half a second into the burst.
        if (particles) particles->SetActive(false);
        co_await engine::Wait(0.01f);
        if (particles) particles->SetActive(true);
        co_await engine::Wait(0.5f);
        auto& player = platform::SoundPlayer::Get();
        if (!clip.empty() && player.HasClip(clip)) _sound = player.PlayOneShot(clip);
        co_await engine::Wait(Repeat);
    }
}
