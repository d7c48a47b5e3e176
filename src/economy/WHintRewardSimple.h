#pragma once
// The simple hint gift: one hint for free, credited as the window opens, so
// each opening grants exactly one hint however it ends.
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "screens/Window.h"
#include "shared/Bundle.h"

class WHintRewardSimple : public Window {
public:
    static inline const Bundle HintBundle{0, 0, 1};
    static constexpr const char* PlayAnimationKey = "Play";
    static constexpr const char* ResetAnimationKey = "Reset";
    static constexpr float CloseDelay = 1.4f;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Button> claimBtn;
    bool isClaimed = false;  // the button was pressed (it plays the claim once)

    void Claim();
    void CloseWindow() override;
    using Window::CloseWindow;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Give();
    engine::RoutineRef _pendingClose;
};
