#include "board/UIGame.h"

#include "board/BottomBarGame.h"
#include "board/GivenLevels.h"
#include "board/HintSystem.h"
#include "board/LevelActionListener.h"
#include "board/RopeField.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/SaveCommit.h"
#include "economy/LevelReward.h"
#include "puzzle/FreshLevels.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/TweenShortcuts.h"
#include "services/AnalyticsAccessor.h"
#include "services/IAnalytics.h"
#include "screens/InfoModal.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "shared/Extention.h"
#include "shared/Variables.h"

engine::Signal<int> UIGame::OnFirstlyComplete;

void UIGame::OnEnable() {
    _subscriptions.Listen<events::MenuUiSetActive>(this, &UIGame::GameSetActive);
    _subscriptions.Listen<events::StartGame>(this, &UIGame::StartGame);
    _subscriptions.Listen<events::LevelCompleted>(this, &UIGame::OnLevelCompleted);
    _subscriptions.Connect(TemplateView::templateSpawned, this, &UIGame::OnTemplateSpawned);
    _subscriptions.Connect(RopeField::lastRopeSpawned, this, &UIGame::OnLineSpawned);
    _subscriptions.Connect(RopeField::lastRopeSpawned, this, &UIGame::RateUsCall);
}

void UIGame::OnDisable() { _subscriptions.StopAll(); }

void UIGame::ToMenu() {
    if (navBar && navBar->toMenuBtn) navBar->toMenuBtn->Click();
}

// Without a board or view this yields an empty pack id and level 0, so the level alone does not
// tell whether a level is loaded.
MapNumbers UIGame::LevelData() const { return Board && Board->templateView ? Board->templateView->mapNumbers : MapNumbers{}; }

void UIGame::GameSetActive(const events::MenuUiSetActive& e) {
    if (GameWindow) GameWindow->SetActive(!e.menu);
}

void UIGame::Fail(std::string why) {
    _failed = true;
    _error = std::move(why);
    engine::Debug::LogError(_error);
    // The player is not left before an empty board with no way out: nothing of
    // the level stays, the menu comes back and a message says why.
    events::Publish<events::BoardReset>();
    events::Publish(events::MenuUiSetActive{true});
    if (UIModal* modals = UIModal::Instance(); modals && modals->infoModal) modals->infoModal->OpenModal(nullptr, CannotLoadKey);
}

void UIGame::StartGame(const events::StartGame& e) {
    // A level under the last one's completed window could not be played.
    if (UIWindow* windows = UIWindow::Instance(); windows && windows->HasWindow(UIWindow::WindowType::Rewarded))
        if (engine::GameObject* done = windows->FindWindowByType(UIWindow::WindowType::Rewarded); done && done->activeSelf())
            windows->CloseWindow(UIWindow::WindowType::Rewarded, true);
    // The game screen comes first: the board hears the reset only while it is shown.
    events::Publish(events::MenuUiSetActive{false});
    events::Publish<events::BoardReset>();
    _isLinesSpawned = false;
    _isTemplateSpawned = false;
    _exitGranted = false;
    _failed = false;
    _topPanelMove.Kill(false);
    StopRoutine(_levelNumber);
    if (navBar) {
        navBar->isAllowExit = false;
        navBar->levelFinished = false;
    }
    if (!GameController || !Board || !HintSystem) return;
    const std::string pack = e.pack;
    Variables::selectedPackId = pack;

    const bool isGiven = IGivenLevels::IsGiven(pack);
    if (isGiven) {
        if (!StartGiven(pack)) {
            Fail("No level is given to play");
            return;
        }
    } else {
        if (!GameController->StartGame(e)) {
            Fail(engine::Format("Level {0} of pack \"{1}\" cannot be loaded", GameController->SelectedLevel() + 1, pack));
            return;
        }
        Board->Init();
        // A level is started only with its solution (the hints need it).
        if (!HintSystem->Init()) {
            Fail(engine::Format("Level {0} of pack \"{1}\" has no usable solution map", GameController->SelectedLevel() + 1, pack));
            return;
        }
    }

    if (isUseAnimation && topPanel) {
        topPanel->transform().SetPosition({_hiddenTopPanelPosition.x, _hiddenTopPanelPosition.y, 0});
        engine::Handle<TemplateView> view = GameController;
        _topPanelMove = engine::Tweens::Move(topPanel->transform(), {_defaultTopPanelPosition.x, _defaultTopPanelPosition.y, 0}, animationTime)
                            .OnComplete([view] {
                                if (view) view->SpawnTemplate();
                            });
    } else {
        GameController->SpawnTemplate();
    }

    if (packLocalization) {
        // No caption rather than a wrong one when the pack's title is not known.
        const std::string key = isGiven ? given->TitleKey() : packTitle ? packTitle(pack) : std::string();
        packLocalization->gameObject()->SetActive(!key.empty());
        if (!key.empty()) packLocalization->SetKey(key);
        packLocalization->Localize();
    }
    if (levelLocalization) levelLocalization->Localize();
    if (levelTmp && isGiven) _levelNumber = StartRoutine(ShowLevelLine(given->LevelLine()));
    else if (levelTmp) _levelNumber = StartRoutine(AppendLevelNumber(GameController->SelectedLevel() + 1));
    if (navBar) navBar->RefreshHintAmount();
}

bool UIGame::StartGiven(const std::string& pack) {
    const LevelGen::BoardLevel* level = given ? given->Current() : nullptr;
    if (!level) return false;
    GameController->StartGiven(pack, level->map);
    Board->given = given;
    Board->Init();
    HintSystem->InitGiven(level->solution);
    return true;
}

// After the caption's own localization, as the level number is.
engine::Routine UIGame::ShowLevelLine(std::string line) {
    co_await engine::Wait(LevelNumberDelay);
    if (levelTmp) levelTmp->text = line;
}

// Appends to whatever text is there, so it must run once per Localize call: for index 4 the caller
// passes 5 and "Level" becomes "Level 5".
engine::Routine UIGame::AppendLevelNumber(int number) {
    co_await engine::Wait(LevelNumberDelay);
    if (levelTmp) levelTmp->text += " " + std::to_string(number);
}

void UIGame::OnTemplateSpawned() {
    _isTemplateSpawned = true;
    GrantExitWhenDrawn();
}

void UIGame::OnLineSpawned() {
    _isLinesSpawned = true;
    GrantExitWhenDrawn();
}

void UIGame::GrantExitWhenDrawn() {
    // The two signals may come in either order; the later one opens the exit, and _exitGranted
    // keeps that to once per start.
    if (!_isTemplateSpawned || !_isLinesSpawned || _exitGranted) return;
    if (navBar) navBar->isAllowExit = true;
    _exitGranted = true;
}

void UIGame::OpenRateUs() {
    UIWindow* windows = UIWindow::Instance();
    // The rating offer comes with the settings; until it is there nothing opens.
    if (windows && windows->HasWindow(UIWindow::WindowType::RateUsOffer)) windows->OpenWindow(UIWindow::WindowType::RateUsOffer, true);
}

void UIGame::RateUsCall() {
    const MapNumbers now = LevelData();
    engine::Debug::Log(engine::Format("HERE {0}  {1} {2} {3} {4}", now.packID, now.level, rateUsMapNumbersRule2.packID,
                                      rateUsMapNumbersRule2.level, now.level == rateUsMapNumbersRule2.level));
    if (now.level == rateUsMapNumbersRule2.level) OpenRateUs();
}

void UIGame::OnLevelCompleted(const events::LevelCompleted& e) {
    const std::string packId = e.pack;
    const int level = e.level;
    const int hints = e.hints;
    const int restarts = e.restarts;
    const int seconds = e.seconds;
    engine::Debug::Log("pack id " + packId);
    // From here until the next start nothing on the board moves.
    if (navBar) navBar->levelFinished = true;
    // A level of no pack books and pays by its own rules, never the catalog's.
    if (IGivenLevels::IsGiven(packId)) {
        if (given) given->Won(hints, restarts, seconds);
        return;
    }

    auto* global = _database.GlobalDatabase();
    auto* local = _database.LocalDatabase();
    const auto* pack = Scripts::Database::GlobalDatabase::FindPackRecord(packId);
    auto* record = local ? local->ProgressContainer().GetByID(packId) : nullptr;
    if (!global || !pack) engine::Debug::LogError("database null");
    if (!record) engine::Debug::LogError("currentPackRecord null");
    if (!global || !pack || !record) return;

    const int before = record->completed;
    const bool first = level >= before;
    const LevelReward reward = first ? LevelReward(level) : LevelReward::CompletedReward;
    bool isLast = false;
    {
        // The level, its reward and the next pack are saved as one: a kill
        // keeps all of them or none.
        Scripts::Database::SaveCommit commit("level completed");
        global->IncreaseCurrent(packId, level, 1);
        record = local->ProgressContainer().GetByID(packId);
        isLast = record && record->completed == pack->TotalLevels;
        engine::Debug::Log(engine::Format("Is Last {0}", isLast));
        if (isLast && pack->IsNextExist() && !local->ProgressContainer().GetByID(pack->NextPackID))
            local->ProgressContainer().OpenPack(pack->NextPackID, false);
        if (first) reward.Give();
    }
    engine::Debug::Log(engine::Format("Compare {0} && {1}", before, level));

    UIWindow* windows = UIWindow::Instance();
    int candies = 0;
    if (!first) {
        if (windows) windows->OpenWindow(UIWindow::WindowType::Rewarded, LevelReward::CompletedReward, isLast);
    } else {
        OnFirstlyComplete(level);
        if (windows) windows->OpenWindow(UIWindow::WindowType::Rewarded, reward, isLast);
        candies = reward.candie;
    }

    const MapNumbers board = LevelData();
    if (AnalyticsAccessor* accessor = AnalyticsAccessor::Instance(); accessor && accessor->AnalyticsLogger())
        accessor->AnalyticsLogger()->LogLevelEnd({board.packID, board.level}, AnalyticsAccessor::NavigationType::win, hints, restarts,
                                                 candies, seconds);
    if (board.level == rateUsMapNumbersRule.level) Extention::DoLateAction(this, &UIGame::OpenRateUs, RateUsAfterCompletion);
}
