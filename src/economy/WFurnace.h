#pragma once
// The furnace window. Baking, waiting and claiming are FurnaceControl's (on
// the same root, with the looks, the animator flags and the information
// texts); the window shows the prize window for a claimed cake piece and the
// candy offer when a bake cannot be paid. Its close waits one frame.
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "screens/Window.h"
#include "shared/Reward.h"

class FurnaceControl;

class WFurnace : public Window {
public:
    engine::Handle<FurnaceControl> control;

    void CloseWindow() override;
    using Window::CloseWindow;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PrizeShown(Reward reward);
    void NotEnoughCandies();

    engine::Handle<FurnaceControl> _connected;
    engine::Scheduler::TaskId _closing = 0;
};
