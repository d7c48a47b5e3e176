#include "authoring/solveSaver.h"

#include "authoring/Parser.h"
#include "authoring/ResourcesNavigator.h"
#include "board/RopeField.h"
#include "board/TemplateView.h"
#include "engine/Format.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"
#include "shared/Variables.h"

using Scripts::Generator::LevelStore;
using Scripts::Generator::SaveReport;

solveSaver::solveSaver() = default;
solveSaver::~solveSaver() = default;

void solveSaver::SetNavigator(std::unique_ptr<Scripts::Generator::INavigator> navigator) {
    _store = std::make_unique<LevelStore>(std::move(navigator));
}

// Creates the default store on first use; a navigator set earlier is kept.
LevelStore& solveSaver::store() {
    if (!_store) SetNavigator(std::make_unique<Scripts::Generator::ResourcesNavigator>());
    return *_store;
}

Scripts::Generator::Configuration solveSaver::configuration() const {
    // A missing input leaves that field at its Configuration default.
    Scripts::Generator::Configuration c;
    if (packInput) c.pack = packInput->text();
    if (levelInput) c.level = levelInput->text();
    return c;
}

SaveReport solveSaver::LoadLevel() {
    Scripts::Generator::Configuration config = configuration();
    if (Status ok = config.Check(); !ok) return SaveReport::Refuse(ok.Reason());
    if (!field || !templateView) return SaveReport::Refuse("There is no field to play on.");
    auto text = store().navigator().ReadAsset(LevelStore::LevelFolder(config.pack), LevelStore::FileName(config.LevelNumber()));
    if (!text)
        return SaveReport::Refuse(engine::Format("Level {0} of pack {1} has no level map yet: draw its start first.",
                                                 config.LevelNumber(), config.pack));
    auto map = MapDataRopes::Parse(*text);
    if (!map) return SaveReport::Refuse("The level map does not read: " + map.Reason());
    if (map->defStarts.empty())
        return SaveReport::Refuse(engine::Format("Level {0} of pack {1} has no starting ropes yet: draw them first.",
                                                 config.LevelNumber(), config.pack));
    events::Publish<events::BoardReset>();
    templateView->LoadMapTemplate(*map);
    field->Init();
    return {SaveReport::Kind::Saved,
            engine::Format("Level {0} of pack {1}: play it to the figure, then Save.", config.LevelNumber(), config.pack),
            {}, {}};
}

SaveReport solveSaver::SaveMap() {
    Scripts::Generator::Configuration config = configuration();
    if (Status ok = config.Check(); !ok) return SaveReport::Refuse(ok.Reason());
    if (!field || field->steps.empty()) return SaveReport::Refuse("Make at least one move: the moves are the solution.");
    // A rope still in hand is not a move yet, so the hold is cancelled before Parser reads the
    // field.
    field->CancelHeldRope();
    SolvedMap solution = Scripts::Generator::Parser::Solution(*field);
    std::size_t n = solution.MoveCount();
    return store().Save(config, std::nullopt, solution.ToJson(), engine::Format("{0} {1}", n, n == 1 ? "move" : "moves"));
}
