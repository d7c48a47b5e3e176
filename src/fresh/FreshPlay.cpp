#include "fresh/FreshPlay.h"

#include <utility>

#include "database/LocalDatabase.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "frame/Events.h"
#include "platform/IClipboard.h"
#include "platform/JobRunner.h"
#include "platform/Localization.h"
#include "puzzle/LevelCode.h"
#include "screens/UIWindow.h"
#include "services/AnalyticsAccessor.h"
#include "shared/Variables.h"

namespace fresh {

namespace {

using LevelGen::CalendarDate;
using LevelGen::Difficulty;

std::string Text(const std::string& key) { return platform::Localization::Instance().Get(key); }

std::string DifficultyKey(Difficulty d) { return "fresh_" + std::string(LevelGen::NameOf(d)); }

// The weekday's name and the date, "Monday 2027-01-04".
std::string DayLine(const CalendarDate& date) { return Text("fresh_weekday" + std::to_string(date.Weekday())) + " " + date.ToString(); }

void StartOnBoard() {
    Variables::selectedPackId = IGivenLevels::Pack;
    events::Publish(events::StartGame{IGivenLevels::Pack, 0, true});
}

// The menu with a window of this family over it.
void BackTo(UIWindow::WindowType type) {
    events::Publish(events::MenuUiSetActive{true});
    if (UIWindow* windows = UIWindow::Instance(); windows && windows->HasWindow(type)) windows->OpenWindow(type);
}

}  // namespace

FreshPlay::FreshPlay(std::filesystem::path file, Scripts::Database::Containers::UserDataContainer& wallet,
                     std::shared_ptr<platform::IClipboard> clipboard, std::unique_ptr<platform::IJobRunner> jobs,
                     EndlessRules::SeedSource newSeed)
    : _store(std::move(file)),
      _daily(_store, wallet),
      _endless(_store, std::move(newSeed)),
      _clipboard(clipboard ? std::move(clipboard) : std::make_shared<platform::MemoryClipboard>()),
      _jobs(jobs ? std::move(jobs) : std::make_unique<platform::RunAtOnceJobs>()) {}

FreshPlay::~FreshPlay() = default;

std::string FreshPlay::Explain(const std::string& reason) {
    namespace R = LevelGen::Refusal;
    using LevelGen::LevelCode;
    const std::pair<const char*, const char*> keys[] = {
        {LevelCode::Empty, "code_empty"},
        {LevelCode::BadSymbol, "code_badSymbol"},
        {LevelCode::TooShort, "code_tooShort"},
        {LevelCode::TooLong, "code_tooLong"},
        {LevelCode::Mistyped, "code_mistyped"},
        {LevelCode::NoSuchLevel, "code_noSuchLevel"},
        {R::StartClash, "code_brokenRules"},
        {R::FigureClash, "code_brokenRules"},
        {R::OffField, "code_brokenRules"},
        {R::NoLength, "code_brokenRules"},
        {R::Twice, "code_brokenRules"},
        {R::NoStart, "code_brokenRules"},
        {R::NoFigure, "code_brokenRules"},
        {R::Finished, "code_finished"},
        {R::CannotBeMade, "code_unsolvable"},
        {R::TooBig, "code_tooBig"},
        {DailyRules::NotReadNow, "fresh_notReadNow"},
        {EndlessRules::NotReadNow, "fresh_notReadNow"},
        {DailyRules::NotYet, "fresh_notYet"},
        {DailyRules::TooLate, "fresh_tooLate"},
    };
    for (const auto& [text, key] : keys)
        if (reason == text) return Text(key);
    return reason;
}

Status FreshPlay::PlayDaily(const CalendarDate& date) {
    if (!_daily.CanPlay(date)) return Error(date.DayNumber() > DailyRules::Today().DayNumber() ? DailyRules::NotYet : DailyRules::TooLate);
    std::optional<Result<LevelGen::DailyLevel>> made;
    if (_dailyAhead && _dailyAhead->date == date) {
        std::lock_guard lock(_dailyAhead->mutex);
        made = _dailyAhead->made;
    }
    Result<LevelGen::DailyLevel> daily = made && *made ? std::move(*made) : LevelGen::DailyPuzzle::For(date);
    if (!daily) return daily.Error();
    _daily.Opened(date);
    Level level;
    level.kind = Kind::Daily;
    level.board = std::move(daily->level);
    level.date = date;
    Start(std::move(level));
    return Ok{};
}

Status FreshPlay::PlayEndless(Difficulty difficulty) {
    Result<LevelGen::EndlessRun> run = _endless.Run(difficulty);
    if (!run) return run.Error();
    std::optional<LevelGen::EndlessLevel> next = TakeAhead(difficulty, run->Count());
    if (!next) {
        Result<LevelGen::EndlessLevel> made = run->Next();
        if (!made) return made.Error();
        next = std::move(*made);
    }
    // The run past this level: its next is the one to make while this one is played.
    std::vector<std::uint64_t> given = run->Given();
    if (given.size() == next->number) given.push_back(next->fingerprint);
    MakeAhead(LevelGen::EndlessRun(run->Seed(), difficulty, std::move(given)));
    Level level;
    level.kind = Kind::Endless;
    level.board = next->level;
    level.endless = std::move(*next);
    Start(std::move(level));
    return Ok{};
}

Status FreshPlay::PlayCode(std::string_view code) {
    Result<LevelGen::CodedLevel> coded = LevelGen::LevelCode::Decode(code);
    if (!coded) return coded.Error();
    Level level;
    level.kind = Kind::Code;
    level.board = std::move(coded->level);
    level.shipped = coded->IsShipped();
    Start(std::move(level));
    return Ok{};
}

void FreshPlay::Start(Level level) {
    if (auto code = LevelGen::LevelCode::Of(level.board.map)) level.code = *code;
    _level = std::move(level);
    StartOnBoard();
}

std::optional<LevelGen::EndlessLevel> FreshPlay::TakeAhead(Difficulty difficulty, std::uint32_t number) {
    const std::shared_ptr<Ahead>& ahead = _ahead[static_cast<std::size_t>(difficulty)];
    if (!ahead) return std::nullopt;
    std::lock_guard lock(ahead->mutex);
    if (ahead->number != number || !ahead->made || !*ahead->made) return std::nullopt;
    LevelGen::EndlessLevel level = std::move(**ahead->made);
    ahead->made.reset();
    return level;
}

void FreshPlay::MakeAhead(LevelGen::EndlessRun run) {
    // A new state for each: a job still making an older one fills a state no one reads.
    auto ahead = std::make_shared<Ahead>();
    ahead->difficulty = run.GetDifficulty();
    ahead->number = run.Count();
    _ahead[static_cast<std::size_t>(run.GetDifficulty())] = ahead;
    _jobs->Run([ahead, run]() mutable {
        Result<LevelGen::EndlessLevel> made = run.Next();
        std::lock_guard lock(ahead->mutex);
        ahead->made = std::move(made);
    });
}

void FreshPlay::PrepareDaily(const CalendarDate& date) {
    if (_dailyAhead && _dailyAhead->date == date) return;
    auto ahead = std::make_shared<DailyAhead>();
    ahead->date = date;
    _dailyAhead = ahead;
    _jobs->Run([ahead] {
        Result<LevelGen::DailyLevel> made = LevelGen::DailyPuzzle::For(ahead->date);
        std::lock_guard lock(ahead->mutex);
        ahead->made = std::move(made);
    });
}

void FreshPlay::PrepareEndless() {
    if (!_store.Record().endlessSeed) return;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        if (const auto& ahead = _ahead[static_cast<std::size_t>(d)]) {
            std::lock_guard lock(ahead->mutex);
            // Still being made, or made and not yet played.
            if (!ahead->made || *ahead->made) continue;
        }
        if (Result<LevelGen::EndlessRun> run = _endless.Run(d)) MakeAhead(std::move(*run));
    }
}

const LevelGen::BoardLevel* FreshPlay::Current() const { return _level ? &_level->board : nullptr; }

std::string FreshPlay::TitleKey() const {
    if (!_level) return {};
    switch (_level->kind) {
        case Kind::Daily: return "fresh_dailyTitle";
        case Kind::Endless: return "fresh_moreLevels";
        case Kind::Code: return "fresh_codeTitle";
    }
    return {};
}

std::string FreshPlay::LevelLine() const {
    if (!_level) return {};
    switch (_level->kind) {
        case Kind::Daily: return DayLine(_level->date);
        case Kind::Endless:
            return engine::Format(Text("fresh_endlessLine"), Text(DifficultyKey(_level->endless.difficulty)), _level->endless.number + 1);
        case Kind::Code: return _level->code;
    }
    return {};
}

Scripts::Telemetry::FreshLevelData FreshPlay::AnalyticsData() const {
    Scripts::Telemetry::FreshLevelData data;
    if (!_level) return data;
    switch (_level->kind) {
        case Kind::Daily:
            data.kind = "daily";
            data.level = _level->date.ToString();
            data.streak = _daily.Streak();
            data.late = _level->date.DayNumber() < DailyRules::Today().DayNumber();
            break;
        case Kind::Endless:
            data.kind = "endless";
            data.level = std::string(LevelGen::NameOf(_level->endless.difficulty)) + "_" + std::to_string(_level->endless.number);
            break;
        case Kind::Code:
            data.kind = "code";
            data.level = _level->code;
            break;
    }
    return data;
}

void FreshPlay::Won(int hints, int restarts, int seconds) {
    if (!_level) return;
    LevelReward reward = LevelReward::CompletedReward;
    switch (_level->kind) {
        case Kind::Daily: {
            Result<DailyRules::Solve> solved = _daily.Solved(_level->date);
            if (!solved) {
                _level->note = Explain(solved.Reason());
                break;
            }
            using K = DailyRules::Solve::Kind;
            switch (solved->kind) {
                case K::Paid:
                    reward = solved->reward;
                    _level->note = engine::Format(Text("fresh_noteStreak"), DailyRules::StreakText(solved->streak, platform::Localization::Instance().CurrentLanguage()));
                    break;
                case K::Late: _level->note = Text("fresh_noteLate"); break;
                case K::AlreadySolved: _level->note = Text("fresh_noteAgain"); break;
                case K::ClockBehind: _level->note = Text("fresh_noteClock"); break;
            }
            break;
        }
        case Kind::Endless: {
            Result<int> count = _endless.Solved(_level->endless);
            _level->note = count ? engine::Format(Text("fresh_noteEndless"), Text(DifficultyKey(_level->endless.difficulty)), *count)
                                 : Explain(count.Reason());
            break;
        }
        case Kind::Code: _level->note = Text(_level->shipped ? "fresh_noteReplay" : "fresh_noteCode"); break;
    }
    if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::Rewarded, reward, false);
    const int candies = reward == LevelReward::CompletedReward ? 0 : reward.candie;
    if (AnalyticsAccessor* accessor = AnalyticsAccessor::Instance(); accessor && accessor->AnalyticsLogger())
        accessor->AnalyticsLogger()->LogFreshEnd(AnalyticsData(), AnalyticsAccessor::NavigationType::win, hints, restarts, candies, seconds);
}

std::string FreshPlay::CompletedTitle() const {
    if (!_level) return {};
    return Text(_level->kind == Kind::Daily ? "fresh_dailySolved" : "fresh_levelSolved");
}

std::string FreshPlay::CompletedNote() const { return _level ? _level->note : std::string(); }

std::string FreshPlay::Code() const { return _level ? _level->code : std::string(); }

void FreshPlay::Next() {
    if (_level && _level->kind == Kind::Endless) {
        const Difficulty difficulty = _level->endless.difficulty;
        if (Status started = PlayEndless(difficulty); !started) {
            engine::Debug::LogError("No next endless level: " + started.Reason());
            BackTo(UIWindow::WindowType::MoreLevels);
        }
        return;
    }
    Back();
}

void FreshPlay::Back() {
    const Kind kind = _level ? _level->kind : Kind::Code;
    switch (kind) {
        case Kind::Daily: BackTo(UIWindow::WindowType::Daily); break;
        case Kind::Endless: BackTo(UIWindow::WindowType::MoreLevels); break;
        case Kind::Code: events::Publish(events::MenuUiSetActive{true}); break;
    }
}

}  // namespace fresh
