#include "authoring/TRenamer.h"

#include "board/LineViews.h"
#include "board/Point.h"
#include "board/RopeField.h"
#include "board/TemplateView.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "platform/Resources.h"
#include "shared/Variables.h"

void TRenamer::OnEnable() {
    _subscriptions.Listen<events::StartGame>(this, &TRenamer::OnStartGame);
    _subscriptions.Listen<events::AutomationRopeReleased>(this, &TRenamer::OnRopeReleased);
}

void TRenamer::OnDisable() { _subscriptions.StopAll(); }

void TRenamer::OnStartGame(const events::StartGame&) {
    // By then the level has been loaded, whichever form the start took.
    engine::Engine::Current().scheduler().AfterFrames(FramesAfterStart, [this] { LoadSolution(); }, this);
}

void TRenamer::OnRopeReleased(const events::AutomationRopeReleased&) {
    engine::Engine::Current().scheduler().AfterSeconds(NamingDelay, [this] { NameNextMove(); }, this);
}

void TRenamer::LoadSolution() {
    if (!field)
        if (engine::GameObject* f = engine::FindWithTag("field")) field = f->GetComponent<RopeField>();
    if (!field || !field->templateView) return;
    const MapNumbers& level = field->templateView->mapNumbers;
    // The level on the field counts from 0 and the files from 1: level 0 of pack 3 reads
    // Maps/s_3/map1.
    std::string path = engine::Format("Maps/s_{0}/map{1}", level.packID, level.level + 1);
    // Emptied before loading, so that after a failed load no moves of the former level are left to
    // name.
    _solution = SolvedMap{};
    auto text = platform::Resources::LoadText(path);
    // A missing file is turned into a parse error, so both failures take the one path below.
    auto parsed = text ? SolvedMap::Parse(*text) : Result<SolvedMap>(Error("missing"));
    if (!parsed) {
        engine::Debug::LogError("NULL MAP " + path);
        return;
    }
    _solution = std::move(*parsed);
    _move = 0;
    engine::Engine::Current().scheduler().AfterSeconds(NamingDelay, [this] { NameNextMove(); }, this);
}

void TRenamer::NameNextMove() {
    if (!field || _move >= static_cast<int>(_solution.MoveCount())) return;
    Vec2 start = _solution.starts[_move], end = _solution.ends[_move], aim = _solution.points[_move];
    engine::Debug::Log(engine::Format("Need find line {0} {1}", start, end));
    for (auto& rope : field->ropes)
        if (rope && Extention::IsSameAs(*rope, start, end)) {
            rope->gameObject()->SetName("NextLine");
            break;
        }
    // Every peg is renamed first, which also wipes the "Aim" of the move before. Done after the
    // next step, it would wipe the new one.
    for (auto& p : field->points)
        if (p) p->gameObject()->SetName("not me");
    if (Point* p = field->FindPointByCoor(static_cast<int>(aim.x), static_cast<int>(aim.y))) p->gameObject()->SetName("Aim");
    // Moves on even when no rope or peg matched, so the index follows the number of calls, not of
    // objects found.
    ++_move;
}
