#include "board/WCompleted.h"

#include <cmath>

#include "board/CakeProgress.h"
#include "board/GivenLevels.h"
#include "board/ParticlesSpawner.h"
#include "board/RopeField.h"
#include "board/TemplateHolder.h"
#include "board/TemplateView.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "economy/RewardScreenControl.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/RectTransform.h"
#include "engine/UiLineRenderer.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/IClipboard.h"
#include "platform/LocalizedText.h"
#include "puzzle/LevelCode.h"
#include "screens/UIBlocker.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "shared/Extention.h"
#include "shared/Reward.h"
#include "shared/Variables.h"

engine::Signal<> WCompleted::LastPackLevelEnd;
engine::Signal<> WCompleted::LevelEnd;
engine::Signal<> WCompleted::WindowClosed;
engine::Signal<int> WCompleted::Opened;

namespace {
// Grid units of the figure to canvas units of the preview.
constexpr float PreviewStep = 60;
constexpr Vec2 PreviewOrigin{-120, 100};
constexpr float PreviewTextureFactor = 2;

// Grid point (2, 1) becomes (60 * 2 - 120, 60 * 1 + 100) = (0, 160).
Vec2 PreviewPoint(Vec2 p) { return {PreviewStep * p.x + PreviewOrigin.x, PreviewStep * p.y + PreviewOrigin.y}; }
}  // namespace

void WCompleted::Open(const LevelReward& reward, bool isLast) {
    _rewardCache.reset();
    _leaving = false;
    Extention::DoLateAction(this, [isLast] { isLast ? LastPackLevelEnd() : LevelEnd(); }, LevelEndDelay);

    isLastLevel = isLast;
    _isHintDisplayShowed = reward.hints <= 0;
    ShowBlocks(reward, isLast);
    ShowCode(isLast);
    int cakeStep = -1;
    if (cakeProgress) {
        cakeProgress->Relocate(CakeProgress::PositionPresetType::Bottom);
        ShowCakeProgress(reward);
        if (cakeProgress->container && cakeProgress->container->activeSelf()) cakeStep = reward.levelIndex;
    }

    // Shown first: what follows runs on the window's own timers.
    Window::Open();

    if (!_isHintDisplayShowed) StartRoutine(ShowHintReward(reward.hints));
    if (RewardScreenControl) RewardScreenControl->SetupReward(reward);
    if (cakeStep >= 0 && cakeProgress) cakeProgress->Activate(cakeStep, CakeStepDelay);

    Opened(reward.levelIndex);
    _rewardCache = reward;
    if (isLast && Spawner) Spawner->StartLoop();
}

engine::Routine WCompleted::ShowHintReward(int hints) {
    co_await engine::Wait(HintRewardDelay);
    if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::Reward, Reward(Reward::Prize::Hint, 0, hints), true);
    // Set even when there is no UIWindow to show the hints, so the buttons cannot stay locked.
    _isHintDisplayShowed = true;
}

void WCompleted::Place(const engine::Handle<engine::GameObject>& block, Vec2 at) {
    if (!block) return;
    if (auto* rt = block->GetComponent<engine::RectTransform>()) rt->anchoredPosition = at;
}

void WCompleted::ShowBlocks(const LevelReward& reward, bool isLast) {
    engine::Debug::Log("Reward showed");
    if (RewardBlock) RewardBlock->SetActive(true);
    if (NoRewardBlock) NoRewardBlock->SetActive(false);
    if (PackInfoLine) PackInfoLine->SetActive(isLast);
    if (isLast) ShowPack(Variables::selectedPackId);
    Place(RewardBlock, isLast ? rewardLastLevelPosition : rewardDefaultPosition);
    Place(TemplateBlock, isLast ? templateLastLevelPosition : templateDefaultPosition);
    Place(NoRewardBlock, isLast ? noRewardLastLevelPosition : noRewardDefaultPosition);
    if (AdSectorBlock) AdSectorBlock->SetActive(!isLast);
    if (reward == LevelReward::CompletedReward) {
        engine::Debug::Log("Reward hidded");
        if (RewardBlock) RewardBlock->SetActive(false);
        if (NoRewardBlock) NoRewardBlock->SetActive(true);
        if (AdSectorBlock) AdSectorBlock->SetActive(false);
    }
    if (moreLevels) moreLevels->gameObject()->SetActive(isLast && !PlaysGiven());
    // A level of no pack says what it booked: in the band when it paid nothing, under the reward when it did.
    const bool given = PlaysGiven();
    const std::string note = given ? this->given->CompletedNote() : std::string();
    if (auto* words = noRewardText.get()) {
        auto* localized = words->gameObject()->GetComponent<platform::LocalizedText>();
        if (localized && given) localized->SetLiteral(note);
        else if (localized) localized->SetKey(NoRewardKey);
        if (localized) localized->Localize();
    }
    const bool paid = !(reward == LevelReward::CompletedReward);
    if (NoteBlock) NoteBlock->SetActive(given && paid && !note.empty());
    if (noteText && given) noteText->text = note;
    Place(NoteBlock, notePosition);
}

bool WCompleted::PlaysGiven() const {
    return given && board && board->templateView && IGivenLevels::IsGiven(board->templateView->mapNumbers.packID);
}

void WCompleted::ShowCode(bool isLast) {
    _code.clear();
    if (PlaysGiven()) {
        _code = given->Code();
    } else if (board && board->templateView) {
        // The board as played: a shipped level's short code, or the board's own (a level from the level maker).
        if (auto code = LevelGen::LevelCode::Of(board->templateView->playing)) _code = *code;
    }
    if (codeText) codeText->text = _code;
    if (CodeBlock) CodeBlock->SetActive(!_code.empty());
    Place(CodeBlock, isLast ? codeLastLevelPosition : codeDefaultPosition);
    StopRoutine(_copied);
    if (copyLabel) {
        copyLabel->SetKey("wcompleted_copy");
        copyLabel->Localize();
    }
}

void WCompleted::OnCopy() {
    if (_code.empty() || !clipboard) return;
    clipboard->Copy(_code);
    if (copyLabel) {
        copyLabel->SetKey("wcompleted_copied");
        copyLabel->Localize();
    }
    StopRoutine(_copied);
    _copied = StartRoutine(CopiedLater());
}

engine::Routine WCompleted::CopiedLater() {
    co_await engine::Wait(CopiedSeconds);
    if (!copyLabel) co_return;
    copyLabel->SetKey("wcompleted_copy");
    copyLabel->Localize();
}

void WCompleted::ShowPack(const std::string& packId) {
    if (engine::Image* candy = packCandy.get(); candy && packCandyOf)
        if (engine::SpritePtr sprite = packCandyOf(packId)) candy->sprite = sprite;
    if (platform::LocalizedText* title = packTitle.get(); title && packTitleKeyOf) {
        const std::string key = packTitleKeyOf(packId);
        title->gameObject()->SetActive(!key.empty());
        if (!key.empty()) {
            title->SetKey(key);
            title->Localize();
        }
    }
}

// The caller must have checked cakeProgress, which is used here without a test. It runs after
// ShowBlocks, so its choice for the ad sector is the one that stands.
void WCompleted::ShowCakeProgress(const LevelReward& reward) {
    // A first completion that brings no candies: the progress goes to the top and the later-reward
    // block takes the ad sector's place.
    if (reward.candie <= 0 && !(reward == LevelReward::CompletedReward)) {
        cakeProgress->SetActive(true);
        if (AdSectorBlock) AdSectorBlock->SetActive(false);
        if (LaterRewardBlock) LaterRewardBlock->SetActive(true);
        cakeProgress->Relocate(CakeProgress::PositionPresetType::Top);
        return;
    }
    if (LaterRewardBlock) LaterRewardBlock->SetActive(false);
    // The progress is shown for a real level index whose reward holds no cake, and only in a known
    // pack that is not a bonus one; other cases fall through and hide it.
    if (reward.levelIndex != -1 && reward.cake <= 0) {
        const auto* pack = Scripts::Database::GlobalDatabase::FindPackRecord(Variables::selectedPackId);
        if (pack && !pack->IsBonus) {
            engine::Debug::Log(engine::Format("Reward level index {0}", reward.levelIndex));
            cakeProgress->SetActive(true);
            if (AdSectorBlock) AdSectorBlock->SetActive(true);
            return;
        }
        if (pack && pack->IsBonus) engine::Debug::Log("U run bonus pack no cake progress required");
    }
    cakeProgress->SetActive(false);
}

void WCompleted::OnEnable() {
    Window::OnEnable();
    if (levelTmp) {
        // Localized before LocalizeLevel starts, as that routine looks for the '#' in the finished
        // text.
        if (auto* localized = levelTmp->gameObject()->GetComponent<platform::LocalizedText>()) localized->Localize();
        StartRoutine(LocalizeLevel());
    }
    // Cleared on each enable, so a request to go to the menu has to be made after the window is
    // enabled.
    ForceToMenu = false;
    ConnectButtons();
    engine::Debug::Log("Opened level completed window");
    DrawFigure();
    _particlesSpawner = StartRoutine(SpawnConfetti());
}

engine::Routine WCompleted::LocalizeLevel() {
    co_await engine::Wait(TextDelay);
    if (!levelTmp) co_return;
    if (PlaysGiven()) {
        levelTmp->text = given->CompletedTitle();
        co_return;
    }
    const int number = (board ? board->SelectedLevel() : 0) + 1;
    std::string& text = levelTmp->text;
    if (auto at = text.find('#'); at != std::string::npos) text.replace(at, 1, std::to_string(number));
}

engine::Routine WCompleted::SpawnConfetti() {
    co_await engine::Wait(ConfettiDelay);
    if (!particles) co_return;
    engine::Transform* parent = particleParent ? &particleParent->transform() : &transform();
    engine::GameObject* confetti = particles.Instantiate(parent);
    confetti->transform().SetLocalPosition(particlesSpawnPos);
    _spawnedParticles = confetti;
}

void WCompleted::OnDisable() {
    WindowClosed();
    Window::OnDisable();
    if (Spawner) Spawner->Stop();
    DisconnectButtons();
    if (RewardScreenControl) RewardScreenControl->CloseAll();
    // The routine is stopped before the confetti is destroyed; a window closed within
    // ConfettiDelay would otherwise still spawn some afterwards.
    StopRoutine(_particlesSpawner);
    if (_spawnedParticles) engine::Destroy(_spawnedParticles.get());
}

void WCompleted::ConnectButtons() {
    engine::Handle<WCompleted> self(this);
    auto connect = [&self](const engine::Handle<engine::Button>& button, void (WCompleted::*press)()) {
        if (button)
            button->AddListener([self, press] {
                if (self) (self.get()->*press)();
            });
    };
    connect(nextLevel, &WCompleted::OnNext);
    connect(replay, &WCompleted::OnRestart);
    connect(back, &WCompleted::OnBack);
    connect(moreLevels, &WCompleted::OnMoreLevels);
    // Copying leaves the window open, and may be pressed again.
    if (copyCode) copyCode->AddListener([self] {
        if (self) self->OnCopy();
    });
}

void WCompleted::DisconnectButtons() {
    for (auto* b : {nextLevel.get(), replay.get(), back.get(), moreLevels.get(), copyCode.get()})
        if (b) b->RemoveAllListeners();
}

void WCompleted::OnNext() { Leave(&WCompleted::GoNext); }
void WCompleted::OnRestart() { Leave(&WCompleted::GoRestart); }
void WCompleted::OnBack() { Leave(&WCompleted::GoBack); }
void WCompleted::OnMoreLevels() { Leave(&WCompleted::GoMoreLevels); }

void WCompleted::Leave(void (WCompleted::*then)()) {
    // Presses are dropped while a hint reward is pending and after the first accepted press, so
    // one showing leads to one exit.
    if (!_isHintDisplayShowed || _leaving) return;
    _leaving = true;
    DisconnectButtons();
    if (RewardScreenControl) RewardScreenControl->AdSectorUnsubscribeButton();
    engine::Handle<WCompleted> self(this);
    auto go = [self, then] {
        if (self) (self.get()->*then)();
    };
    // With a cached reward the exit is handed to DoAfterCandiesFly and may run later, hence the
    // handle in go; without one it runs before Leave returns.
    if (RewardScreenControl && _rewardCache)
        RewardScreenControl->DoAfterCandiesFly(*_rewardCache, go);
    else
        go();
}

void WCompleted::GoNext() {
    events::Publish<events::BoardReset>();
    if (PlaysGiven()) {
        if (UIWindow* windows = UIWindow::Instance()) windows->CloseWindow(UIWindow::WindowType::Rewarded, true);
        given->Next();
        return;
    }
    if (ForceToMenu) {
        events::Publish(events::MenuUiSetActive{true, events::MenuUiSetActive::RabbitShop});
    } else if (isLastLevel) {
        events::Publish(events::MenuUiSetActive{true, events::MenuUiSetActive::PackSelector});
    } else {
        const auto* record = Database.LocalDatabase() ? Database.LocalDatabase()->ProgressContainer().GetByID(Variables::selectedPackId) : nullptr;
        const std::string pack = record && record->packID ? *record->packID : Variables::selectedPackId;
        events::Publish(events::StartGame{pack, record ? record->completed : 0});
    }
    if (UIWindow* windows = UIWindow::Instance()) windows->CloseWindow(UIWindow::WindowType::Rewarded, true);
}

void WCompleted::GoRestart() {
    events::Publish<events::BoardReset>();
    events::Publish(events::StartGame{Variables::selectedPackId, board ? board->SelectedLevel() : 0, true});
    if (UIWindow* windows = UIWindow::Instance()) windows->CloseWindow(UIWindow::WindowType::Rewarded, true);
}

void WCompleted::GoMoreLevels() {
    events::Publish<events::BoardReset>();
    events::Publish(events::MenuUiSetActive{true});
    CloseWindow();
    if (UIWindow* windows = UIWindow::Instance(); windows && windows->HasWindow(UIWindow::WindowType::MoreLevels))
        windows->OpenWindow(UIWindow::WindowType::MoreLevels);
}

void WCompleted::GoBack() {
    events::Publish<events::BoardReset>();
    if (PlaysGiven()) {
        CloseWindow();
        given->Back();
        return;
    }
    events::Publish(events::MenuUiSetActive{true, events::MenuUiSetActive::LevelSelector});
    CloseWindow();
}

void WCompleted::DrawFigure() {
    // OnEnable draws on each showing, so the previous figure has to go first or the two would
    // overlap.
    for (auto& r : ropes)
        if (r) engine::Destroy(r.get());
    for (auto& p : points)
        if (p) engine::Destroy(p.get());
    ropes.clear();
    points.clear();
    if (!Template || !ropePrefab || !ropesContainer) return;
    for (const Rope& rope : Template->ropes) {
        engine::GameObject* go = ropePrefab.Instantiate(&ropesContainer->transform());
        go->SetName("template-rope");
        if (auto* line = go->GetComponent<engine::UiLineRenderer>()) {
            line->points = {PreviewPoint(rope.start), PreviewPoint(rope.end)};
            // Texture repeats follow the length in grid units, which keeps the pattern even: a
            // rope of length 3 gets a scale of 6.
            line->textureScale.x = Vec2::Distance(rope.start, rope.end) * PreviewTextureFactor;
        }
        ropes.emplace_back(go);
        if (!dotPrefab || !dotsContainer) continue;
        // Each rope gets its own two dots, so shared ends hold several on the same spot: a
        // triangle of 3 ropes makes 6.
        for (Vec2 end : {rope.start, rope.end}) {
            engine::GameObject* dot = dotPrefab.Instantiate(&dotsContainer->transform());
            Vec2 at = PreviewPoint(end) - previewDotOffset;
            if (auto* rt = dot->GetComponent<engine::RectTransform>())
                rt->anchoredPosition = at;
            else
                dot->transform().SetLocalPosition({at.x, at.y, 0});
            points.emplace_back(dot);
        }
    }
}

// Returns true only when the key was used, so in the other cases it remains available to others.
bool WCompleted::OnKeyDown(engine::Key key) {
    if (key != engine::Key::Back || !back || _leaving) return false;
    // Only when this window is the one on top and nothing above it takes the key first.
    if (auto* blocker = HaldenCore::UI::Blocker::UIBlocker::Instance(); blocker && blocker->IsLocked()) return false;
    if (UIModal* modals = UIModal::Instance(); modals && modals->IsModalOpened()) return false;
    UIWindow* windows = UIWindow::Instance();
    bool onTop = false;
    if (windows) windows->IsWindowAnyOpened([&](const UIWindow::WindowEntity& e) { onTop = e.entity.get() == gameObject(); });
    if (!onTop) return false;
    // Goes through the button's own listener, so Leave's checks still apply: while a hint reward
    // is pending the key is consumed but the window stays.
    back->Click();
    return true;
}
