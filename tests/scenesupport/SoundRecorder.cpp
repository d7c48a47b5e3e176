#include "scenesupport/SoundRecorder.h"

#include <memory>
#include <vector>

#include "app/SoundLayer.h"
#include "engine/Prefab.h"
#include "platform/SoundPlayer.h"
#include "screens/AudioActions.h"
#include "screens/AudioClips.h"
#include "screens/WindowLayer.h"

namespace testsupport {

SoundRecorder::SoundRecorder() {
    auto player = std::make_unique<platform::NullSoundPlayer>();
    const std::vector<float> silence(64, 0.0f);
    for (const AudioClips::Clip& clip : AudioClips::All()) player->RegisterClip(clip.name, silence, 44100, 2);
    // Kept now, because the next line hands ownership to SoundPlayer and the recorder holds just
    // this plain pointer.
    _player = player.get();
    platform::SoundPlayer::Install(std::move(player));
}

SoundRecorder::~SoundRecorder() { platform::SoundPlayer::Uninstall(); }

std::vector<std::string> SoundRecorder::OneShots() const {
    std::vector<std::string> clips;
    for (const auto& r : _player->Requests())
        if (r.kind == platform::NullSoundPlayer::Request::Kind::OneShot) clips.push_back(r.clip);
    return clips;
}

std::vector<std::string> SoundRecorder::Loops() {
    // Ending the one-shots first leaves the loops in Playing(), so a call also cuts short
    // one-shots still under way.
    _player->FinishOneShots();
    std::vector<std::string> clips;
    for (auto id : _player->Playing()) clips.push_back(_player->ClipOf(id));
    return clips;
}

AudioActions* BuildSoundLayer() {
    app::WindowLayer layer;
    layer.windows = UIWindow::Instance();  // the harness's, awake by now
    engine::BuildScope scope;
    return app::BuildSoundLayer(layer, {});
}

}  // namespace testsupport
