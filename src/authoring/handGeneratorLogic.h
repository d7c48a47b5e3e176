#pragma once
// The hand-drawing tool: a grid of pegs on which the author draws ropes. A tap
// on a peg starts a line there that follows the pointer; a tap on another peg
// ends it there and keeps it.
#include <vector>

#include "authoring/FieldPoint.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "puzzle/Rope.h"

class handGeneratorLogic : public engine::Component {
public:
    int row = 5;
    int col = 5;
    engine::Prefab pointPrefab;  // a GeneratorDot with a collider
    engine::Prefab linePrefab;   // a line view
    engine::Handle<engine::GameObject> pointContainer;
    engine::Handle<engine::GameObject> lineContainer;
    // Added to where the camera is centred, so the scene's cards leave the grid in view.
    Vec3 cameraOffset;

    std::vector<engine::Handle<engine::LineRenderer>> lines;  // the kept ones, in drawing order

    // Takes the line being drawn away, else the last kept one.
    void BackStep();
    void Reset();
    // The kept lines from their first to their last position.
    std::vector<Rope> KeptRopes() const;
    bool IsDrawing() const { return static_cast<bool>(_drawing); }
    // A kept line ends on this peg, or the line being drawn starts there.
    bool IsEndOfALine(Vec2 peg) const;
    const std::vector<engine::Handle<Scripts::Generator::GeneratorDot>>& pegs() const { return _pegs; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnPegClicked(Scripts::Generator::FieldPoint* peg);
    std::vector<engine::Handle<Scripts::Generator::GeneratorDot>> _pegs;
    engine::Handle<engine::LineRenderer> _drawing;
    Vec2 _from;
};
