#pragma once
// The row of dots in the level-completed window that counts levels towards
// the next cake piece: one dot a level, a piece every CakeEveryLevel levels.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Routine.h"
#include "base/Vectors.h"

class CakeProgress : public engine::Component {
public:
    enum class DotStatus { Enabled = 0, Disabled = 1 };
    struct DotSprite {
        DotStatus status = DotStatus::Enabled;
        engine::SpritePtr sprite;
    };
    enum class PositionPresetType { Top = 0, Bottom = 1 };
    struct PositionPresetRecord {
        Vec2 preset;
        PositionPresetType type = PositionPresetType::Top;
    };

    engine::Handle<engine::GameObject> container;  // the row
    std::vector<engine::Handle<engine::Image>> dots;
    std::vector<DotSprite> sprites;
    std::vector<PositionPresetRecord> positionPresets;
    int CakeEveryLevel = 20;

    static constexpr float AppearDelay = 0.5f;
    // The animated fill lights one dot every this many seconds.
    static constexpr float FillStep = 0.5f;

    // Moves the row to its preset of that type; none is a fault.
    void Relocate(PositionPresetType type);
    // Lights the dots of the levels done in this cycle, and after `doAfter` the one just won.
    void Activate(int levelIndex, float doAfter);
    void SetActive(bool value);
    void ReleaseTask();
    void DisableAll();
    void StatusFromToInstant(int from, int to, DotStatus status);
    void StatusFromTo(int from, int to, DotStatus status);

    static std::string ToString(PositionPresetType type) { return type == PositionPresetType::Top ? "Top" : "Bottom"; }

protected:
    void OnDisable() override { ReleaseTask(); }

private:
    engine::SpritePtr SpriteOf(DotStatus status) const;
    void SetDot(int index, DotStatus status);
    engine::Routine AddLater(int step, float doAfter);
    engine::Routine Fill(int from, int to, DotStatus status);
    engine::RoutineRef _addTask;
    engine::RoutineRef _appearTask;
};
