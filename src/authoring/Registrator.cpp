/*
 * Peg clicks go into the rope container, whose signal returns each finished rope to be stored in
 * the default state and drawn. The stored ropes and the drawn lines grow and shrink together, so
 * an undo must take from both. The laying-out flag gates clicks, undo and the peg query, while
 * releases are only logged. Initialize makes the connections that Release(true) takes down.
 */
#include "authoring/Registrator.h"

#include "engine/Debug.h"
#include "engine/Format.h"

namespace Scripts::Generator {

void Registrator::Initialize(const std::vector<engine::Handle<GeneratorPoint>>& points) {
    // The list is kept so that Release can disconnect the same pegs later.
    _points = points;
    for (auto& p : _points) {
        if (!p) continue;
        p->OnClickOn().Connect(this, &Registrator::OnClickedOn);
        p->OnReleaseOn().Connect(this, &Registrator::OnReleasedOn);
    }
    _ropeContainer.OnContainerIsFull.Connect(this, &Registrator::AssignNewRope);
    _generatorMapData = std::make_unique<GeneratorMapData>();
}

void Registrator::OnClickedOn(FieldPoint* point) {
    if (!_isStartPositionGenerating || !point) return;
    // On the second, different peg this call runs AssignNewRope before it returns.
    _ropeContainer.Add(point->PegCoordinates());
    engine::Debug::Log(engine::Format("Clicked on point {0}", point->PegCoordinates()));
}

void Registrator::OnReleasedOn(FieldPoint* point) {
    if (point) engine::Debug::Log(engine::Format("Released on point {0}", point->PegCoordinates()));
}

void Registrator::AssignNewRope(Rope rope) {
    _generatorMapData->defaultState.Add(rope);
    if (view) view->Create(rope);
}

void Registrator::Release(bool isStopListen) {
    if (isStopListen) {
        _ropeContainer.OnContainerIsFull.Disconnect(this, &Registrator::AssignNewRope);
        for (auto& p : _points) {
            if (!p) continue;
            p->OnClickOn().Disconnect(this, &Registrator::OnClickedOn);
            p->OnReleaseOn().Disconnect(this, &Registrator::OnReleasedOn);
        }
    }
    // This part runs for both kinds of release; the container's reset also drops a half-made rope.
    _generatorMapData->defaultState.Clear();
    _generatorMapData->solvedState.Clear();
    _ropeContainer.Reset();
    if (view) view->Clear();
}

void Registrator::HideParentRopes() {
    if (view) view->Hide();
}

bool Registrator::BackStep() {
    if (!_isStartPositionGenerating) return false;
    // The container empties itself before it hands a rope on, so a start still set here means a
    // half-made rope. That goes first, and the finished ropes stay.
    if (!_ropeContainer.start().IsEmpty()) {
        _ropeContainer.Back();
        return true;
    }
    if (_generatorMapData->defaultState.Count() == 0) return false;
    _generatorMapData->defaultState.RemoveLast();
    if (view) view->RemoveLast();
    return true;
}

bool Registrator::UsesWhileLayingOut(Vec2 peg) const {
    if (!_isStartPositionGenerating) return false;
    // The half-made rope is not in the default state yet, so its start is checked separately.
    if (!_ropeContainer.start().IsEmpty() && _ropeContainer.start().value == peg) return true;
    const FieldState& laid = _generatorMapData->defaultState;
    for (int i = 0; i < laid.Count(); ++i)
        if (laid.Starts()[i] == peg || laid.Ends()[i] == peg) return true;
    return false;
}

void Registrator::OnDestroy() { Release(true); }

}  // namespace Scripts::Generator
