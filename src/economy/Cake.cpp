#include "economy/Cake.h"

#include "database/DatabaseBridge.h"
#include "database/LocalDatabase.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "services/AnalyticsAccessor.h"
#include "services/IAnalytics.h"
#include "shared/Variables.h"

void Cake::OnEnable() {
    Scripts::Database::DatabaseBridge database;
    auto* local = database.LocalDatabase();
    if (!local) return;
    const auto& record = local->CakesContainer().GetCake(Id());
    collectedPiece = record.openedLayers;
    cakePieceAmount = record.totalLayers;
    if (CakeLine::configure) CakeLine::configure(_cakeLine);
    if (_animator) {
        _animator->keepAnimatorStateOnDisable = true;
        if (collectedPiece > 0) _animator->SetInteger("Layer", 2 * collectedPiece);
    }
    UpdateCakeText();
}

bool Cake::OpenCakePart(engine::Handle<engine::Button> toDisable) {
    if (DoubleTapToSkipLayer && isAnimationIsRunning) {
        if (_animator) _animator->speed = 1000;
        isAnimationIsRunning = false;
        engine::Debug::Log("Boosted");
        return false;
    }
    if (collectedPiece >= cakePieceAmount || isAnimationIsRunning) return false;
    Scripts::Database::DatabaseBridge database;
    auto* local = database.LocalDatabase();
    if (!local) return false;

    if (DoubleTapToSkipLayer) {
        if (_animator) _animator->speed = 1;
    } else if (toDisable) {
        toDisable->interactable = false;
    }
    isAnimationIsRunning = true;
    if (_animator) _animator->SetInteger("Layer", 2 * collectedPiece + 1);
    collectedPiece += 1;
    auto& cakes = local->CakesContainer();
    cakes.AddCakeLayer(Id());
    const int opened = cakes.GetCake(Id()).openedLayers;
    UpdateCakeText();

    engine::Handle<Cake> self(this);
    const bool skippable = DoubleTapToSkipLayer;
    _animationEnd = engine::Engine::Current().scheduler().AfterSeconds(animationTime, [self, toDisable, skippable] {
        if (!self) return;
        self->isAnimationIsRunning = false;
        if (!skippable && toDisable) toDisable->interactable = true;
    }, this);

    events::Publish(events::CakepartOpened{cakeIndex, opened});
    if (collectedPiece < cakePieceAmount) CakePartAdded();
    else LastCakePartAdded();
    return true;
}

void Cake::ResetAnimation() {
    if (_animator) _animator->SetInteger("Layer", -1);
}

void Cake::UpdateCakeText() {
    if (_cakeLine.statusTmp) _cakeLine.statusTmp->text = std::to_string(collectedPiece) + "/" + std::to_string(cakePieceAmount);
    const bool complete = collectedPiece == cakePieceAmount;
    if (complete) {
        // Cake 0 opens pack b1.
        const std::string packId = "b" + std::to_string(cakeIndex + 1);
        Scripts::Database::DatabaseBridge database;
        if (auto* local = database.LocalDatabase()) {
            auto& progress = local->ProgressContainer();
            const auto* record = progress.GetByID(packId);
            // This runs on every enable of a finished cake too, so the check keeps the unlock and
            // its analytics entry from repeating.
            if (!record || !record->isOpened) {
                const bool existed = record != nullptr;
                progress.OpenPack(packId, true);
                // Opening a pack that has a record does not save it; an unlock must survive a restart.
                if (existed) progress.Save();
                if (AnalyticsAccessor* accessor = AnalyticsAccessor::Instance())
                    if (auto* logger = accessor->AnalyticsLogger()) logger->LogBonusUnlock(packId);
            }
        }
    }
    if (_cakeLine.completeIcon) _cakeLine.completeIcon->SetActive(complete);
}
