/*
 * Marks a rope as crossed with a red material and a marker at its middle, and takes both away
 * again. MakeCrossed and MakeFree act only when the state really changes, so repeated calls do
 * nothing.
 */
#include "board/RopeCross.h"

#include "board/Line.h"
#include "board/LineViews.h"

void RopeCross::MaterialSwapper::MakeRed(engine::LineRenderer& line) {
    if (!_hasOld) {
        _oldMaterial = line.material;
        _hasOld = true;
    }
    line.material = redRopeMaterial;
}

void RopeCross::MaterialSwapper::Restore(engine::LineRenderer& line) {
    if (_hasOld) line.material = _oldMaterial;
}

void RopeCross::Awake() {
    _line = gameObject()->GetComponent<engine::LineRenderer>();
    if (cross) {
        engine::GameObject* marker = cross.Instantiate(&transform());
        // The marker is made once, hidden, and later only switched on and off.
        marker->SetActive(false);
        _localCross = marker;
    }
}

void RopeCross::Update() {
    // The ends may move while the rope is crossed, so the marker is placed again each frame.
    if (_isCrossed) FollowMiddle();
}

void RopeCross::FollowMiddle() {
    if (!_line || !_localCross) return;
    // Ends at (0, 0) and (2, 4) put the marker at (1, 2).
    Vec2 mid = (Extention::GetStart(*_line) + Extention::GetEnd(*_line)) / 2;
    _localCross->transform().SetPosition({mid.x, mid.y, -0.2f});
}

void RopeCross::MakeCrossed() {
    if (_isCrossed) return;
    _isCrossed = true;
    if (_localCross) _localCross->SetActive(true);
    // Placed right away, without waiting for the next Update.
    FollowMiddle();
    if (_line) {
        materialSwapper.MakeRed(*_line);
        Extention::TileTexture(*_line, Line::Multiplier);
    }
}

void RopeCross::MakeFree() {
    if (!_isCrossed) return;
    _isCrossed = false;
    if (_localCross) _localCross->SetActive(false);
    if (_line) {
        materialSwapper.Restore(*_line);
        Extention::TileTexture(*_line, Line::Multiplier);
    }
}
