#pragma once
// The game screen's conductor: starts a level when asked ("StartGame"),
// shows the game screen, lets the player leave or ask for a hint only once
// the level is fully drawn, books the result when the figure is solved, and
// opens the level-completed window with the level's reward.
#include <functional>
#include <string>

#include "board/TemplateView.h"
#include "database/DatabaseBridge.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "platform/LocalizedText.h"
#include "shared/MonoSingleton.h"
#include "base/Vectors.h"

class BottomBarGame;
class IGivenLevels;
class HintSystem;
class RopeField;

class UIGame : public MonoSingleton<UIGame> {
public:
    engine::Handle<engine::GameObject> GameWindow;
    engine::Handle<TemplateView> GameController;
    engine::Handle<RopeField> Board;
    engine::Handle<::HintSystem> HintSystem;
    engine::Handle<BottomBarGame> navBar;
    engine::Handle<platform::LocalizedText> packLocalization;
    engine::Handle<platform::LocalizedText> levelLocalization;
    engine::Handle<engine::Text> levelTmp;
    // Only the level index of each rule is compared.
    MapNumbers rateUsMapNumbersRule{"1", 23};   // completing it asks for a rating
    MapNumbers rateUsMapNumbersRule2{"2", 39};  // starting it asks for a rating
    Vec2 _defaultTopPanelPosition{2, 5.6f};
    Vec2 _hiddenTopPanelPosition{2, 3};
    float animationTime = 0.3f;
    bool isUseAnimation = false;
    engine::Handle<engine::GameObject> topPanel;
    // The pack's title key for its id (the pack panels' look knows it).
    std::function<std::string(const std::string&)> packTitle;
    // The levels of no pack this board plays (null: the packs' only).
    IGivenLevels* given = nullptr;

    // A level completed for the first time, with its index.
    static engine::Signal<int> OnFirstlyComplete;
    static constexpr float RateUsAfterCompletion = 1.0f;
    static constexpr float LevelNumberDelay = 0.01f;

    // Presses the to-menu button (the Back key on the game screen).
    void ToMenu();
    MapNumbers LevelData() const;

    void StartGame(const events::StartGame& e);
    void OnLevelCompleted(const events::LevelCompleted& e);
    void GameSetActive(const events::MenuUiSetActive& e);
    void OnTemplateSpawned();
    void OnLineSpawned();
    void RateUsCall();

    bool exitGranted() const { return _exitGranted; }
    // The last "StartGame" could not load its level (a map is missing or bad):
    // the menu is back and the info modal says so with this text.
    static constexpr const char* CannotLoadKey = "game_levelCannotLoad";
    bool lastStartFailed() const { return _failed; }
    const std::string& lastError() const { return _error; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GrantExitWhenDrawn();
    void Fail(std::string why);
    engine::Routine AppendLevelNumber(int number);
    engine::Routine ShowLevelLine(std::string line);
    // Sets up a given level on the board; false when there is none.
    bool StartGiven(const std::string& pack);
    static void OpenRateUs();

    SubscriptionList _subscriptions;
    Scripts::Database::DatabaseBridge _database;
    bool _isLinesSpawned = false;
    bool _isTemplateSpawned = false;
    bool _exitGranted = false;
    bool _failed = false;
    std::string _error;
    engine::TweenRef _topPanelMove;
    engine::RoutineRef _levelNumber;
};
