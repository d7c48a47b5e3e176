// Times the daily puzzle of each weekday (over many dates: the mean and the
// slowest), the next endless level of each difficulty and reading a code.
// bench/fresh-levels-web.sh builds it for the web and for the desktop.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "puzzle/FreshLevels.h"
#include "puzzle/LevelCode.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename F>
double Milliseconds(F&& f) {
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void Row(const std::string& what, double total, double slowest, int count) {
    std::printf("%-26s mean %7.1f ms   slowest %7.1f ms   (%d)\n", what.c_str(), total / count, slowest, count);
}

}  // namespace

int main() {
    using namespace LevelGen;
    const CalendarDate monday = *CalendarDate::Make(2024, 1, 1);
    const double first = Milliseconds([&] { (void)DailyPuzzle::For(monday); });
    std::printf("%-26s %7.1f ms (the shipped levels' index built once, then a Monday)\n", "first daily puzzle", first);
    const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    const int weeks = 40;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        double total = 0, slowest = 0;
        for (int w = 1; w <= weeks; ++w) {
            const double ms = Milliseconds([&] { (void)DailyPuzzle::For(monday.Plus(weekday - 1 + 7 * w)); });
            total += ms;
            slowest = std::max(slowest, ms);
        }
        Row(std::string("daily, ") + names[weekday - 1] + " (" +
                std::to_string(DailyPuzzle::MovesByWeekday[static_cast<std::size_t>(weekday - 1)]) + ")",
            total, slowest, weeks);
    }
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        EndlessRun run(2024, d);
        double total = 0, slowest = 0;
        const int count = 60;
        for (int i = 0; i < count; ++i) {
            const double ms = Milliseconds([&] { (void)run.Next(); });
            total += ms;
            slowest = std::max(slowest, ms);
        }
        Row("endless, " + std::string(NameOf(d)), total, slowest, count);
    }
    const std::string code = *LevelCode::Of(DailyPuzzle::For(monday.Plus(6))->level.map);
    double total = 0, slowest = 0;
    for (int i = 0; i < 20; ++i) {
        const double ms = Milliseconds([&] { (void)LevelCode::Decode(code); });
        total += ms;
        slowest = std::max(slowest, ms);
    }
    Row("reading a Sunday's code", total, slowest, 20);
    return 0;
}
