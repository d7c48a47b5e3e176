#pragma once
// The older furnace panel: three screens (bake, baking, claim) by the stored
// "bake_state", a five-minute wait from the moment in "lastBake" (a tick
// count), and a claim of one cake piece. The scene writes "lastBake" and
// makes the bake button not interactable when it starts a bake.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class Furnace : public engine::Component {
public:
    static constexpr const char* BakeState = "bake_state";  // 0 bake, 1 baking, 2 claim
    static constexpr const char* LastBake = "lastBake";

    std::vector<engine::Handle<engine::GameObject>> screens;  // by state
    engine::Handle<engine::Text> timeLeft;
    engine::Handle<engine::Button> bakeBtn;
    std::int64_t lastBonusGetted = 0;  // local ticks (100 ns since 0001-01-01)
    int msToWait = 300000;

    void ClaimCake();
    // The device's local time in ticks, as "lastBake" holds it.
    static std::int64_t NowTicks();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(int state);
    void Store(int state);
    void ReadLastBake();
    int _shown = -1;   // the screen shown
    int _stored = -1;  // "bake_state" as last read or written
};
