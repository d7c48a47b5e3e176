/*
 * Writes the hand-drawn ropes into one half of a level map and stores the whole map. Both public
 * saves run through Save, whose flag picks the half: starts and ends for the figure, defStarts and
 * defEnds for the start. Save checks the configuration and the drawing before it reads the old
 * map, so a refusal there changes nothing.
 */
#include "authoring/ropesSaver.h"

#include "authoring/ResourcesNavigator.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Scene.h"
#include "puzzle/MapDataRopes.h"

using Scripts::Generator::LevelStore;
using Scripts::Generator::SaveReport;

ropesSaver::ropesSaver() = default;
ropesSaver::~ropesSaver() = default;

void ropesSaver::SetNavigator(std::unique_ptr<Scripts::Generator::INavigator> navigator) {
    _store = std::make_unique<LevelStore>(std::move(navigator));
}

SaveReport ropesSaver::SaveMap() { return Save(false); }

SaveReport ropesSaver::SaveDefMap() {
    SaveReport report = Save(true);
    if (report.saved() && !solvingScene.empty()) engine::Engine::Current().scenes().LoadScene(solvingScene);
    return report;
}

SaveReport ropesSaver::Save(bool asStart) {
    if (!_store) SetNavigator(std::make_unique<Scripts::Generator::ResourcesNavigator>());
    if (Status ok = configuration.Check(); !ok) return SaveReport::Refuse(ok.Reason());
    std::vector<Rope> ropes = drawing ? drawing->KeptRopes() : std::vector<Rope>{};
    if (ropes.empty()) return SaveReport::Refuse("Draw a rope first: tap a peg, then another.");

    // The half saved before (the figure or the start) stays as it was.
    const std::string folder = LevelStore::LevelFolder(configuration.pack);
    const std::string file = LevelStore::FileName(configuration.LevelNumber());
    MapDataRopes map;
    // The old map is read first because the file is written whole. With no old map, or one that
    // does not parse, the other half starts empty.
    if (auto old = _store->navigator().ReadAsset(folder, file))
        if (auto parsed = MapDataRopes::Parse(*old)) map = std::move(*parsed);
    std::vector<Vec2>& starts = asStart ? map.defStarts : map.starts;
    std::vector<Vec2>& ends = asStart ? map.defEnds : map.ends;
    starts.clear();
    ends.clear();
    // starts[i] and ends[i] are the two ends of one rope, so both lists grow together.
    for (const Rope& r : ropes) {
        starts.push_back(r.start);
        ends.push_back(r.end);
    }
    std::size_t n = ropes.size();
    SaveReport report = _store->Save(configuration, map.ToJson(), std::nullopt,
                                     engine::Format("{0} {1} as the {2}", n, n == 1 ? "rope" : "ropes",
                                                    asStart ? "start" : "figure"));
    // The drawing is cleared after a successful save; otherwise it stays for another try.
    if (report.saved() && drawing) drawing->Reset();
    return report;
}
