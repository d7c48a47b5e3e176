#pragma once
// The solving scene's saver: the author plays a level's starting ropes (as
// the rope saver stored them) on the real field, and SaveMap stores the moves
// made as the level's solution map. Pack and level come from two text inputs.
#include <memory>

#include "authoring/Configuration.h"
#include "authoring/LevelStore.h"
#include "engine/Component.h"
#include "engine/InputField.h"
#include "engine/Object.h"

class RopeField;
class TemplateView;

class solveSaver : public engine::Component {
public:
    engine::Handle<RopeField> field;
    engine::Handle<TemplateView> templateView;  // takes the level map's figure and start
    engine::Handle<engine::InputField> packInput;
    engine::Handle<engine::InputField> levelInput;

    solveSaver();
    ~solveSaver() override;
    void SetNavigator(std::unique_ptr<Scripts::Generator::INavigator> navigator);

    // The level's starting ropes come onto the field, as in the game.
    Scripts::Generator::SaveReport LoadLevel();
    Scripts::Generator::SaveReport SaveMap();

    Scripts::Generator::Configuration configuration() const;

private:
    Scripts::Generator::LevelStore& store();
    std::unique_ptr<Scripts::Generator::LevelStore> _store;
};
