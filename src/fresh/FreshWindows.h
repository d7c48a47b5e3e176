#pragma once
// The windows of the levels beyond the packs, in the game's window layer:
// "Daily" (today's puzzle, the streak, the 7 days before to play late, and
// More levels), "MoreLevels" (endless levels at three difficulties, with how
// many of each are solved) and "PlayCode" (a level's code typed or pasted,
// opened or refused with the reason). Each shows what the rules say now
// whenever it opens.
#include <array>
#include <string>

#include "engine/Object.h"
#include "screens/Window.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine
namespace platform {
class LocalizedText;
}
namespace app {
struct WindowLayer;
}

namespace fresh {

class FreshPlay;

class WDaily : public Window {
public:
    static constexpr int DayChips = 7;
    FreshPlay* fresh = nullptr;
    engine::Handle<engine::Text> todayLine;   // "Monday 2027-01-04 · 3 moves"
    engine::Handle<engine::GameObject> todaySolved;  // the tick
    engine::Handle<platform::LocalizedText> playLabel;
    engine::Handle<engine::Text> streakLine;
    std::array<engine::Handle<engine::Button>, DayChips> days{};   // yesterday first
    std::array<engine::Handle<engine::Image>, DayChips> dayFaces{};
    std::array<engine::Handle<engine::Text>, DayChips> dayNames{};
    std::array<engine::Handle<engine::GameObject>, DayChips> dayTicks{};

    void Open() override;
    void Refresh();
    // Today's (0) or a late day's (1..7) puzzle: the window closes and the level starts.
    void Play(int daysBefore);
};

class WMoreLevels : public Window {
public:
    FreshPlay* fresh = nullptr;
    std::array<engine::Handle<engine::Text>, 3> counts{};  // easy, medium, hard

    void Open() override;
    void Refresh();
    void Play(int difficulty);
};

class WPlayCode : public Window {
public:
    FreshPlay* fresh = nullptr;
    engine::Handle<engine::InputField> field;
    engine::Handle<engine::GameObject> refusal;
    engine::Handle<engine::Text> reason;

    void Open() override;
    void Paste();
    // Opens the code typed, or says why it is refused.
    void Submit();
};

struct FreshWindows {
    WDaily* daily = nullptr;
    WMoreLevels* moreLevels = nullptr;
    WPlayCode* playCode = nullptr;
};
FreshWindows BuildFreshWindows(const app::WindowLayer& layer, FreshPlay& fresh);

// The menu's two shortcuts above the bonus and cake ones: "Daily" (with the
// streak on it) and "Code" (Play a code). They show and hide with the menu's parts.
void BuildMenuShortcuts(engine::GameObject* menu, FreshPlay& fresh);

}  // namespace fresh
