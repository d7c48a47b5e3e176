#pragma once
// The fireworks over the level-completed window of a pack's last level: the
// particles burst again every few seconds, with their sound, until stopped.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/ISoundPlayer.h"

class ParticlesSpawner : public engine::Component {
public:
    engine::Handle<engine::GameObject> particles;  // shown to burst, hidden between
    std::string clip;                              // the sound of a burst; none: silent

    static constexpr float FirstWait = 2.5f;
    static constexpr float Repeat = 2.5f;

    void StartLoop();
    void Stop();
    bool spawning() const { return _isSpawn; }

protected:
    void OnDisable() override { Stop(); }

private:
    engine::Routine Loop();
    engine::RoutineRef _loop;
    bool _isSpawn = false;
    platform::ISoundPlayer::PlayId _sound = platform::ISoundPlayer::None;
};
