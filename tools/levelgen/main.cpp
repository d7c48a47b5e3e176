// quenby-levelgen: makes, checks, solves, rates and draws the game's levels.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FreshCommands.h"
#include "LevelFiles.h"
#include "Render.h"
#include "Verify.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/LevelSolver.h"

namespace {

constexpr const char* UsageText =
    "usage: quenby-levelgen generate --seed S --out DIR [--threads N]\n"
    "       quenby-levelgen verify DIR [--threads N]\n"
    "       quenby-levelgen solve DIR PACK:N\n"
    "       quenby-levelgen stats DIR [--threads N]\n"
    "       quenby-levelgen render DIR PACK --out FILE.png\n"
    "       quenby-levelgen daily YYYY-MM-DD [--days N]\n"
    "       quenby-levelgen endless easy|medium|hard N [--seed S]\n"
    "       quenby-levelgen code PACK:N [--maps DIR]\n"
    "       quenby-levelgen decode CODE\n"
    "       quenby-levelgen sweep DIR [--easy N] [--medium N] [--hard N] [--days N] [--seed S]\n"
    "\n"
    "generate  makes the packs' levels into DIR (the same files for a seed, whatever the threads)\n"
    "verify    replays every stored solution, asks the solver for a shorter one, and looks for\n"
    "          levels alike when turned or mirrored\n"
    "solve     a shortest solution of one level; stats: every level's figures; render: a pack's sheet\n"
    "daily     the daily puzzle of a date (and of the N-1 days after it): its board, solution and code\n"
    "endless   the first N endless levels of a difficulty (easy 3-4 moves, medium 5-6, hard 7-8)\n"
    "          for a player's seed (1 unless given)\n"
    "code      the level code of a shipped level, or of the level in a maps folder DIR\n"
    "decode    the level a code stands for, or why it is refused\n"
    "sweep     makes that many endless levels of each difficulty and daily puzzles from 2025-01-01\n"
    "          (3000 of each and 366 days unless given) and checks each: solved in its moves and\n"
    "          no fewer, no figure of DIR's levels turned or mirrored or not, none repeated in a\n"
    "          run, its code gives it back\n";

int Usage() {
    std::fputs(UsageText, stderr);
    return 2;
}

// Counts the CPUs this process may run on, not those the machine has: pinned to 2 of 16 cores it
// gives 2. If the mask can't be read, the hardware count is used; that may be 0 when unknown,
// hence the lower bound of 1.
int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// Option names are stored without their leading dashes, so lookups use "seed" or "out".
struct Args {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
};

// Starts at 2 because argv[0] is the program and argv[1] the command. Every option takes a value,
// so one at the very end gives nullopt. A repeated option keeps its last value, and names no
// command looks up are kept without complaint.
std::optional<Args> Parse(int argc, char** argv) {
    Args args;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) == 0) {
            if (i + 1 >= argc) return std::nullopt;
            // Takes the next word as the value whatever it looks like: "--out --threads 4" sets
            // out to "--threads" and leaves 4 as a positional.
            args.options[a.substr(2)] = argv[++i];
        } else {
            args.positional.push_back(a);
        }
    }
    return args;
}

// atoi gives 0 for text that isn't a number, so "--threads abc" runs on one thread, as does
// "--threads 0".
int Threads(const Args& args) {
    auto it = args.options.find("threads");
    if (it == args.options.end()) return UsableCores();
    return std::max(1, std::atoi(it->second.c_str()));
}

// A bar on a terminal only; logs and pipes stay clean.
class Progress {
public:
    explicit Progress(std::string label) : _label(std::move(label)), _on(isatty(STDERR_FILENO) != 0) {}
    void Show(std::size_t done, std::size_t total) {
        if (!_on || total == 0) return;
        const int width = 40;
        // Whole cells only, rounded down: 30 of 200 gives 40 * 30 / 200 = 6.
        const int filled = static_cast<int>(width * done / total);
        // Redraws only when the bar changes by a cell, so thousands of quick items don't flood the
        // terminal. The finishing call always gets through, since it also ends the line.
        if (filled == _last && done != total) return;
        _last = filled;
        // The carriage return goes back to the start of the line, so each drawing covers the one
        // before; the padding keeps the bar's width constant.
        std::fprintf(stderr, "\r%s [%s%s] %zu/%zu", _label.c_str(), std::string(static_cast<std::size_t>(filled), '#').c_str(),
                     std::string(static_cast<std::size_t>(width - filled), ' ').c_str(), done, total);
        if (done == total) std::fprintf(stderr, "\n");
        std::fflush(stderr);
    }

private:
    std::string _label;
    bool _on;
    // Matches no real fill, so the first call draws even an empty bar.
    int _last = -1;
};

// Runs f(i) for i in [0, n) on the given number of threads.
template <typename F>
void ParallelFor(std::size_t n, int threads, Progress& progress, F&& f) {
    // The next index to hand out. fetch_add gives each caller a different value, so no item runs
    // twice, and a thread stops once its value reaches n. Items may finish in any order, so f must
    // allow calls for different i at the same time.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < n;) {
            f(i);
            done.fetch_add(1);
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 4 threads means 3 started here.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    for (std::size_t i; (i = next.fetch_add(1)) < n;) {
        f(i);
        // Only the calling thread draws, so Progress needs no lock. fetch_add returns the count
        // before this item, hence the + 1; items finished by the other threads are included.
        progress.Show(done.fetch_add(1) + 1, n);
    }
    // The workers use this function's locals by reference, so they must end before it returns.
    // Joining also makes everything they wrote visible to the caller.
    for (auto& t : pool) t.join();
    // Workers may finish the last items after the calling thread's last drawing, so the bar is
    // completed here. With n = 0 nothing is drawn.
    progress.Show(n, n);
}

int Generate(const Args& args) {
    auto seed = args.options.find("seed");
    auto out = args.options.find("out");
    if (seed == args.options.end() || out == args.options.end()) return Usage();
    char* end = nullptr;
    const unsigned long long s = std::strtoull(seed->second.c_str(), &end, 10);
    // end is where the digits stopped. Still at the start means there were none; not at the
    // terminator means something follows them, so "12x" is refused rather than read as 12.
    if (end == seed->second.c_str() || *end != '\0') {
        std::fprintf(stderr, "the seed must be a number\n");
        return 2;
    }
    Progress progress("generating");
    LevelGen::GenerateStats stats;
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<LevelGen::GeneratedLevel> levels;
    try {
        levels = LevelGen::LevelGenerator::GenerateAll(s, Threads(args), [&](std::size_t d, std::size_t t) { progress.Show(d, t); },
                                                       &stats);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generate failed: %s\n", e.what());
        return 1;
    }
    if (Status written = WriteLevels(out->second, levels); !written) {
        std::fprintf(stderr, "%s\n", written.Reason().c_str());
        return 1;
    }
    // Taken after WriteLevels, so the time covers writing the files as well as generating.
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%zu levels written to %s (%zu candidates drawn, %zu passed, %zu distinct figures; %.1f s)\n",
                levels.size(), out->second.c_str(), stats.tried, stats.accepted, stats.distinct, secs);
    return 0;
}

// Gathers problems from three sources: reading the files, checking each level alone, and comparing
// the levels with each other. They go to stdout because they are this command's result, and one is
// enough for exit status 1.
int Verify(const Args& args) {
    if (args.positional.size() != 1) return Usage();
    std::vector<std::string> problems;
    const auto levels = ReadLevels(args.positional[0], problems);
    // One slot per level, sized beforehand, lets the threads store results without a lock. Joining
    // the slots in index order keeps the report the same however the work was shared out.
    std::vector<std::vector<std::string>> found(levels.size());
    Progress progress("verifying");
    ParallelFor(levels.size(), Threads(args), progress, [&](std::size_t i) { found[i] = VerifyLevel(levels[i]); });
    for (auto& f : found) problems.insert(problems.end(), f.begin(), f.end());
    for (auto& p : VerifyDistinct(levels)) problems.push_back(std::move(p));
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%zu levels checked, %zu problems\n", levels.size(), problems.size());
    return problems.empty() ? 0 : 1;
}

void PrintSolve(const LevelGen::SolveResult& r) {
    std::printf("shortest %d moves; first moves: %d accepted, %d onto figure pegs, %d still lead to the figure, %d start "
                "a shortest solution; %zu positions searched; difficulty %.1f\n",
                r.shortest, r.legalFirstMoves, r.figureFirstMoves, r.goodFirstMoves, r.shortestFirstMoves, r.states,
                LevelGen::LevelGenerator::DifficultyScore(r));
}

// The level is named PACK:N with N counted from 1.
int Solve(const Args& args) {
    if (args.positional.size() != 2) return Usage();
    const std::string& which = args.positional[1];
    const auto colon = which.find(':');
    if (colon == std::string::npos) return Usage();
    const std::string pack = which.substr(0, colon);
    // For "a:12" this reads 12. Nothing or a non-number after the colon gives 0, which the next
    // line turns down.
    const int n = std::atoi(which.c_str() + colon + 1);
    if (n < 1) return Usage();
    std::vector<std::string> problems;
    // Render reads a whole pack by leaving out the last argument; here n - 1 is passed as well,
    // and levels[0] is taken as the level asked for.
    const auto levels = ReadPack(args.positional[0], pack, n, problems, n - 1);
    if (levels.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
        return 1;
    }
    const auto r = LevelGen::LevelSolver::Solve(levels[0].map.StartingRopes(), levels[0].map.TemplateRopes());
    if (!r.solved) {
        // Giving up at the search limit doesn't prove there is no solution, so the two get
        // different wording.
        std::printf("%s: no solution%s\n", levels[0].Name().c_str(), r.gaveUp ? " found before the search limit" : "");
        return 1;
    }
    std::printf("%s\n", levels[0].Name().c_str());
    for (std::size_t k = 0; k < r.moves.size(); ++k) {
        std::printf("%2zu. %s -> %s\n", k + 1, r.moves[k].rope.ToString().c_str(), r.moves[k].peg.ToString().c_str());
    }
    PrintSolve(r);
    return 0;
}

// Solves all levels in parallel first, then prints and sums them on one thread, so rows come out
// in reading order.
int Stats(const Args& args) {
    if (args.positional.size() != 1) return Usage();
    std::vector<std::string> problems;
    const auto levels = ReadLevels(args.positional[0], problems);
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    std::vector<LevelGen::SolveResult> solved(levels.size());
    Progress progress("solving");
    ParallelFor(levels.size(), Threads(args), progress, [&](std::size_t i) {
        solved[i] = LevelGen::LevelSolver::Solve(levels[i].map.StartingRopes(), levels[i].map.TemplateRopes());
    });
    // The double fields other than minScore and maxScore are sums, divided by count only when
    // printed. The minimums start high and the maximums at 0 so that the levels' own values
    // replace them.
    struct Summary {
        int count = 0, minMoves = 99, maxMoves = 0;
        double moves = 0, score = 0, dead = 0, minScore = 1e9, maxScore = 0, ropes = 0, good = 0, onto = 0, states = 0;
        std::map<int, int> lengths;  // levels per shortest solution length
    };
    // A vector rather than a map, to keep the packs in the order they were read.
    std::vector<std::pair<std::string, Summary>> summaries;
    std::string current;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& l = levels[i];
        const auto& r = solved[i];
        // A change of pack opens a new table and a new Summary. This relies on a pack's levels
        // being next to each other; otherwise the pack would get several rows.
        if (l.pack != current) {
            current = l.pack;
            summaries.emplace_back(current, Summary{});
            std::printf("\npack %s\n level moves score start->figure ropes  first moves: accepted onto-figure good dead "
                        "positions\n",
                        current.c_str());
        }
        const double score = LevelGen::LevelGenerator::DifficultyScore(r);
        // Accepted first moves after which the figure can no longer be reached: 9 accepted with 6
        // good leaves 3 dead.
        const int dead = r.legalFirstMoves - r.goodFirstMoves;
        std::printf(" %5d %5d %5.1f %7zu->%-6zu %9d %11d %4d %4d %9zu\n", l.index + 1, r.shortest, score,
                    l.map.defStarts.size(), l.map.starts.size(), r.legalFirstMoves, r.figureFirstMoves, r.goodFirstMoves,
                    dead, r.states);
        Summary& s = summaries.back().second;
        ++s.count;
        s.moves += r.shortest;
        s.minMoves = std::min(s.minMoves, r.shortest);
        s.maxMoves = std::max(s.maxMoves, r.shortest);
        ++s.lengths[r.shortest];
        s.score += score;
        s.minScore = std::min(s.minScore, score);
        s.maxScore = std::max(s.maxScore, score);
        s.dead += dead;
        s.ropes += static_cast<double>(l.map.starts.size());
        s.good += r.goodFirstMoves;
        s.onto += r.figureFirstMoves;
        s.states += static_cast<double>(r.states);
    }
    std::printf("\nsummary (means per level unless a range)\n pack levels moves(min-mean-max) score(min-mean-max) "
                "figure-ropes dead-first-moves good/onto-figure positions\n");
    // A Summary is created only when a level is about to be counted in it, so count is at least 1
    // in these divisions.
    for (const auto& [pack, s] : summaries) {
        std::printf(" %4s %6d %4d %5.1f %3d %7.1f %5.1f %5.1f %8.1f %10.1f %9.1f/%-5.1f %9.0f\n", pack.c_str(), s.count,
                    s.minMoves, s.moves / s.count, s.maxMoves, s.minScore, s.score / s.count, s.maxScore,
                    s.ropes / s.count, s.dead / s.count, s.good / s.count, s.onto / s.count, s.states / s.count);
    }
    // The range spans all packs, so every row below has the same columns. With no levels it stays
    // 99 to 0 and the column loops print nothing.
    int shortest = 99, longest = 0;
    for (const auto& [pack, s] : summaries) {
        shortest = std::min(shortest, s.minMoves);
        longest = std::max(longest, s.maxMoves);
    }
    std::printf("\nlevels of each solution length\n pack");
    for (int m = shortest; m <= longest; ++m) std::printf(" %3d", m);
    std::printf("\n");
    for (const auto& [pack, s] : summaries) {
        std::printf(" %4s", pack.c_str());
        for (int m = shortest; m <= longest; ++m) {
            const auto it = s.lengths.find(m);
            if (it == s.lengths.end()) {
                // A dot for no levels of this length, padded to the same four characters as a
                // number.
                std::printf("   .");
            } else {
                std::printf(" %3d", it->second);
            }
        }
        std::printf("\n");
    }
    return problems.empty() ? 0 : 1;
}

int Render(const Args& args) {
    auto out = args.options.find("out");
    if (args.positional.size() != 2 || out == args.options.end()) return Usage();
    const std::string& pack = args.positional[1];
    // Stays 0 when Packs() doesn't list the name, which is reported as a wrong call. Otherwise it
    // is the number of levels to ask ReadPack for.
    int count = 0;
    for (const auto& [id, n] : LevelGen::LevelGenerator::Packs()) {
        if (id == pack) count = n;
    }
    if (count == 0) {
        std::fprintf(stderr, "no pack \"%s\"\n", pack.c_str());
        return 2;
    }
    std::vector<std::string> problems;
    const auto levels = ReadPack(args.positional[0], pack, count, problems);
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    // Filled in the order of levels, so notes[i] belongs to levels[i].
    std::vector<SheetNote> notes;
    for (const auto& l : levels) {
        const auto r = LevelGen::LevelSolver::Solve(l.map.StartingRopes(), l.map.TemplateRopes());
        notes.push_back({r.shortest, LevelGen::LevelGenerator::DifficultyScore(r)});
    }
    if (Status drawn = RenderSheet("Pack " + pack, levels, notes, out->second); !drawn) {
        std::fprintf(stderr, "%s\n", drawn.Reason().c_str());
        return 1;
    }
    std::printf("%zu levels drawn to %s\n", levels.size(), out->second.c_str());
    // Reading problems don't stop the drawing: the sheet is made from the levels that were read,
    // and the exit status tells that something was wrong.
    return problems.empty() ? 0 : 1;
}

// A whole number option, or the fallback when it is not given.
std::optional<long long> Number(const Args& args, const std::string& name, long long fallback) {
    auto it = args.options.find(name);
    if (it == args.options.end()) return fallback;
    char* end = nullptr;
    const long long v = std::strtoll(it->second.c_str(), &end, 10);
    if (end == it->second.c_str() || *end != '\0' || v < 0) return std::nullopt;
    return v;
}

int Daily(const Args& args) {
    const auto days = Number(args, "days", 1);
    if (args.positional.size() != 1 || !days || *days < 1) return Usage();
    return ShowDaily(args.positional[0], static_cast<int>(*days));
}

int Endless(const Args& args) {
    const auto seed = Number(args, "seed", 1);
    if (args.positional.size() != 2 || !seed) return Usage();
    const int count = std::atoi(args.positional[1].c_str());
    if (count < 1) return Usage();
    return ShowEndless(args.positional[0], count, static_cast<std::uint64_t>(*seed));
}

int Code(const Args& args) {
    if (args.positional.size() != 1) return Usage();
    const auto maps = args.options.find("maps");
    return ShowCode(args.positional[0], maps == args.options.end() ? std::filesystem::path() : std::filesystem::path(maps->second));
}

int Decode(const Args& args) {
    if (args.positional.empty()) return Usage();
    std::string code;
    for (const auto& part : args.positional) code += part;  // "ABCD EFGH" typed with blanks
    return ShowDecode(code);
}

int SweepCommand(const Args& args) {
    SweepPlan plan;
    const auto easy = Number(args, "easy", plan.easy), medium = Number(args, "medium", plan.medium),
               hard = Number(args, "hard", plan.hard), days = Number(args, "days", plan.days),
               seed = Number(args, "seed", 1);
    if (args.positional.size() != 1 || !easy || !medium || !hard || !days || !seed) return Usage();
    plan.easy = static_cast<int>(*easy);
    plan.medium = static_cast<int>(*medium);
    plan.hard = static_cast<int>(*hard);
    plan.days = static_cast<int>(*days);
    plan.seed = static_cast<std::uint64_t>(*seed);
    return Sweep(args.positional[0], plan);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(UsageText, stdout);
        return 0;
    }
    auto args = Parse(argc, argv);
    if (!args) return Usage();
    try {
        if (command == "generate") return Generate(*args);
        if (command == "verify") return Verify(*args);
        if (command == "solve") return Solve(*args);
        if (command == "stats") return Stats(*args);
        if (command == "render") return Render(*args);
        if (command == "daily") return Daily(*args);
        if (command == "endless") return Endless(*args);
        if (command == "code") return Code(*args);
        if (command == "decode") return Decode(*args);
        if (command == "sweep") return SweepCommand(*args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s failed: %s\n", command.c_str(), e.what());
        return 1;
    }
    return Usage();
}
