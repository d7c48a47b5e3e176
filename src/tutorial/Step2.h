#pragma once
// The hint button: the screen is dimmed but for the hint button, the hint
// counter reads "∞", and the hand pulses on the button. The hint it starts
// is free, so a player with no hints is led through too; the lesson ends
// when the hint starts.
#include "engine/Object.h"
#include "frame/SubscriptionList.h"
#include "tutorial/TutorialEntity.h"

class BottomBarGame;
class HintSystem;

class Step2 : public TutorialEntity {
public:
    // The hint button, lifted over the block panel while the lesson runs.
    engine::Handle<engine::GameObject> hintButton;
    engine::Handle<engine::GameObject> blockPanel;
    engine::Handle<::HintSystem> hintSystem;
    // What writes the hint counter (and decides what a hint costs).
    engine::Handle<BottomBarGame> display;

    static constexpr int RaisedOrder = 60;

    // A hint can be shown on this level (its solution loaded).
    bool AdditionalCheck() override;
    void Init() override;
    std::string Key() const override { return "Step2"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHintStarted();
    void Restore();

    SubscriptionList _subscriptions;
};
