#include "board/HintSystem.h"

#include <algorithm>
#include <cmath>

#include "board/BoardFlags.h"
#include "board/Line.h"
#include "board/LineViews.h"
#include "board/RopeField.h"
#include "board/TemplateView.h"
#include "board/TraceSystem.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/TweenShortcuts.h"
#include "platform/Resources.h"
#include "shared/Variables.h"

engine::Signal<> HintSystem::hintStarted;

void HintSystem::OnEnable() {
    _subscriptions.Listen<events::TotalReset>(this, &HintSystem::TotalReset);
    _subscriptions.Listen<events::MustMoveDone>(this, &HintSystem::OnMustBePointAccepted);
    events::Publish<events::UpdateAmount>();
}

void HintSystem::OnDisable() { _subscriptions.StopAll(); }

void HintSystem::SetButtonUsable(bool usable) {
    if (hintButton) hintButton->interactable = usable;
}

void HintSystem::HideHintBtn() {
    if (hintButton) hintButton->gameObject()->SetActive(false);
}

// Creates only the pieces that are missing, so it can be called before every use without making
// duplicates.
void HintSystem::EnsureGhost() {
    engine::Transform* parent = shadowsContainer ? &shadowsContainer->transform() : nullptr;
    if (!_line1 && ghostRopePrefab) _line1 = ghostRopePrefab.Instantiate(parent)->GetComponent<engine::LineRenderer>();
    if (!_line2 && ghostRopePrefab) _line2 = ghostRopePrefab.Instantiate(parent)->GetComponent<engine::LineRenderer>();
    if (!_dot && dotPrefab) _dot = dotPrefab.Instantiate(parent);
}

void HintSystem::HideAll() {
    if (_dot) _dot->SetActive(false);
    if (_line1) _line1->gameObject()->SetActive(false);
    if (_line2) _line2->gameObject()->SetActive(false);
    if (hintHand) hintHand->SetActive(false);
    _ringPulse.Kill();
    if (targetRing) targetRing->SetActive(false);
    _isAnimated = false;
    _isHandAnimated = false;
}

bool HintSystem::Init() {
    BoardFlags::isHintActive = false;
    const MapNumbers& numbers = field->templateView->mapNumbers;
    std::string path = engine::Format("Maps/s_{0}/map{1}", numbers.packID, numbers.level + 1);
    engine::Debug::Log(path);
    data = SolvedMap{};
    starts.clear();
    ends.clear();
    points.clear();
    bool loaded = false;
    if (auto text = platform::Resources::LoadText(path)) {
        auto parsed = SolvedMap::Parse(*text);
        if (parsed) {
            data = std::move(*parsed);
            loaded = true;
        } else {
            engine::Debug::LogError("Solution map " + path + ": " + parsed.Reason());
        }
    } else {
        engine::Debug::LogError("Solution map " + path + " not found");
    }
    Use(loaded);
    return loaded;
}

void HintSystem::InitGiven(const SolvedMap& solution) {
    BoardFlags::isHintActive = false;
    data = solution;
    Use(true);
}

void HintSystem::Use(bool loaded) {
    starts = data.starts;
    ends = data.ends;
    points = data.points;
    EnsureGhost();
    _dotTween.Kill();
    HideAll();
    _isHintActive = false;
    SetButtonUsable(loaded);
}

bool HintSystem::GetStep(int index, Vec2& start, Vec2& end, Vec2& point) const {
    // An index outside the list returns false and leaves the three outputs untouched. Only starts
    // is measured, so ends and points must have the same length.
    if (index < 0 || index >= static_cast<int>(starts.size())) return false;
    start = starts[static_cast<std::size_t>(index)];
    end = ends[static_cast<std::size_t>(index)];
    point = points[static_cast<std::size_t>(index)];
    return true;
}

void HintSystem::StartHint(const std::function<void()>& action) {
    if (isHintUsed) return;
    int moves = static_cast<int>(starts.size());
    if (MatchingMoves() >= moves) {
        // No solution move is left to show (or there is no solution): nothing
        // is paid and nothing is taken back.
        engine::Debug::Log("No hint to show");
        _isHintActive = false;
        BoardFlags::isHintActive = false;
        return;
    }
    if (action) action();
    isHintUsed = true;
    TrimSteps();
    edge = std::min(amountToStay + stepsAmount - 1, moves - 1);
    BoardFlags::isHintActive = true;
    ActivateHint();
    ActivateHand();
    hintStarted();
}

// A move is identified by the rope it split, with both ends in the same order, and by the peg
// where the first new half ends.
int HintSystem::MatchingMoves() const {
    int matching = 0;
    std::size_t n = std::min(field->steps.size(), starts.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Step& s = field->steps[i];
        // Up to the first difference only: a later match does not count.
        if (!(starts[i] == s.oldRope.start && ends[i] == s.oldRope.end && points[i] == s.newRope1.end)) break;
        ++matching;
    }
    return matching;
}

void HintSystem::TrimSteps() {
    s_starts.clear();
    s_ends.clear();
    s_points.clear();
    // Copies the player's moves before any are undone, as the loop below changes the list they
    // come from.
    for (const Step& s : field->steps) {
        s_starts.push_back(s.oldRope.start);
        s_ends.push_back(s.oldRope.end);
        s_points.push_back(s.newRope1.end);
    }
    amountToStay = MatchingMoves();
    // With 5 moves made and the first 3 matching, 2 are undone, the latest ones, because a move
    // can only be taken back after those that followed it.
    int toUndo = static_cast<int>(field->steps.size()) - amountToStay;
    for (int i = 0; i < toUndo; ++i) backStep->DoBackStep(false);
    // Makes sure the list ends at the matching moves even if the undo calls have left entries
    // behind.
    if (static_cast<int>(field->steps.size()) > amountToStay) field->steps.resize(static_cast<std::size_t>(amountToStay));
}

void HintSystem::ActivateHint() {
    EnsureGhost();
    std::size_t k = static_cast<std::size_t>(amountToStay);
    if (_dot) _dot->SetActive(true);
    _isHintActive = true;
    _dotTween.Kill();
    const Vec2 from = GhostFrom(starts[k], ends[k], points[k]);
    if (_line1) {
        _line1->gameObject()->SetActive(true);
        _line1->SetPositions({Vec3{starts[k], 0}, Vec3{from, 0}});
    }
    if (_line2) {
        _line2->gameObject()->SetActive(true);
        _line2->SetPositions({Vec3{from, 0}, Vec3{ends[k], 0}});
    }
    if (targetRing) {
        _ringPulse.Kill();
        targetRing->SetActive(true);
        targetRing->transform().SetPosition({points[k].x, points[k].y, -0.3f});
        targetRing->transform().SetLocalScale({1, 1, 1});
        _ringPulse = engine::Tweens::Scale(targetRing->transform(), {1.15f, 1.15f, 1}, 0.5f)
                         .SetEase(engine::Ease::InOutSine)
                         .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (_dot) {
        _dot->transform().SetPosition({from.x, from.y, -0.4f});
        _dotTween = engine::Tweens::Move(_dot->transform(), {points[k].x, points[k].y, -0.4f}, 1.0f)
                        .SetEase(engine::Ease::InOutQuad)
                        .SetLoops(-1, engine::LoopType::Restart);
    }
    _isAnimated = true;
    BoardFlags::mustBePoint = points[k];
    engine::Debug::Log(engine::Format("Must be point {0}", points[k]));
    BoardFlags::mustBeRope1 = Rope(starts[k], points[k]);
    BoardFlags::mustBeRope2 = Rope(points[k], ends[k]);
}

Vec2 HintSystem::GhostFrom(Vec2 start, Vec2 end, Vec2 peg) {
    const Vec2 middle = (start + end) / 2;
    const Vec2 along = end - start;
    const float length = along.Magnitude();
    if (length <= 0) return middle;
    const Vec2 side{-along.y / length, along.x / length};
    // Off the rope's line the ghost bends from its middle, as the rope will.
    if (std::abs(Vec2::Dot(peg - start, side)) >= LiesOverDistance) return middle;
    // Over it, the ghost starts aside, towards the board's middle (so it stays on
    // the board), and the hand comes across to the peg instead of along the rope.
    const Vec2 centre{2, 2};
    const float towards = Vec2::Dot(centre - middle, side);
    const float sign = towards > 1e-4f ? 1.0f : towards < -1e-4f ? -1.0f : (side.y > 0 || (side.y == 0 && side.x > 0) ? 1.0f : -1.0f);
    return middle + side * (GhostApart * sign);
}

void HintSystem::ActivateHand() {
    if (hintHand) hintHand->SetActive(true);
    _isHandAnimated = true;
}

void HintSystem::Update() {
    if (!_dot) return;
    Vec3 d = _dot->transform().position();
    if (_isAnimated) {
        // The joint is copied from the dot every frame, and the texture is tiled again because the
        // halves change length as it moves.
        if (_line1) Extention::SetEnd(*_line1, d.xy());
        if (_line2) Extention::SetStart(*_line2, d.xy());
        if (_line1) Extention::TileTexture(*_line1, Line::Multiplier);
        if (_line2) Extention::TileTexture(*_line2, Line::Multiplier);
    }
    if (_isHandAnimated && hintHand) hintHand->transform().SetPosition({d.x, d.y, -0.5f});
}

void HintSystem::OnMustBePointAccepted(const events::MustMoveDone&) {
    _dotTween.Kill();
    engine::Debug::Log(engine::Format("Amount to stay {0} edge {1}", amountToStay, edge));
    if (amountToStay < edge) {
        ++amountToStay;
        ActivateHint();
        ActivateHand();
    } else {
        HideAll();
        isHintUsed = false;
        _isHintActive = false;
        BoardFlags::isHintActive = false;
    }
}

void HintSystem::TotalReset(const events::TotalReset&) {
    s_starts.clear();
    s_ends.clear();
    s_points.clear();
    starts.clear();
    ends.clear();
    points.clear();
    if (hintHand) hintHand->SetActive(false);
    _isHandAnimated = false;
    isHintUsed = false;
    SetButtonUsable(true);
}
