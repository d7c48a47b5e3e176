#pragma once
// The level-completed window: the solved figure, the reward with its strip
// and the x5 advert, the cake-piece progress, confetti (fireworks after a
// pack's last level), and Next, Restart and Back. Its buttons wait until any
// hint reward of the level has been shown, and each works once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/LevelReward.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/KeyHandler.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "screens/TypedWindows.h"
#include "screens/Window.h"
#include "base/Vectors.h"

class CakeProgress;
class IGivenLevels;
namespace platform {
class IClipboard;
class LocalizedText;
}
class ParticlesSpawner;
class RewardScreenControl;
class RopeField;
class TemplateHolder;

class WCompleted : public Window, public ILevelRewardWindow, public engine::IKeyHandler {
public:
    engine::Handle<RopeField> board;
    engine::Prefab particles;  // the confetti
    Vec3 particlesSpawnPos;
    engine::Handle<engine::GameObject> particleParent;
    engine::Handle<engine::Button> nextLevel;
    engine::Handle<engine::Button> back;
    engine::Handle<engine::Button> replay;
    engine::Handle<TemplateHolder> Template;
    engine::Handle<engine::GameObject> PackInfoLine;
    // The pack line's candy and title: those of the pack just played, found by
    // the scene's pack look (a pack it does not know keeps the line's own).
    engine::Handle<engine::Image> packCandy;
    engine::Handle<platform::LocalizedText> packTitle;
    std::function<engine::SpritePtr(const std::string&)> packCandyOf;
    std::function<std::string(const std::string&)> packTitleKeyOf;
    engine::Handle<::RewardScreenControl> RewardScreenControl;
    engine::Handle<engine::GameObject> LaterRewardBlock;
    engine::Handle<engine::GameObject> PackInfoBlock;
    engine::Handle<engine::GameObject> TemplateBlock;
    engine::Handle<engine::GameObject> RewardBlock;
    engine::Handle<engine::GameObject> AdSectorBlock;
    engine::Handle<engine::GameObject> NoRewardBlock;
    engine::Handle<CakeProgress> cakeProgress;
    bool isLastLevel = false;
    // Set by a scene binding: Next returns to the menu and opens the cake collection.
    bool ForceToMenu = false;
    engine::Handle<ParticlesSpawner> Spawner;
    engine::Handle<engine::Text> levelTmp;  // with "#" for the level's number
    engine::Prefab dotPrefab;
    engine::Prefab ropePrefab;
    engine::Handle<engine::GameObject> ropesContainer;
    engine::Handle<engine::GameObject> dotsContainer;
    std::vector<engine::Handle<engine::GameObject>> points;
    std::vector<engine::Handle<engine::GameObject>> ropes;
    Vec2 previewDotOffset{0, 220};
    // The level's code, shown for every level, and its Copy button (to the device's clipboard).
    engine::Handle<engine::GameObject> CodeBlock;
    engine::Handle<engine::Text> codeText;
    engine::Handle<engine::Button> copyCode;
    engine::Handle<platform::LocalizedText> copyLabel;
    platform::IClipboard* clipboard = nullptr;
    // The words of a level of no pack: in the no-reward band, or under a reward it paid.
    engine::Handle<engine::Text> noRewardText;
    engine::Handle<engine::GameObject> NoteBlock;
    engine::Handle<engine::Text> noteText;
    // After a pack's last level: endless levels.
    engine::Handle<engine::Button> moreLevels;
    // The levels of no pack (null: the packs' only).
    IGivenLevels* given = nullptr;

    static engine::Signal<> LastPackLevelEnd;
    static engine::Signal<> LevelEnd;
    static engine::Signal<> WindowClosed;
    static engine::Signal<int> Opened;

    static constexpr Vec2 templateDefaultPosition{0, 290};
    static constexpr Vec2 templateLastLevelPosition{0, 60};
    static constexpr Vec2 rewardDefaultPosition{0, 0};
    static constexpr Vec2 rewardLastLevelPosition{0, -250};
    static constexpr Vec2 codeDefaultPosition{0, 540};
    static constexpr Vec2 codeLastLevelPosition{0, 318};
    static constexpr Vec2 notePosition{0, -370};
    // After a pack's last level, above the window's buttons.
    static constexpr Vec2 moreLevelsPosition{0, -432};
    static constexpr float CopiedSeconds = 2.0f;
    static constexpr const char* NoRewardKey = "wcompleted_noReward";
    // The words of a level solved before stand under the figure, wherever it is.
    static constexpr Vec2 noRewardDefaultPosition{0, -110};
    static constexpr Vec2 noRewardLastLevelPosition{0, -250};
    static constexpr float LevelEndDelay = 0.7f;
    static constexpr float HintRewardDelay = 1.0f;
    static constexpr float ConfettiDelay = 0.5f;
    static constexpr float CakeStepDelay = 1.0f;
    static constexpr float TextDelay = 0.01f;

    using Window::Open;
    void Open(const LevelReward& reward, bool isLast) override;

    void OnNext();
    void OnRestart();
    void OnBack();
    void OnMoreLevels();
    void OnCopy();
    // The code shown: a shipped level's by its pack and place, else the given level's.
    const std::string& shownCode() const { return _code; }
    // A level of no pack is on the board.
    bool PlaysGiven() const;

    bool isHintDisplayShowed() const { return _isHintDisplayShowed; }
    const std::optional<LevelReward>& rewardCache() const { return _rewardCache; }
    // The Back key on this window is its Back button.
    bool OnKeyDown(engine::Key key) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Configure(const LevelReward& reward, bool isLast);
    void ShowBlocks(const LevelReward& reward, bool isLast);
    void ShowPack(const std::string& packId);
    void ShowCakeProgress(const LevelReward& reward);
    void ConnectButtons();
    void DisconnectButtons();
    void DrawFigure();
    // Leaves through `then` once the prizes have flown off; the first press only.
    void Leave(void (WCompleted::*then)());
    void GoNext();
    void GoRestart();
    void GoBack();
    void GoMoreLevels();
    void ShowCode(bool isLast);
    engine::Routine CopiedLater();
    static void Place(const engine::Handle<engine::GameObject>& block, Vec2 at);
    engine::Routine SpawnConfetti();
    engine::Routine ShowHintReward(int hints);
    engine::Routine LocalizeLevel();

    std::optional<LevelReward> _rewardCache;
    bool _isHintDisplayShowed = false;
    bool _leaving = false;
    engine::Handle<engine::GameObject> _spawnedParticles;
    engine::RoutineRef _particlesSpawner;
    engine::RoutineRef _copied;
    std::string _code;
};
