#pragma once
// Sets up a level from its map and draws the target figure small above the
// field: a grid of holes, the figure's ropes and pegs, faded in.
#include <string>
#include <vector>

#include "board/TemplateHolder.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/SpriteRenderer.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "puzzle/MapDataRopes.h"
#include "shared/Types.h"

class RopeField;

struct MapNumbers {
    std::string packID;
    int level = 0;
    MapNumbers() = default;
    MapNumbers(std::string pack, int lvl) : packID(std::move(pack)), level(lvl) {}
    friend bool operator==(const MapNumbers& a, const MapNumbers& b) { return a.packID == b.packID && a.level == b.level; }
    std::string ToString() const;
};

class TemplateView : public engine::Component {
public:
    engine::Handle<TemplateHolder> template_;  // "template" is a keyword
    engine::Handle<RopeField> field;
    int row = 5;
    int col = 5;
    float coef = 0.3f;
    engine::Prefab holePrefab;
    engine::Prefab figureRopePrefab;
    engine::Prefab figurePointPrefab;
    MapDataRopes map;
    bool isDebug = false;
    Vec2 middlePos;
    engine::Handle<engine::GameObject> templateContainerTr;
    engine::Handle<engine::GameObject> templateHolesContainerTr;
    float fadeTime = 0.3f;
    // The card the figure is drawn on: hidden while no figure is drawn, faded in
    // with it, so it is never seen empty. Optional.
    engine::Handle<engine::SpriteRenderer> card;
    Color clear{1, 1, 1, 0};
    Color white{1, 1, 1, 1};

    std::vector<engine::Handle<engine::GameObject>> points;  // the holes
    MapNumbers mapNumbers;
    // The board being played, as its map was loaded (its code is shown when it is solved).
    MapDataRopes playing;
    std::vector<engine::Handle<engine::GameObject>> dotsWithSkin;
    std::vector<engine::Handle<engine::LineRenderer>> ropesWithSkin;
    std::vector<Vec2> templatePointsPositions;  // distinct, in the order first seen

    static engine::Signal<> templateSpawned;
    static constexpr Vec2 PositionOffset{0.025f, -0.01f};
    int SelectedLevel() const { return _selectedLevel; }

    // Handles the "StartGame" payload; false when the level's map cannot be loaded
    // (logged; the level is not set up).
    bool StartGame(const events::StartGame& e);
    // A level of no pack, from its own map (see GivenLevels.h).
    void StartGiven(const std::string& pack, const MapDataRopes& level);
    bool LoadMapTemplate(const std::string& packID, int level);
    void LoadMapTemplate(const MapDataRopes& data);
    void SpawnHoles(const std::function<void()>& onComplete = nullptr);
    void SpawnTemplate();
    void AppearTemplate(float time);
    void Cleaning();

protected:
    void Awake() override;

private:
    engine::Routine RaiseSpawnedLater(float seconds);
    int _selectedLevel = 0;
    Vec3 _holesDefault;
};
