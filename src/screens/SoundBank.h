#pragma once
// Puts the game's sounds into the sound player. They are made in code once and
// kept as WAV files in <data>/cache/sounds under the sum of the code that
// makes them; a later start only loads them. Making them runs on a worker
// thread, so the first start is not held up: until they are in, a sound asked
// for is simply not heard, and `Ready` tells the sound layer to start the music.
#include <atomic>
#include <filesystem>
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "platform/JobRunner.h"

class SoundBank : public engine::Component {
public:
    static constexpr const char* KeyFile = "key.txt";
    // Raised on the main thread once every clip is in the player.
    static inline engine::Signal<> Ready;

    // <data>/cache/sounds.
    static std::filesystem::path DefaultFolder();

    std::filesystem::path folder;  // the default one when left empty
    // Where the sounds are made when none are kept (a worker thread unless set).
    std::unique_ptr<platform::IJobRunner> jobs;

    ~SoundBank() override;
    bool isReady() const { return _ready; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // What is kept was made by this code and is all there.
    bool KeptIsCurrent() const;
    // One clip a frame, so no frame (the first least) waits for all of them;
    // if one does not load, they are all made afresh.
    engine::Routine LoadKept();
    void MakeAll();
    void Stop();

    bool _ready = false;
    std::shared_ptr<std::atomic<bool>> _stop = std::make_shared<std::atomic<bool>>(false);
};
