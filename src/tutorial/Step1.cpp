#include "board/TraceStep.h"
#include "tutorial/Step1.h"

#include "board/BoardFlags.h"
#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "engine/GameObject.h"
#include "shared/Variables.h"
#include "tutorial/TutorialHand.h"

void Step1::OnEnable() {
    _subscriptions.Listen<events::AddStep>(this, &Step1::OnAddStep);
    _subscriptions.Listen<events::LevelCompleted>(this, &Step1::OnLevelCompleted);
}

void Step1::OnDisable() {
    _subscriptions.StopAll();
    if (_isActive) End();
}

void Step1::Init() {
    if (hand) {
        hand->StopTween();
        hand->isStopOnDisable = false;
    }
    Variables::isTutorial = true;
    BoardFlags::isHintActive = true;
    if (_hintSystem) _hintSystem->HideHintBtn();
    _isActive = true;
    isAutocontroll = true;
    _aimed = -1;
    _handShown = true;
    if (hand) hand->SetActive(true);
    Aim(0);
    ShowCaption(true);
}

bool Step1::Aim(int index) {
    _aimed = index;
    if (!_hintSystem || !_hintSystem->GetStep(index, lineStart, lineEnd, linePoint)) return false;
    BoardFlags::mustBePoint = linePoint;
    BoardFlags::mustBeRope1 = Rope(lineStart, linePoint);
    BoardFlags::mustBeRope2 = Rope(linePoint, lineEnd);
    if (hand) {
        const Vec2 middle = (lineStart + lineEnd) / 2;
        hand->Move({middle.x, middle.y, HandZ}, {linePoint.x, linePoint.y, HandZ}, MoveTime, true);
    }
    return true;
}

void Step1::OnAddStep(const events::AddStep&) {
    // The move is recorded right after this event: the next one is the solution's move after it.
    if (_isActive && _field) Aim(static_cast<int>(_field->steps.size()) + 1);
}

void Step1::Update() {
    if (!_isActive || !_field) return;
    // A move taken back (or one recorded without the event) changes which move is next.
    const int next = static_cast<int>(_field->steps.size());
    if (next != _aimed) Aim(next);
    if (!isAutocontroll || !hand) return;
    const bool show = !_field->movementData.IsRopePressed();
    // The hand is told only of changes: each SetActive call restarts its delay, so calling every
    // frame would keep postponing the switch.
    if (show != _handShown) {
        _handShown = show;
        hand->SetActive(show);
    }
}

void Step1::OnLevelCompleted(const events::LevelCompleted&) {
    isAutocontroll = false;
    if (hand) hand->isStopOnDisable = true;
    if (_isActive) End();
}

void Step1::End() {
    _isActive = false;
    isAutocontroll = false;
    BoardFlags::isHintActive = false;
    Variables::isTutorial = false;
    if (hand) {
        hand->isStopOnDisable = true;
        hand->StopTween();
        hand->SetActive(false);
    }
    if (_hintSystem && _hintSystem->hintButton) _hintSystem->hintButton->gameObject()->SetActive(true);
    ShowCaption(false);
}
