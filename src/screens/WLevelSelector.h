#pragma once
// The levels of the selected pack as a grid of buttons, built afresh from the
// progress each time the window is shown: the completed ones, the one to play
// and the closed ones, scrolled so the row of the level to play is in view.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "screens/Window.h"

class LevelBtn;
namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
namespace platform {
class LocalizedText;
}

class WLevelSelector : public Window {
public:
    static constexpr int bonusLevelAmount = 8;
    static constexpr int amountInRow = 4;
    static constexpr float BtnGridHeight = 212;
    static constexpr float DefaultGridWidth = 730;
    static constexpr int DefaultRowsInView = 5;

    engine::Handle<platform::LocalizedText> titleLocalization;
    engine::Handle<engine::Text> progressTmp;  // "12 of 40 done" under the title
    engine::Handle<engine::Image> packIcon;    // the pack's candy beside the title
    engine::Handle<engine::RectTransform> btnContainer;
    std::vector<engine::Handle<LevelBtn>> buttons;
    engine::Handle<engine::ScrollRect> scrollRect;
    // The scroll view's place in the card: a short pack's grid gets no more
    // height than it needs, up to viewHeight, and viewMargin more for its clip.
    engine::Handle<engine::RectTransform> viewArea;
    float viewHeight = 954;
    float viewMargin = 0;

    const std::string& selectedPackId() const { return _selectedPackId; }
    // The grid's height for a pack of that many levels.
    static float GridHeight(int totalLevels);

    // A closed level's tap: the line under the title says which level opens it, this long.
    static constexpr float LockedLineSeconds = 2.5f;
    static constexpr const char* LockedKey = "levels_locked";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ScrollAtEndOfFrame(int completed, int total);
    void OnLockedLevel(int index);
    void ShowProgress();
    engine::Routine ProgressAgainLater();

    std::string _selectedPackId;
    int _completed = 0;
    int _total = 0;
    engine::RoutineRef _lockedLine;
};
