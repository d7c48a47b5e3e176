#pragma once
// Saves what the hand-drawing tool holds as part of a level map: the figure
// (SaveMap) or the starting ropes (SaveDefMap, which then opens the solving
// scene to play them). The other half of the map, if saved before, stays.
#include <memory>
#include <string>

#include "authoring/Configuration.h"
#include "authoring/LevelStore.h"
#include "authoring/handGeneratorLogic.h"
#include "engine/Component.h"
#include "engine/Object.h"

class ropesSaver : public engine::Component {
public:
    engine::Handle<handGeneratorLogic> drawing;
    Scripts::Generator::Configuration configuration;
    std::string solvingScene = "solvesaver";

    ropesSaver();
    ~ropesSaver() override;
    void SetNavigator(std::unique_ptr<Scripts::Generator::INavigator> navigator);

    Scripts::Generator::SaveReport SaveMap();
    Scripts::Generator::SaveReport SaveDefMap();

private:
    Scripts::Generator::SaveReport Save(bool asStart);
    std::unique_ptr<Scripts::Generator::LevelStore> _store;
};
