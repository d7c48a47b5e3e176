#include "economy/EconomyAnimations.h"

#include <memory>

namespace app::EconomyAnimations {

using engine::AnimationClip;
using engine::Ease;

engine::AnimatorControllerPtr BoxController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("idle").AddTrigger("call").AddTrigger("toDefault");

    auto rest = AnimationClip::Create("BoxDefault", 0.01f);
    rest->Rotation("Box", {{0, 0}}).Scale("Box", {{0, {1, 1}}}).Active("Box/Closed", {{0, true}}).Active("Box/Opened", {{0, false}});

    auto idle = AnimationClip::Create("BoxIdle", 0.9f);
    idle->Rotation("Box", {{0, 0}, {0.15f, -7, Ease::OutQuad}, {0.35f, 6, Ease::InOutSine}, {0.55f, -4, Ease::InOutSine},
                           {0.72f, 2, Ease::InOutSine}, {0.9f, 0, Ease::OutQuad}})
        .Scale("Box", {{0, {1, 1}}, {0.2f, {1.04f, 0.97f}, Ease::OutQuad}, {0.5f, {1, 1}, Ease::OutBack}});

    // The lid comes off a little after the middle; the prize shows when it ends.
    auto open = AnimationClip::Create("BoxOpen", BoxOpenSeconds);
    open->Rotation("Box", {{0, 0}, {0.07f, -9}, {0.14f, 9}, {0.21f, -9}, {0.28f, 9}, {0.35f, -6}, {0.42f, 0, Ease::OutQuad}})
        .Scale("Box", {{0, {1, 1}}, {0.42f, {0.9f, 0.9f}, Ease::InQuad}, {0.6f, {1.18f, 1.18f}, Ease::OutBack}, {1.0f, {1.08f, 1.08f}}})
        .Active("Box/Closed", {{0, true}, {0.5f, false}})
        .Active("Box/Opened", {{0, false}, {0.5f, true}});

    c->AddState("Default", rest);
    c->AddState("Idle", idle);
    c->AddState("Open", open);
    c->AddAnyStateTransition("Open").When("call").CanTransitionToSelf(false);
    c->AddAnyStateTransition("Default").When("toDefault").CanTransitionToSelf(true);
    c->AddTransition("Default", "Idle").When("idle");
    c->AddTransition("Idle", "Default").ExitTime(1);
    return c;
}

namespace {
// Shows one screen at rest.
std::shared_ptr<AnimationClip> Screen(const std::string& name, const std::string& shown) {
    auto clip = AnimationClip::Create(name, 0.01f);
    for (const char* s : {"Bake", "Watch", "Claim"}) {
        clip->Active(s, {{0, shown == s}});
        clip->Scale(s, {{0, {1, 1}}});
    }
    return clip;
}

// One screen shrinks away and the next swells in.
std::shared_ptr<AnimationClip> Change(const std::string& name, const std::string& from, const std::string& to) {
    auto clip = AnimationClip::Create(name, 0.55f);
    for (const char* s : {"Bake", "Watch", "Claim"})
        if (from != s && to != s) clip->Active(s, {{0, false}});
    clip->Active(from, {{0, true}, {0.18f, false}})
        .Scale(from, {{0, {1, 1}}, {0.18f, {0.86f, 0.86f}, Ease::InQuad}})
        .Active(to, {{0, false}, {0.18f, true}})
        .Scale(to, {{0, {0.86f, 0.86f}}, {0.18f, {0.86f, 0.86f}}, {0.4f, {1.07f, 1.07f}, Ease::OutQuad}, {0.55f, {1, 1}, Ease::InOutSine}});
    return clip;
}
}  // namespace

engine::AnimatorControllerPtr FurnaceController() {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* flag : {"WaitingQuick", "ClaimQuick", "ReadyClaim", "ClaimPressed", "BakePressed"}) c->AddBool(flag);
    c->AddState("Bake", Screen("FurnaceBake", "Bake"));
    c->AddState("Baking", Screen("FurnaceBaking", "Watch"));
    c->AddState("Claim", Screen("FurnaceClaim", "Claim"));
    c->AddState("StartBake", Change("FurnaceStartBake", "Bake", "Watch"));
    c->AddState("Ready", Change("FurnaceReady", "Watch", "Claim"));
    c->AddState("Claimed", Change("FurnaceClaimed", "Claim", "Bake"));
    // Each screen leaves only by the flags that can follow it, so a flag left
    // set never plays a change twice.
    c->AddTransition("Bake", "StartBake").When("BakePressed");
    c->AddTransition("Bake", "Baking").When("WaitingQuick");
    c->AddTransition("Bake", "Claim").When("ClaimQuick");
    c->AddTransition("StartBake", "Baking").ExitTime(1);
    c->AddTransition("Baking", "Ready").When("ReadyClaim");
    c->AddTransition("Baking", "Claim").When("ClaimQuick");
    c->AddTransition("Ready", "Claim").ExitTime(1);
    c->AddTransition("Claim", "Claimed").When("ClaimPressed");
    c->AddTransition("Claimed", "Bake").ExitTime(1);
    return c;
}

engine::AnimationClipPtr SkinTileClip(const std::string& name, bool rope) {
    auto clip = AnimationClip::Create(name, 0.45f);
    clip->Scale("Preview", {{0, {1, 1}}, {0.12f, {1.22f, 1.22f}, Ease::OutQuad}, {0.27f, {0.94f, 0.94f}, Ease::InOutSine},
                            {0.45f, {1, 1}, Ease::OutBack}});
    if (rope) clip->Rotation("Preview", {{0, 0}, {0.12f, -10, Ease::OutQuad}, {0.27f, 6, Ease::InOutSine}, {0.45f, 0, Ease::OutQuad}});
    else clip->Rotation("Preview", {{0, 0}});
    return clip;
}

engine::AnimationClipPtr PopIn() {
    auto clip = AnimationClip::Create("PopIn", 0.3f);
    clip->Scale("", {{0, {0.55f, 0.55f}}, {0.3f, {1, 1}, Ease::OutBack}});
    return clip;
}

}  // namespace app::EconomyAnimations
