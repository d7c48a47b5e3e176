#pragma once
// Lays out the starting ropes: while laying out, clicks on the grid's pegs go
// to the rope container, and each finished rope joins the default state and
// is drawn.
#include <memory>
#include <vector>

#include "authoring/GeneratorMapData.h"
#include "authoring/GeneratorPoint.h"
#include "authoring/RopeContainer.h"
#include "authoring/StartStateView.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Scripts::Generator {

class Registrator : public engine::Component {
public:
    engine::Handle<StartStateView> view;

    void Initialize(const std::vector<engine::Handle<GeneratorPoint>>& points);
    void OnClickedOn(FieldPoint* point);
    void OnReleasedOn(FieldPoint* point);
    void AssignNewRope(Rope rope);
    // isStopListen: the pegs and the container are no longer heard. Either way
    // the laid-out ropes, the container and the drawing are cleared.
    void Release(bool isStopListen);
    void HideParentRopes();
    void SetState(bool value) { _isStartPositionGenerating = value; }
    bool IsLayingOut() const { return _isStartPositionGenerating; }
    // The author's undo while laying out: the half-made rope's start, else the last rope.
    // False when there was nothing to take back.
    bool BackStep();
    // While laying out: a laid rope ends on this peg, or the rope being laid starts there.
    bool UsesWhileLayingOut(Vec2 peg) const;

    const GeneratorMapData& generatorMapData() const { return *_generatorMapData; }
    const RopeContainer& ropeContainer() const { return _ropeContainer; }
    RopeContainer& ropeContainer() { return _ropeContainer; }

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Handle<GeneratorPoint>> _points;
    std::unique_ptr<GeneratorMapData> _generatorMapData = std::make_unique<GeneratorMapData>();
    RopeContainer _ropeContainer;
    bool _isStartPositionGenerating = true;
};

}  // namespace Scripts::Generator
