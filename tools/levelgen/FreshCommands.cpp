#include "FreshCommands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <thread>
#include <vector>

#include "LevelFiles.h"
#include "Verify.h"
#include "puzzle/FigureShape.h"
#include "puzzle/FreshLevels.h"
#include "puzzle/LevelCode.h"
#include "puzzle/LevelSolver.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

std::string PointText(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}

std::string RopesText(const std::vector<Vec2>& starts, const std::vector<Vec2>& ends) {
    std::string text;
    for (std::size_t i = 0; i < starts.size() && i < ends.size(); ++i) {
        text += (i ? " " : "") + PointText(starts[i]) + "-" + PointText(ends[i]);
    }
    return text;
}

void PrintBoard(const LevelGen::BoardLevel& level) {
    std::printf(" start:  %s\n figure: %s\n", RopesText(level.map.defStarts, level.map.defEnds).c_str(),
                RopesText(level.map.starts, level.map.ends).c_str());
    for (std::size_t k = 0; k < level.solution.MoveCount(); ++k) {
        std::printf(" %2zu. %s-%s onto %s\n", k + 1, PointText(level.solution.starts[k]).c_str(),
                    PointText(level.solution.ends[k]).c_str(), PointText(level.solution.points[k]).c_str());
    }
}

const char* const WeekdayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The figure's ropes as text, directions and order ignored.
std::string FigureText(const std::vector<Rope>& ropes) {
    std::string text;
    for (const Rope& r : LevelGen::LevelSolver::Canonical(ropes)) text += PointText(r.start) + PointText(r.end);
    return text;
}

// Every turn and mirror image of a figure.
std::vector<std::string> Images(const std::vector<Rope>& figure) {
    std::vector<std::string> images;
    for (int s = 0; s < 8; ++s) images.push_back(FigureText(LevelGen::FigureShape::Transform(figure, s)));
    return images;
}

// What the sweep finds wrong with one level, given the shipped figures'
// images and those of the levels before it in its run.
std::vector<std::string> CheckLevel(const std::string& name, const LevelGen::BoardLevel& level,
                                    const std::set<std::string>& shipped, std::set<std::string>& earlier) {
    std::vector<std::string> problems;
    for (auto& p : VerifyLevel(StoredLevel{name, 0, level.map, level.solution})) {
        // VerifyLevel names a pack's level; this one has a name of its own.
        problems.push_back(name + p.substr(StoredLevel{name, 0, {}, {}}.Name().size()));
    }
    const auto figure = level.map.TemplateRopes();
    const std::string text = FigureText(figure);
    if (shipped.count(text)) problems.push_back(name + ": the figure of a shipped level, turned or mirrored or not");
    if (earlier.count(text)) problems.push_back(name + ": a figure given before in the run");
    for (auto& image : Images(figure)) earlier.insert(std::move(image));
    auto code = LevelGen::LevelCode::Of(level.map);
    auto back = code ? LevelGen::LevelCode::Decode(*code) : Result<LevelGen::CodedLevel>(code.Error());
    if (!back) {
        problems.push_back(name + ": its code does not decode: " + back.Reason());
    } else if (back->IsShipped() || !(back->level == level)) {
        problems.push_back(name + ": its code " + *code + " gives another level");
    }
    return problems;
}

struct Stream {
    std::string name;
    int count = 0;
    double milliseconds = 0;  // making the levels, not checking them
    std::vector<std::string> problems;
};

}  // namespace

int ShowDaily(const std::string& date, int days) {
    auto first = LevelGen::CalendarDate::Parse(date);
    if (!first) {
        std::fprintf(stderr, "%s\n", first.Reason().c_str());
        return 2;
    }
    LevelGen::CalendarDate day = *first;
    for (int i = 0; i < days; ++i, day = day.Plus(1)) {
        const auto t0 = Clock::now();
        auto daily = LevelGen::DailyPuzzle::For(day);
        const double ms = MillisecondsSince(t0);
        if (!daily) {
            std::fprintf(stderr, "%s\n", daily.Reason().c_str());
            return 1;
        }
        auto code = LevelGen::LevelCode::Of(daily->level.map);
        std::printf("%s (%s): %d moves, code %s, made in %.1f ms\n", day.ToString().c_str(),
                    WeekdayNames[day.Weekday() - 1], daily->level.Moves(), code ? code->c_str() : code.Reason().c_str(),
                    ms);
        PrintBoard(daily->level);
    }
    return 0;
}

int ShowEndless(const std::string& difficulty, int count, std::uint64_t seed) {
    auto d = LevelGen::ParseDifficulty(difficulty);
    if (!d) {
        std::fprintf(stderr, "%s\n", d.Reason().c_str());
        return 2;
    }
    LevelGen::EndlessRun run(seed, *d);
    for (int i = 0; i < count; ++i) {
        const auto t0 = Clock::now();
        auto level = run.Next();
        const double ms = MillisecondsSince(t0);
        if (!level) {
            std::fprintf(stderr, "%s\n", level.Reason().c_str());
            return 1;
        }
        auto code = LevelGen::LevelCode::Of(level->level.map);
        std::printf("%s #%u: %d moves, %zu -> %zu ropes, code %s, made in %.1f ms\n", difficulty.c_str(), level->number,
                    level->level.Moves(), level->level.map.defStarts.size(), level->level.map.starts.size(),
                    code ? code->c_str() : code.Reason().c_str(), ms);
    }
    return 0;
}

int ShowCode(const std::string& level, const std::filesystem::path& maps) {
    const auto colon = level.find(':');
    const int n = colon == std::string::npos ? 0 : std::atoi(level.c_str() + colon + 1);
    if (n < 1) {
        std::fprintf(stderr, "a level is named PACK:N, as 1:3\n");
        return 2;
    }
    const std::string pack = level.substr(0, colon);
    Result<std::string> code = Error("");
    if (maps.empty()) {
        code = LevelGen::LevelCode::OfShipped(pack, n - 1);
    } else {
        auto map = MapDataRopes::Load(MapDataRopes::PathFor(maps, pack, n - 1));
        code = map ? LevelGen::LevelCode::Of(*map) : Result<std::string>(map.Error());
    }
    if (!code) {
        std::fprintf(stderr, "%s: %s\n", level.c_str(), code.Reason().c_str());
        return 1;
    }
    std::printf("%s\n", code->c_str());
    return 0;
}

int ShowDecode(const std::string& code) {
    const auto t0 = Clock::now();
    auto decoded = LevelGen::LevelCode::Decode(code);
    const double ms = MillisecondsSince(t0);
    if (!decoded) {
        std::printf("refused: %s\n", decoded.Reason().c_str());
        return 1;
    }
    if (decoded->IsShipped()) {
        std::printf("shipped level %s:%d (played as a replay), %d moves, read in %.1f ms\n", decoded->shippedPack->c_str(),
                    decoded->shippedIndex + 1, decoded->level.Moves(), ms);
    } else {
        std::printf("a board of %d moves, read and solved in %.1f ms\n", decoded->level.Moves(), ms);
    }
    PrintBoard(decoded->level);
    return 0;
}

int Sweep(const std::filesystem::path& dir, const SweepPlan& plan) {
    std::vector<std::string> readProblems;
    const auto levels = ReadLevels(dir, readProblems);
    for (const auto& p : readProblems) std::printf("%s\n", p.c_str());
    if (!readProblems.empty()) return 1;
    std::set<std::string> shipped;
    for (const auto& l : levels) {
        for (auto& image : Images(l.map.TemplateRopes())) shipped.insert(std::move(image));
    }

    std::vector<Stream> streams;
    streams.push_back({"daily", plan.days, 0, {}});
    for (const auto d : {LevelGen::Difficulty::Easy, LevelGen::Difficulty::Medium, LevelGen::Difficulty::Hard}) {
        const int count = d == LevelGen::Difficulty::Easy ? plan.easy : d == LevelGen::Difficulty::Medium ? plan.medium : plan.hard;
        streams.push_back({std::string(LevelGen::NameOf(d)), count, 0, {}});
    }
    auto runDaily = [&](Stream& out) {
        std::set<std::string> earlier;  // days may repeat a figure; only the shipped rule holds for them
        LevelGen::CalendarDate day = *LevelGen::CalendarDate::Make(2025, 1, 1);
        for (int i = 0; i < out.count; ++i, day = day.Plus(1)) {
            const auto t0 = Clock::now();
            auto daily = LevelGen::DailyPuzzle::For(day);
            out.milliseconds += MillisecondsSince(t0);
            const std::string name = "daily " + day.ToString();
            if (!daily) {
                out.problems.push_back(name + ": " + daily.Reason());
                continue;
            }
            if (daily->level.Moves() != LevelGen::DailyPuzzle::MovesOn(day)) {
                out.problems.push_back(name + ": " + std::to_string(daily->level.Moves()) + " moves on a " +
                                       WeekdayNames[day.Weekday() - 1]);
            }
            earlier.clear();
            for (auto& p : CheckLevel(name, daily->level, shipped, earlier)) out.problems.push_back(std::move(p));
        }
    };
    auto runEndless = [&](Stream& out, LevelGen::Difficulty d) {
        LevelGen::EndlessRun run(plan.seed, d);
        const auto range = LevelGen::MovesOf(d);
        std::set<std::string> earlier;
        for (int i = 0; i < out.count; ++i) {
            const auto t0 = Clock::now();
            auto level = run.Next();
            out.milliseconds += MillisecondsSince(t0);
            const std::string name = out.name + " #" + std::to_string(i);
            if (!level) {
                out.problems.push_back(name + ": " + level.Reason());
                break;
            }
            if (level->level.Moves() < range.fewest || level->level.Moves() > range.most) {
                out.problems.push_back(name + ": " + std::to_string(level->level.Moves()) + " moves");
            }
            for (auto& p : CheckLevel(name, level->level, shipped, earlier)) out.problems.push_back(std::move(p));
        }
    };
    std::vector<std::thread> workers;
    workers.emplace_back(runDaily, std::ref(streams[0]));
    workers.emplace_back(runEndless, std::ref(streams[1]), LevelGen::Difficulty::Easy);
    workers.emplace_back(runEndless, std::ref(streams[2]), LevelGen::Difficulty::Medium);
    workers.emplace_back(runEndless, std::ref(streams[3]), LevelGen::Difficulty::Hard);
    for (auto& w : workers) w.join();

    std::size_t problems = 0;
    for (const auto& s : streams) {
        for (const auto& p : s.problems) std::printf("%s\n", p.c_str());
        problems += s.problems.size();
    }
    for (const auto& s : streams) {
        std::printf("%-6s %5d levels, %.2f ms each to make\n", s.name.c_str(), s.count,
                    s.count ? s.milliseconds / s.count : 0.0);
    }
    std::printf("%zu problems\n", problems);
    return problems == 0 ? 0 : 1;
}
