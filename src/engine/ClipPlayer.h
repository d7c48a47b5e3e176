#pragma once
// Plays one clip at a time on its object, by name, without a state machine
// (skin tiles, small decorations). Advanced in frame phase 4 with the animators.
// A clip that does not loop stops on its last frame; disabling stops it.
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {

class ClipPlayer : public Component {
public:
    std::vector<AnimationClipPtr> clips;  // the first is the default
    bool playAutomatically = false;       // play the default clip whenever enabled
    float speed = 1;
    Signal<const AnimationEvent&> eventRaised;

    // From its start; false (and a warning) when there is no such clip.
    bool Play(const std::string& name);
    bool Play();  // the default clip
    // Stops where it is; what the clip set stays set.
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsPlaying(const std::string& name) const;
    // Shows the clip's first frame and leaves it stopped there (the default clip when no name).
    void ShowFirstFrame(const std::string& name = {});
    // The clip played or shown last (empty before any).
    const AnimationClipPtr& current() const { return _current; }
    float time() const { return static_cast<float>(_time); }

    void Advance(float seconds);
    static bool AdvanceAll(float deltaTime);  // whether any played
    static bool AnyPlaying();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationClipPtr Find(const std::string& name) const;
    static std::vector<ClipPlayer*>& Enabled();

    AnimationClipPtr _current;
    double _time = 0;
    bool _playing = false;
    bool _fresh = false;
    ClipBinding _binding;
};

}  // namespace engine
