#include "app/script/AutoPlayer.h"

#include <algorithm>

#include "app/script/PointerDriver.h"

#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TemplateView.h"
#include "board/WCompleted.h"
#include "economy/WHintReward.h"
#include "economy/WHintRewardSimple.h"
#include "economy/WReward.h"
#include "screens/WRateOffer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "shared/Variables.h"

namespace app {

void AutoPlayer::OnEnable() {
    _subscriptions.Listen<events::LevelCompleted>(this, &AutoPlayer::OnLevelCompleted);
    _subscriptions.Connect(RopeField::lastRopeSpawned, this, &AutoPlayer::OnLastRopeSpawned);
}

void AutoPlayer::OnDisable() { _subscriptions.StopAll(); }

void AutoPlayer::OnLevelCompleted(const events::LevelCompleted& e) {
    if (_movesMade < _movesTotal && onFailure)
        onFailure(engine::Format("the level was complete after move {0} of {1}", _movesMade, _movesTotal));
    _levelDone = true;
    ++_completed;
    _completedAt = engine::Engine::Current().time();
    std::string line = engine::Format(std::string(events::LevelCompleted::name) + " {0} {1} {2} {3} {4}", e.pack, e.level,
                                      e.hints, e.restarts, e.seconds);
    if (onCompleted) onCompleted(line);
}

void AutoPlayer::OnLastRopeSpawned() { StartRoutine(Play()); }

engine::Routine AutoPlayer::Play() {
    _levelDone = false;
    _stoppedAtLimit = false;
    const auto& moves = hints->data;
    _movesMade = 0;
    _movesTotal = static_cast<int>(moves.MoveCount());
    const std::size_t toPlay = moveLimit > 0 ? std::min(moves.MoveCount(), static_cast<std::size_t>(moveLimit)) : moves.MoveCount();
    // A window asked for as the ropes land shows a moment later.
    co_await engine::Wait(0.25f);
    co_await AnswerOffers(false);
    for (std::size_t i = 0; i < toPlay; ++i) {
        // A window that came over the board meanwhile (the rating offer a second after a completion).
        if (i > 0) co_await AnswerOffers(false);
        Vec2 start = moves.starts[i], end = moves.ends[i], peg = moves.points[i];
        // The rope must lie still and be grabbable: its wobble has ended.
        Vec2 press;
        int waited = 0;
        for (;;) {
            // A wobbling rope cannot be grabbed until it lies still.
            if (!field->ropeScriptAnimator->IsAnimating() && FindPressPoint(Rope(start, end), press)) break;
            if (++waited > 600) {
                if (onFailure) onFailure(engine::Format("move {0}: no grabbable rope from {1} to {2}", i + 1, start, end));
                co_return;
            }
            co_await engine::NextFrame();
        }
        PushPointerAt(engine::InputEvent::Kind::PointerMove, press);
        co_await engine::NextFrame();
        PushPointerAt(engine::InputEvent::Kind::PointerDown, press);
        co_await engine::NextFrame();
        for (int f = 1; f <= dragFrames; ++f) {
            PushPointerAt(engine::InputEvent::Kind::PointerMove, Vec2::Lerp(press, peg, f / static_cast<float>(dragFrames)));
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
        std::size_t stepsBefore = field->steps.size();
        _movesMade = static_cast<int>(i) + 1;  // a completion from here on comes from the last release
        PushPointerAt(engine::InputEvent::Kind::PointerUp, peg);
        co_await engine::NextFrame();
        if (field->steps.size() != stepsBefore + 1) {
            if (onFailure) onFailure(engine::Format("move {0}: the drop of {1}-{2} on {3} was not taken", i + 1, start, end, peg));
            co_return;
        }
    }
    if (toPlay < moves.MoveCount()) {
        // The last drop may still wobble into place; the player waits for it to lie still.
        while (field->ropeScriptAnimator->IsAnimating()) co_await engine::NextFrame();
        _stoppedAtLimit = true;
        co_return;
    }
    for (int f = 0; f < 10 && !_levelDone; ++f) co_await engine::NextFrame();
    if (!_levelDone) {
        if (onFailure) onFailure("the figure was not complete after the last move");
        co_return;
    }
    if (!continueToNextLevel) co_return;
    // On to the next level as a player goes: Next on the level-completed window,
    // once the window takes presses (a prize shown first is collected).
    WCompleted* window = nullptr;
    for (int f = 0; f < 120 && !(window = engine::FindObjectOfType<WCompleted>()); ++f) co_await engine::NextFrame();
    if (!window) {
        if (onFailure) onFailure("the level-completed window did not open");
        co_return;
    }
    engine::Handle<WCompleted> shown(window);
    for (int f = 0; f < 600 && shown && !shown->isHintDisplayShowed(); ++f) co_await engine::NextFrame();
    co_await engine::Wait(0.8f);
    co_await AnswerOffers(true);
    if (!shown) co_return;
    const bool last = shown->isLastLevel;
    bool pressed = false;
    for (int f = 0; f < 120 && !pressed; ++f) {
        Vec2 at;
        if (shown->nextLevel && ButtonPressPoint(*shown->nextLevel, at)) {
            PushPointerOnScreen(engine::InputEvent::Kind::PointerDown, at);
            co_await engine::NextFrame();
            PushPointerOnScreen(engine::InputEvent::Kind::PointerUp, at);
            pressed = true;
        } else {
            // Something came over it meanwhile (the rating offer comes a second after a completion).
            co_await AnswerOffers(true);
        }
        co_await engine::NextFrame();
    }
    if (!pressed) {
        if (onFailure) onFailure("the level-completed window's Next could not be pressed");
        co_return;
    }
    if (!last) co_return;
    // The pack's last level: Next leaves for the menu once the prizes have flown.
    for (int f = 0; f < 600 && shown && shown->gameObject()->activeInHierarchy(); ++f) co_await engine::NextFrame();
    if (onPackDone) onPackDone();
}

engine::Routine AutoPlayer::AnswerOffers(bool prizes) {
    // The offers open a moment after a completion (the next level may have started meanwhile).
    const double due = _completedAt + OfferDelay;
    while (_completed > 0 && engine::Engine::Current().time() < due) co_await engine::NextFrame();
    // Answered as a player would: close the rating offer, collect the prize,
    // claim the gift, decline the advert; whichever is on top first.
    for (int f = 0; f < 600; ++f) {
        auto* prize = prizes ? engine::FindObjectOfType<WReward>() : nullptr;
        auto* gift = engine::FindObjectOfType<WHintRewardSimple>();
        auto* offer = engine::FindObjectOfType<WHintReward>();
        auto* rating = engine::FindObjectOfType<WRateOffer>();
        if (!prize && !gift && !offer && !rating) break;
        if (rating) co_await PressButtonNamed("Close", rating->gameObject());
        if (prize) co_await PressButtonNamed("Collect", prize->gameObject());
        if (offer) co_await PressButtonNamed("NoThanks", offer->gameObject());
        if (gift && !gift->isClaimed) co_await PressButtonNamed("Claim", gift->gameObject());
        co_await engine::Wait(0.3f);
    }
}

engine::Routine AutoPlayer::PressButtonNamed(std::string name, engine::GameObject* within) {
    auto inside = [within](engine::Button& b) {
        for (const engine::Transform* t = &b.transform(); t; t = t->parent())
            if (t == &within->transform()) return true;
        return false;
    };
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
        Vec2 at;
        if (b->gameObject()->name() != name || (within && !inside(*b)) || !ButtonPressPoint(*b, at)) continue;
        PushPointerOnScreen(engine::InputEvent::Kind::PointerDown, at);
        co_await engine::NextFrame();
        PushPointerOnScreen(engine::InputEvent::Kind::PointerUp, at);
        co_await engine::NextFrame();
        co_return;
    }
}

}  // namespace app
