#pragma once
// An animation written in code: keyframe tracks for properties of the object it
// plays on (or of a descendant found by path, "panel/icon"), and named events at
// times. Clips are shared, read-only data; Animator and ClipPlayer play them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Tween.h"

namespace engine {

class GameObject;

// What a track animates. Alpha goes to the object's CanvasGroup when it has one,
// else to its user-interface graphics, else to its sprite. AnchoredPosition is
// the RectTransform's, or the local x, y of an object without one.
enum class AnimatedProperty { AnchoredPosition, Scale, Rotation, Alpha, Active, Sprite };

// `ease` shapes the way into this key from the one before. Active and Sprite
// tracks hold each key's value until the next key.
template <typename T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string text;  // optional arguments for whoever listens
    int number = 0;
};

// Which objects a playing clip drives, found once per clip and kept as handles.
struct ClipBinding {
    const void* clip = nullptr;
    std::vector<Handle<GameObject>> targets;  // one per track
    void Reset() {
        clip = nullptr;
        targets.clear();
    }
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false) {
        return std::make_shared<AnimationClip>(std::move(name), length, loop);
    }

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    bool loop() const { return _loop; }

    // Keys need not be sorted; a track needs at least one. "" is the object itself.
    AnimationClip& AnchoredPosition(const std::string& path, std::vector<Keyframe<Vec2>> keys);
    AnimationClip& Scale(const std::string& path, std::vector<Keyframe<Vec2>> keys);
    AnimationClip& Rotation(const std::string& path, std::vector<Keyframe<float>> keys);
    AnimationClip& Alpha(const std::string& path, std::vector<Keyframe<float>> keys);
    AnimationClip& Active(const std::string& path, std::vector<Keyframe<bool>> keys);
    AnimationClip& Sprite(const std::string& path, std::vector<Keyframe<SpritePtr>> keys);
    AnimationClip& Event(float time, std::string name, std::string text = {}, int number = 0);

    const std::vector<AnimationEvent>& events() const { return _events; }

    // Time inside the clip for a time since the clip started: wrapped when it
    // loops, held at the last frame when it does not.
    float ClipTime(double playTime) const;
    // Sets every tracked property to its value at `clipTime`.
    void Apply(GameObject& root, float clipTime, ClipBinding& binding) const;
    // Calls `fire` for each event passed while the play time went from `from`
    // to `to` (`from` itself counts when `includeFrom`): once per pass of a
    // looping clip, once in all for one that does not loop.
    void ForEachEvent(double from, double to, bool includeFrom,
                      const std::function<void(const AnimationEvent&)>& fire) const;

private:
    struct Track {
        std::string path;
        AnimatedProperty property;
        std::vector<float> times;
        std::vector<Ease> eases;
        std::vector<Vec2> values;      // floats and bools in x
        std::vector<SpritePtr> sprites;
    };
    template <typename T, typename Put>
    AnimationClip& AddTrack(const std::string& path, AnimatedProperty property, std::vector<Keyframe<T>> keys,
                            Put put);
    Vec2 SampleValue(const Track& track, float t) const;
    static std::size_t KeyAtOrBefore(const Track& track, float t);
    void Bind(GameObject& root, ClipBinding& binding) const;

    std::string _name;
    float _length;
    bool _loop;
    std::vector<Track> _tracks;
    std::vector<AnimationEvent> _events;  // sorted by time
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
