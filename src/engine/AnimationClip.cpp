/*
 * Holds keyframe tracks and timed events and plays them onto a tree of objects. The track builders
 * all end in AddTrack and, like Event, return the clip so calls can be chained. For playing,
 * ClipTime folds the running time into the clip, Apply samples the tracks at that folded time, and
 * ForEachEvent reports events between two unfolded running times. Path lookups are kept in a
 * ClipBinding outside the clip, so one clip can drive several roots, each with its own binding.
 */
#include "engine/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"

namespace engine {

namespace {
// Frame times add up in floats; an event or key this close counts as reached.
constexpr double Slack = 1e-6;
// A frame that skips ahead (speed 1000) fires a looping clip's events at most this many passes.
constexpr long long MaxPassesPerAdvance = 64;
}  // namespace

// A negative length becomes 0, for which ClipTime answers 0 at any play time.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(std::max(0.0f, length)), _loop(loop) {}

template <typename T, typename Put>
AnimationClip& AnimationClip::AddTrack(const std::string& path, AnimatedProperty property,
                                       std::vector<Keyframe<T>> keys, Put put) {
    // Sampling reads a key without checking that one exists, so an empty track must never get in.
    if (keys.empty()) throw std::invalid_argument("Animation clip '" + _name + "': a track needs a key");
    // The stable sort keeps keys of equal time in the order given. Two keys at 0.5 therefore make
    // a jump: the value eases towards the first, and from 0.5 on the second holds.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    Track t{path, property, {}, {}, {}, {}};
    for (const auto& k : keys) {
        t.times.push_back(k.time);
        t.eases.push_back(k.ease);
        // `put` appends to either values or sprites, so one index fits the times, the eases and
        // the list in use.
        put(t, k.value);
    }
    _tracks.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::AnchoredPosition(const std::string& path, std::vector<Keyframe<Vec2>> keys) {
    return AddTrack(path, AnimatedProperty::AnchoredPosition, std::move(keys),
                    [](Track& t, Vec2 v) { t.values.push_back(v); });
}

AnimationClip& AnimationClip::Scale(const std::string& path, std::vector<Keyframe<Vec2>> keys) {
    return AddTrack(path, AnimatedProperty::Scale, std::move(keys), [](Track& t, Vec2 v) { t.values.push_back(v); });
}

AnimationClip& AnimationClip::Rotation(const std::string& path, std::vector<Keyframe<float>> keys) {
    return AddTrack(path, AnimatedProperty::Rotation, std::move(keys),
                    [](Track& t, float v) { t.values.push_back({v, 0}); });
}

AnimationClip& AnimationClip::Alpha(const std::string& path, std::vector<Keyframe<float>> keys) {
    return AddTrack(path, AnimatedProperty::Alpha, std::move(keys),
                    [](Track& t, float v) { t.values.push_back({v, 0}); });
}

AnimationClip& AnimationClip::Active(const std::string& path, std::vector<Keyframe<bool>> keys) {
    return AddTrack(path, AnimatedProperty::Active, std::move(keys),
                    [](Track& t, bool v) { t.values.push_back({v ? 1.0f : 0.0f, 0}); });
}

AnimationClip& AnimationClip::Sprite(const std::string& path, std::vector<Keyframe<SpritePtr>> keys) {
    return AddTrack(path, AnimatedProperty::Sprite, std::move(keys),
                    [](Track& t, const SpritePtr& s) { t.sprites.push_back(s); });
}

AnimationClip& AnimationClip::Event(float time, std::string name, std::string text, int number) {
    AnimationEvent e{time, std::move(name), std::move(text), number};
    // Keeps events sorted by time; one with an equal time goes after those already there, so they
    // fire in the order added.
    auto at = std::upper_bound(_events.begin(), _events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    _events.insert(at, std::move(e));
    return *this;
}

// For a length of 2, a play time of 5 gives 1 when looping and 2 when not. A looping clip at
// exactly 2 is back at 0, so its end is never sampled as such.
float AnimationClip::ClipTime(double playTime) const {
    if (_length <= 0 || playTime <= 0) return 0;
    if (!_loop) return static_cast<float>(std::min<double>(playTime, _length));
    double t = std::fmod(playTime, static_cast<double>(_length));
    return static_cast<float>(t);
}

// Before the first key the answer is 0, so the first key's value also holds for the time ahead of
// it.
std::size_t AnimationClip::KeyAtOrBefore(const Track& track, float t) {
    auto it = std::upper_bound(track.times.begin(), track.times.end(), t + static_cast<float>(Slack));
    return it == track.times.begin() ? 0 : static_cast<std::size_t>(it - track.times.begin()) - 1;
}

Vec2 AnimationClip::SampleValue(const Track& track, float t) const {
    std::size_t i = KeyAtOrBefore(track, t);
    // Past the last key, or not yet beyond key i, there is nothing to blend and the key's own
    // value is held.
    if (i + 1 >= track.times.size() || t <= track.times[i]) return track.values[i];
    float span = track.times[i + 1] - track.times[i];
    float u = span > 0 ? (t - track.times[i]) / span : 1.0f;
    // The ease belongs to the key being approached. With values 0 at time 1 and 10 at time 2, t =
    // 1.5 gives u = 0.5, and an ease returning 0.5 there yields 5.
    float e = Evaluate(track.eases[i + 1], u);
    // Overshooting eases (out-back) may leave 0..1, so no clamping here.
    return track.values[i] + (track.values[i + 1] - track.values[i]) * e;
}

void AnimationClip::Bind(GameObject& root, ClipBinding& binding) const {
    binding.clip = this;
    binding.targets.clear();
    binding.targets.reserve(_tracks.size());
    for (const Track& t : _tracks) {
        if (t.path.empty()) {
            binding.targets.emplace_back(&root);
            continue;
        }
        Transform* found = root.transform().Find(t.path);
        // A path not found still takes a slot, because targets and tracks are matched by index.
        binding.targets.emplace_back(found ? found->gameObject() : nullptr);
    }
}

void AnimationClip::Apply(GameObject& root, float clipTime, ClipBinding& binding) const {
    // Paths are looked up again only for another clip or a different track count. An object added
    // later under a missing path stays unseen until the next Bind.
    if (binding.clip != this || binding.targets.size() != _tracks.size()) Bind(root, binding);
    // Setting a property may run callbacks (activation) that rebind; the size is checked each time.
    for (std::size_t i = 0; i < _tracks.size() && i < binding.targets.size(); ++i) {
        GameObject* go = binding.targets[i].get();
        // Missing or destroyed targets are skipped, and the other tracks still play.
        if (!go) continue;
        const Track& track = _tracks[i];
        switch (track.property) {
            case AnimatedProperty::AnchoredPosition: {
                Vec2 v = SampleValue(track, clipTime);
                if (RectTransform* rt = go->transform().rect()) rt->anchoredPosition = v;
                else go->transform().SetLocalPosition({v, go->transform().localPosition().z});
                break;
            }
            case AnimatedProperty::Scale: {
                Vec2 v = SampleValue(track, clipTime);
                go->transform().SetLocalScale({v.x, v.y, go->transform().localScale().z});
                break;
            }
            case AnimatedProperty::Rotation: go->transform().SetLocalRotation(SampleValue(track, clipTime).x); break;
            case AnimatedProperty::Alpha: {
                float a = SampleValue(track, clipTime).x;
                // A CanvasGroup takes the alpha alone, leaving the graphics' own colours as they
                // are. Without one, every Graphic on the object gets it, and a SpriteRenderer only
                // when there is no Graphic.
                if (auto* group = go->GetComponent<CanvasGroup>()) {
                    group->alpha = a;
                    break;
                }
                auto graphics = go->GetComponents<Graphic>();
                for (Graphic* g : graphics) g->color.a = a;
                if (graphics.empty())
                    if (auto* s = go->GetComponent<SpriteRenderer>()) s->color.a = a;
                break;
            }
            case AnimatedProperty::Active: {
                // On and off are stored as 1 and 0 and taken from the key reached, without
                // blending.
                bool on = track.values[KeyAtOrBefore(track, clipTime)].x > 0.5f;
                if (go->activeSelf() != on) go->SetActive(on);
                break;
            }
            case AnimatedProperty::Sprite: {
                const SpritePtr& s = track.sprites[KeyAtOrBefore(track, clipTime)];
                if (auto* img = go->GetComponent<Image>()) img->sprite = s;
                else if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->sprite = s;
                break;
            }
        }
    }
}

// Fires the events after `from` up to and including `to`; `includeFrom` adds those at `from`
// itself, for a first step. Spans that follow each other thus do not fire the same event twice.
// Time running backwards fires nothing.
void AnimationClip::ForEachEvent(double from, double to, bool includeFrom,
                                 const std::function<void(const AnimationEvent&)>& fire) const {
    if (_events.empty() || to < from) return;
    auto passed = [&](double at) { return (at > from + Slack || (includeFrom && at >= from - Slack)) && at <= to + Slack; };
    if (!_loop || _length <= 0) {
        // An event set beyond the length is pulled back to the end, so it still fires when the
        // clip finishes.
        for (const auto& e : _events)
            if (passed(std::min<double>(e.time, _length))) fire(e);
        return;
    }
    const double len = _length;
    long long first = static_cast<long long>(std::floor(from / len));
    // Looping length 2, event at 0.5, span 1.9 to 2.6: the passes are 0 and 1, putting the event
    // at 0.5 and 2.5, and only the second fires. The slack lets in a pass that starts right at
    // `to`.
    long long last = static_cast<long long>(std::floor((to + Slack) / len));
    // The cap keeps the earliest passes; events of later passes in the same span are not fired.
    last = std::min(last, first + MaxPassesPerAdvance);
    for (long long pass = first; pass <= last; ++pass)
        for (const auto& e : _events) {
            double at = static_cast<double>(pass) * len + std::min<double>(e.time, len);
            if (passed(at)) fire(e);
        }
}

}  // namespace engine
