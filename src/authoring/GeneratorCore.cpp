#include "authoring/GeneratorCore.h"

#include "authoring/Parser.h"
#include "puzzle/LevelCheck.h"
#include "authoring/ResourcesNavigator.h"
#include "board/Point.h"
#include "board/RopeField.h"
#include "board/TraceSystem.h"
#include "engine/Format.h"

namespace Scripts::Generator {

namespace {
std::string Moves(std::size_t n) { return engine::Format("{0} {1}", n, n == 1 ? "move" : "moves"); }
}  // namespace

GeneratorCore::GeneratorCore() = default;
GeneratorCore::~GeneratorCore() = default;

// Replaces the whole store, so anything the old one remembered goes with it.
void GeneratorCore::SetNavigator(std::unique_ptr<INavigator> navigator) {
    _store = std::make_unique<LevelStore>(std::move(navigator));
}

void GeneratorCore::Start() {
    if (!_store) SetNavigator(std::make_unique<ResourcesNavigator>());
    if (!field || !registrator) return;
    field->Initialize();
    registrator->Initialize(field->points.all);
}

void GeneratorCore::StartGame() {
    if (_started || !gamefield || !field || !registrator) return;
    _started = true;
    // Emptied first because the field is refilled with pointers to the generator's own pegs; a
    // second start after Reset would otherwise add them twice.
    gamefield->points.clear();
    for (auto& p : field->points.all) gamefield->points.emplace_back(p.get());
    const FieldState& start = registrator->generatorMapData().defaultState;
    for (int i = 0; i < start.Count(); ++i) {
        Rope rope = start.Get(i);
        gamefield->CreateRope(rope, "parentLine");
        gamefield->defRopes.push_back(rope);
        // The ropes rest on their end pegs as a level's starting ropes do once landed,
        // so splits and the figure test work here as they will in the game.
        for (Vec2 end : {rope.start, rope.end})
            if (Point* p = gamefield->FindPointByCoor(static_cast<int>(end.x), static_cast<int>(end.y))) p->Block(true);
    }
    // The starting ropes now live on the game field, so the registrator's own copies are cleared
    // and hidden before it is switched off.
    registrator->ropeContainer().Reset();
    registrator->HideParentRopes();
    registrator->SetState(false);
}

void GeneratorCore::RemoveStep() {
    // Ignored while laying out, when there are no moves to take back.
    if (_started && traceSystem) traceSystem->DoBackStep(false);
}

void GeneratorCore::Reset() {
    _started = false;
    if (_store) _store->ForgetQuestion();
    if (field) field->points.Clear();
    if (registrator) registrator->Release(false);
    if (gamefield) gamefield->ClearRopes();
    if (registrator) registrator->SetState(true);
    if (traceSystem) traceSystem->steps.clear();
}

SaveReport GeneratorCore::Save() {
    if (!_store) SetNavigator(std::make_unique<ResourcesNavigator>());
    if (Status ok = configuration.Check(); !ok) return SaveReport::Refuse(ok.Reason());
    if (!_started || !gamefield || !registrator)
        return SaveReport::Refuse("Lay out the starting ropes and press Start first.");
    gamefield->CancelHeldRope();
    auto [map, solution] = Parser::GetData(*gamefield, registrator->generatorMapData());
    // A level the game could never finish: its figure is where it starts.
    if (solution.MoveCount() == 0) return SaveReport::Refuse("Make at least one move: the moves are the solution.");
    // Only what quenby-levelgen verify takes is saved; a longer way than needed gives way to the solver's shortest.
    LevelCheck::Report check = LevelCheck::Check(map, solution);
    if (!check.problems.empty()) return SaveReport::Refuse("Not saved: " + check.problems.front() + ".");
    const std::size_t played = solution.MoveCount();
    std::string summary = Moves(played);
    if (check.shorter) {
        solution = std::move(*check.shorter);
        summary = engine::Format("{0}, the shortest (yours took {1})", Moves(solution.MoveCount()), played);
    }
    return _store->Save(configuration, map.ToJson(), solution.ToJson(), summary);
}

void GeneratorCore::OnDestroy() {
    _started = false;
    // The handle is tested because the registrator may already be destroyed when the scene comes
    // down.
    if (registrator) registrator->Release(false);
}

}  // namespace Scripts::Generator
