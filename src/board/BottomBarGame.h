#pragma once
// The game screen's buttons: back to the menu, the skins, undo, restart and
// the hint (paid from the wallet, free on the very first level), with the
// hints left shown on the hint button. On a desktop the keys press the same
// buttons: Ctrl+Z or U undo, R restart, H hint.
#include <string>

#include "board/TemplateView.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/KeyHandler.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "database/DatabaseBridge.h"

class HintSystem;
class RopeField;
class TraceSystem;

class BottomBarGame : public engine::Component, public engine::IKeyHandler {
public:
    engine::Handle<engine::Button> skinSelectorBtn;
    engine::Handle<engine::Button> toMenuBtn;
    engine::Handle<::HintSystem> HintSystem;
    engine::Handle<engine::Button> hintButton;
    engine::Handle<engine::Animator> navBarAnimator;
    bool isAllowExit = false;
    MapNumbers hintTutor{"1", 0};

    // Undo and restart sit beside the hint.
    engine::Handle<engine::Button> undoBtn;
    engine::Handle<engine::Button> restartBtn;
    engine::Handle<TraceSystem> trace;
    engine::Handle<RopeField> field;
    // The undo button's look when there is nothing to undo, laid over it.
    engine::Handle<engine::GameObject> undoDisabledLook;
    float restartTime = 1.5f;
    // The hints left, on the hint button; "+" when none are left, a word on the free level.
    engine::Handle<engine::Text> hintAmountTmp;

    // Set by the level flow from the completion to the next start: nothing on the board moves.
    bool levelFinished = false;

    void ToMenu();
    void Hint();
    void Skins();
    void Undo();
    void Restart();
    // Something can be undone now.
    bool CanUndo() const;
    // The hints left (or the free level's word) on the hint button.
    void RefreshHintAmount();
    // While a lesson shows the hint button, the hint is free and the counter reads "∞".
    void SetLessonHint(bool on);

    bool OnKeyDown(engine::Key key) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsHintFree() const;
    void ShowHintAmount(const events::UpdateAmount& e);
    void Connect(const engine::Handle<engine::Button>& button, void (BottomBarGame::*action)());
    // The window of that type, or the plain word that it comes later.
    static void OpenOrSaySoon(int windowType, const std::string& soonKey);

    SubscriptionList _subscriptions;
    Scripts::Database::DatabaseBridge _database;
    bool _undoShown = true;
    bool _lessonHint = false;
};
