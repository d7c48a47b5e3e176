#pragma once
// Playing the board with the keyboard alone. The arrows choose a rope (it
// lights up): Left and Right step to the next rope to that side, Up and Down
// to the next one above or below, going round after the last. Space or Enter
// grabs it; then the arrows walk the bent rope from peg to peg and Space or
// Enter drops it there. Escape lets go of a held rope (mouse or keyboard)
// without a move; with nothing held it stays the Back key.
//
// The cursor only moves the one pointer (press, glide, release at the
// rope's and the pegs' places), so grabbing, snapping, the red marks and the
// drop are the pointer's own, rules and sounds alike. It shows on the first
// key and hides again when the mouse moves.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/KeyHandler.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "shared/Types.h"

class RopeField;

class KeyboardCursor : public engine::Component, public engine::IKeyHandler {
public:
    engine::Handle<RopeField> field;
    // Over the peg a held rope goes to.
    engine::Handle<engine::GameObject> ring;
    // Drawn around the chosen rope, this much wider on each side.
    engine::Handle<engine::LineRenderer> halo;
    float haloMargin = 0.13f;
    // A held rope's bend travels from one peg to the next in this long.
    float glideSeconds = 0.09f;

    bool OnKeyDown(engine::Key key) override;

    bool shown() const { return _shown; }
    // The rope the next Space grabs (none while one is held or nothing is shown).
    engine::LineRenderer* chosenRope() const { return _holding ? nullptr : _chosen.get(); }
    bool holding() const { return _holding; }
    // Where the held rope goes: a peg of the field.
    Vec2 peg() const { return _peg; }

    // A point on the rope where a press takes exactly this rope; false when none does now.
    static bool FindPressPoint(const engine::LineRenderer& rope, Vec2& world);

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Playable() const;
    void Show();
    void Hide();
    std::vector<engine::LineRenderer*> Ropes() const;
    void ChooseNearest(Vec2 at);
    void Step(engine::Key key);
    void WalkPeg(engine::Key key);
    static bool Covered(Vec2 world);
    void RequestGrab();
    void TryGrab();
    void LetGo();
    void GlideTo(Vec2 peg);
    void Push(engine::InputEvent::Kind kind, Vec2 world);
    void Pop();

    enum class Phase { Free, Grabbing, Holding };
    Phase _phase = Phase::Free;
    bool _shown = false;
    bool _holding = false;
    bool _wantsGrab = false;
    int _grabTries = 0;
    bool _wantsDrop = false;
    bool _cancelOnGrab = false;
    engine::Handle<engine::LineRenderer> _chosen;
    Vec2 _at{2, 2};        // where the cursor last was, on the board
    Vec2 _peg;             // the held rope's peg
    Vec2 _pointer;         // where the pointer was sent last, on the board
    Vec2 _glideFrom;
    float _glide = 1;      // 0..1 along the glide; 1 when resting
    int _pushedFrame = -10;
    int _arrivedFrame = -10;
    Vec2 _mouseSeen;
};
