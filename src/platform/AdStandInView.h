#pragma once
// The desktop's stand-in for a rewarded video: a full-screen advert on its own
// canvas above everything, with a countdown. When the countdown has run out it
// reports the reward; closing it (the cross at any time, or Continue after the
// reward) reports the close. It takes every tap while it shows.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace platform {

class AdStandInView : public engine::Component {
public:
    static constexpr int SortingOrder = 30000;

    // Builds the advert over the current scene (it survives scene loads) and starts its countdown.
    static AdStandInView* Show(const std::string& placement, float lengthSeconds);

    std::function<void()> onRewarded;  // once, when the countdown ran out
    std::function<void()> onClosed;    // once, when the player closed it

    float remaining() const { return _remaining; }
    bool rewarded() const { return _rewarded; }
    // As the close button: the advert goes, onClosed runs.
    void Close();

protected:
    void Update() override;

private:
    void Refresh();

    float _length = 5;
    float _remaining = 5;
    bool _rewarded = false;
    bool _closed = false;
    engine::Handle<engine::Image> _ring;
    engine::Handle<engine::Text> _seconds;
    engine::Handle<engine::Text> _status;
    engine::Handle<engine::Text> _hint;
    engine::Handle<engine::GameObject> _continue;
};

}  // namespace platform
