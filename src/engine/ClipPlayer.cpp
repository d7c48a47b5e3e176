/*
 * Moves a single clip's time forward and applies its pose to the object, raising the events passed
 * on the way. AdvanceAll drives the players in a shared list of enabled ones. Event handlers may
 * start, stop or disable players, so the code checks its state again after raising events.
 */
#include "engine/ClipPlayer.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

std::vector<ClipPlayer*>& ClipPlayer::Enabled() {
    static std::vector<ClipPlayer*> players;
    return players;
}

bool ClipPlayer::AdvanceAll(float deltaTime) {
    // Iterates over a copy, because handlers called from Advance may enable or disable players and
    // so change the list.
    auto snapshot = Enabled();
    bool played = false;
    for (ClipPlayer* p : snapshot)
        if (p->_playing && p->isActiveAndEnabled()) {
            played = true;
            p->Advance(deltaTime);
        }
    return played;
}

bool ClipPlayer::AnyPlaying() {
    for (const ClipPlayer* p : Enabled())
        if (p->_playing && p->isActiveAndEnabled()) return true;
    return false;
}

void ClipPlayer::OnEnable() {
    Enabled().push_back(this);
    _binding.Reset();
    if (playAutomatically) Play();
}

void ClipPlayer::OnDisable() {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    _playing = false;
}

AnimationClipPtr ClipPlayer::Find(const std::string& name) const {
    for (const auto& c : clips)
        if (c && c->name() == name) return c;
    return nullptr;
}

bool ClipPlayer::Play(const std::string& name) {
    AnimationClipPtr clip = Find(name);
    if (!clip) {
        Debug::LogWarning("Clip player on '" + gameObject()->name() + "': no clip '" + name + "'");
        return false;
    }
    _current = std::move(clip);
    _time = 0;
    _playing = true;
    // Marks the first Advance after a start, which ForEachEvent is told about through its third
    // argument.
    _fresh = true;
    // Shows the first pose at once instead of waiting for the next Advance.
    if (isActiveAndEnabled()) _current->Apply(*gameObject(), 0, _binding);
    return true;
}

bool ClipPlayer::Play() {
    if (clips.empty() || !clips.front()) return false;
    return Play(clips.front()->name());
}

void ClipPlayer::Stop() { _playing = false; }

bool ClipPlayer::IsPlaying(const std::string& name) const { return _playing && _current && _current->name() == name; }

void ClipPlayer::ShowFirstFrame(const std::string& name) {
    AnimationClipPtr clip = name.empty() ? (clips.empty() ? nullptr : clips.front()) : Find(name);
    if (!clip) return;
    _current = std::move(clip);
    _time = 0;
    _playing = false;
    _current->Apply(*gameObject(), 0, _binding);
}

void ClipPlayer::Advance(float seconds) {
    if (!_playing || !_current) return;
    AnimationClipPtr clip = _current;  // handlers may play another
    double from = _time;
    _time += static_cast<double>(seconds) * speed;
    bool fresh = _fresh;
    _fresh = false;
    clip->ForEachEvent(from, _time, fresh, [this, &clip](const AnimationEvent& e) {
        // Once a handler has switched clips, the old clip's remaining events are dropped.
        if (_current == clip) eventRaised(e);
    });
    if (_current != clip || !isActiveAndEnabled()) return;
    // _time is read again here, so a handler that restarted the same clip gets its pose at 0.
    clip->Apply(*gameObject(), clip->ClipTime(_time), _binding);
    // Checked after the pose is applied, so the last frame stays visible. With length 1 and speed
    // 2, Advance(0.5) brings _time to 1 and stops.
    if (!clip->loop() && _time >= clip->length()) _playing = false;
}

}  // namespace engine
