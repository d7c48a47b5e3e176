#pragma once
// The level generator: the author lays out starting ropes on the grid, then
// plays them on the real rope field; Save derives the level map and the
// solution map from the field and stores them as the configured level.
#include <memory>

#include "authoring/Configuration.h"
#include "authoring/GeneratorField.h"
#include "authoring/LevelStore.h"
#include "authoring/Registrator.h"
#include "engine/Component.h"
#include "engine/Object.h"

class RopeField;
class TraceSystem;

namespace Scripts::Generator {

class GeneratorCore : public engine::Component {
public:
    engine::Handle<RopeField> gamefield;
    engine::Handle<GeneratorField> field;
    engine::Handle<Registrator> registrator;
    engine::Handle<TraceSystem> traceSystem;
    Configuration configuration;

    GeneratorCore();
    ~GeneratorCore() override;

    // Where Save writes (the default folder until one is set).
    void SetNavigator(std::unique_ptr<INavigator> navigator);
    INavigator& navigator() { return _store->navigator(); }

    // From laying out to playing the laid-out ropes; once until Reset.
    void StartGame();
    void RemoveStep();
    void Reset();
    SaveReport Save();

    bool started() const { return _started; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<LevelStore> _store;
    bool _started = false;
};

}  // namespace Scripts::Generator
