#pragma once
// The levels beyond the packs in the running game: their file and rules,
// made once at start, and the level being played of them. A daily puzzle, an
// endless level or a level opened by its code starts on the packs' board as
// "StartGame" [IGivenLevels::Pack, 0, true]; its win comes back here, is
// booked by DailyRules or EndlessRules (a code books nothing) and opens the
// level-completed window with what it paid.
//
// The next endless level is made ahead, on the device's job runner (a worker
// thread on the desktop, between frames in a browser), while one is played.
#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "board/GivenLevels.h"
#include "database/FreshLevelsStore.h"
#include "economy/DailyRules.h"
#include "economy/EndlessRules.h"
#include "puzzle/FreshLevels.h"
#include "base/Result.h"
#include "engine/Component.h"

namespace platform {
class IClipboard;
class IJobRunner;
}  // namespace platform

namespace fresh {

class FreshPlay : public IGivenLevels {
public:
    enum class Kind { Daily, Endless, Code };

    FreshPlay(std::filesystem::path file, Scripts::Database::Containers::UserDataContainer& wallet,
              std::shared_ptr<platform::IClipboard> clipboard, std::unique_ptr<platform::IJobRunner> jobs,
              EndlessRules::SeedSource newSeed = EndlessRules::DrawSeed);
    ~FreshPlay() override;

    // Reads the file (or its previous copy).
    void Load() { _store.Load(); }

    Scripts::Database::FreshLevelsStore& Store() { return _store; }
    const DailyRules& Daily() const { return _daily; }
    const EndlessRules& Endless() const { return _endless; }
    platform::IClipboard& Clipboard() { return *_clipboard; }

    // Each starts the level on the board, or says why it cannot.
    Status PlayDaily(const LevelGen::CalendarDate& date);
    Status PlayEndless(LevelGen::Difficulty difficulty);
    // The reason of a refused code is one of LevelCode's or Refusal's fixed texts.
    Status PlayCode(std::string_view code);
    // Starts making the next level of each difficulty off the frame (a player
    // with a seed kept: a new one's is drawn when the first level is asked for).
    void PrepareEndless();
    // Starts making that day's puzzle off the frame (the Daily window, for today's).
    void PrepareDaily(const LevelGen::CalendarDate& date);

    // What a refusal says to the player, in the current language.
    static std::string Explain(const std::string& reason);

    std::optional<Kind> Playing() const { return _level ? std::optional<Kind>(_level->kind) : std::nullopt; }

    const LevelGen::BoardLevel* Current() const override;
    std::string TitleKey() const override;
    std::string LevelLine() const override;
    Scripts::Telemetry::FreshLevelData AnalyticsData() const override;
    void Won(int hints, int restarts, int seconds) override;
    std::string CompletedTitle() const override;
    std::string CompletedNote() const override;
    std::string Code() const override;
    void Next() override;
    void Back() override;

private:
    struct Level {
        Kind kind = Kind::Code;
        LevelGen::BoardLevel board;
        LevelGen::CalendarDate date;        // Daily
        LevelGen::EndlessLevel endless;     // Endless
        std::string code;                   // every kind
        bool shipped = false;               // Code: a shipped level, played as a replay
        std::string note;                   // after the win: what it booked
    };
    struct Ahead {
        std::mutex mutex;
        LevelGen::Difficulty difficulty = LevelGen::Difficulty::Easy;
        std::uint32_t number = 0;
        std::optional<Result<LevelGen::EndlessLevel>> made;
    };

    void Start(Level level);
    std::optional<LevelGen::EndlessLevel> TakeAhead(LevelGen::Difficulty difficulty, std::uint32_t number);
    void MakeAhead(LevelGen::EndlessRun run);

    Scripts::Database::FreshLevelsStore _store;
    DailyRules _daily;
    EndlessRules _endless;
    std::shared_ptr<platform::IClipboard> _clipboard;
    std::unique_ptr<platform::IJobRunner> _jobs;
    std::optional<Level> _level;
    std::array<std::shared_ptr<Ahead>, 3> _ahead;  // by difficulty
    struct DailyAhead {
        std::mutex mutex;
        LevelGen::CalendarDate date;
        std::optional<Result<LevelGen::DailyLevel>> made;
    };
    std::shared_ptr<DailyAhead> _dailyAhead;
};

// Reads the file as the scene wakes, after the containers' database (which
// finishes a change the last run was stopped in, this file's part with it).
class FreshPlayLoader : public engine::Component {
public:
    std::shared_ptr<FreshPlay> fresh;

protected:
    void Awake() override {
        if (fresh) fresh->Load();
    }
};

}  // namespace fresh
