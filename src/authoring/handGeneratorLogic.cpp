/*
 * Lets ropes be drawn by hand on a grid of pegs built in Start. Clicks alternate: the first opens
 * a line at a peg, the next on another peg finishes it, and in between Update pulls the loose end
 * along with the pointer. The loose line is in _drawing and the finished ones are in lines. No
 * separate list of ropes exists; KeptRopes reads them back from the finished lines.
 */
#include "authoring/handGeneratorLogic.h"

#include "board/Line.h"
#include "board/LineViews.h"
#include "engine/Camera.h"
#include "engine/Input.h"

void handGeneratorLogic::Start() {
    engine::Transform* parent = pointContainer ? &pointContainer->transform() : nullptr;
    for (int i = 0; i < row; ++i)
        for (int j = 0; j < col; ++j) {
            Vec2 at{static_cast<float>(i), static_cast<float>(j)};
            engine::GameObject* go = pointPrefab.Instantiate(Vec3{at, 0}, parent);
            auto* dot = go->GetComponent<Scripts::Generator::GeneratorDot>();
            // A prefab without the click component gets one, so a plain peg will do.
            if (!dot) dot = go->AddComponent<Scripts::Generator::GeneratorDot>();
            dot->coordinates = at;
            dot->OnClickOn().Connect(this, &handGeneratorLogic::OnPegClicked);
            _pegs.emplace_back(dot);
        }
    if (engine::Camera* cam = engine::Camera::main()) {
        Vec3 p = cam->gameObject()->transform().position();
        // With 5 rows and 4 columns x is 2, the middle of pegs 0 to 4, and y is 2, half a step
        // above the middle of pegs 0 to 3. The depth is kept unless cameraOffset changes it.
        cam->gameObject()->transform().SetPosition(
            Vec3{static_cast<float>(row) * 0.5f - 0.5f, static_cast<float>(col) * 0.5f, p.z} + cameraOffset);
    }
}

void handGeneratorLogic::OnPegClicked(Scripts::Generator::FieldPoint* peg) {
    if (!peg) return;
    Vec2 at = peg->PegCoordinates();
    if (!_drawing) {
        engine::GameObject* go = linePrefab.Instantiate(lineContainer ? &lineContainer->transform() : nullptr);
        auto* line = go->GetComponent<engine::LineRenderer>();
        if (!line) line = go->AddComponent<engine::LineRenderer>();
        // Both ends start on the peg, so the line has an end to move but no length yet.
        line->SetPositions({Vec3{at, 0}, Vec3{at, 0}});
        _drawing = line;
        _from = at;
        return;
    }
    // A rope needs two pegs: a tap on its own start keeps it following the pointer.
    if (at == _from) return;
    // Puts the end exactly on the peg instead of where the pointer was, since IsEndOfALine
    // compares exact coordinates.
    Extention::SetEnd(*_drawing, at);
    Extention::TileTexture(*_drawing, Line::Multiplier);
    lines.push_back(_drawing);
    // Lets go of the handle only; the line lives on in lines, and the next click opens a new one.
    _drawing = {};
}

void handGeneratorLogic::Update() {
    if (!_drawing) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    Vec2 p = cam->ScreenToWorldPoint(Vec3{engine::Input::mousePosition(), 0}).xy();
    Extention::SetEnd(*_drawing, p);
    Extention::TileTexture(*_drawing, Line::Multiplier);
}

void handGeneratorLogic::BackStep() {
    // The loose line goes first, so one undo during drawing leaves the finished ropes alone.
    if (_drawing) {
        engine::Destroy(_drawing->gameObject());
        _drawing = {};
        return;
    }
    if (lines.empty()) return;
    if (lines.back()) engine::Destroy(lines.back()->gameObject());
    lines.pop_back();
}

void handGeneratorLogic::Reset() {
    while (_drawing || !lines.empty()) BackStep();
}

std::vector<Rope> handGeneratorLogic::KeptRopes() const {
    std::vector<Rope> out;
    for (const auto& l : lines)
        if (l) out.push_back(Extention::ToRope(*l));
    return out;
}

bool handGeneratorLogic::IsEndOfALine(Vec2 peg) const {
    // _from keeps its old value after a rope is finished, so it counts only while a line is loose.
    if (_drawing && _from == peg) return true;
    for (const auto& l : lines)
        if (l && (Extention::GetStart(*l) == peg || Extention::GetEnd(*l) == peg)) return true;
    return false;
}
