// Prints daily puzzles and endless levels as codes, and what the codes read
// back to, for the web build to print the same (cmake/CheckWebLevels.cmake).
#include <cstdio>
#include <string>

#include "puzzle/FreshLevels.h"
#include "puzzle/LevelCode.h"

namespace {

void Print(const std::string& name, const LevelGen::BoardLevel& level) {
    auto code = LevelGen::LevelCode::Of(level.map);
    if (!code) {
        std::printf("%s: no code: %s\n", name.c_str(), code.Reason().c_str());
        return;
    }
    auto back = LevelGen::LevelCode::Decode(*code);
    std::printf("%s: %d moves, %s, %s\n", name.c_str(), level.Moves(), code->c_str(),
                !back ? back.Reason().c_str() : back->level == level ? "reads back" : "reads back another level");
}

}  // namespace

int main() {
    LevelGen::CalendarDate day = *LevelGen::CalendarDate::Make(2025, 1, 1);
    for (int i = 0; i < 42; ++i) {
        auto daily = LevelGen::DailyPuzzle::For(day);
        if (daily) Print(day.ToString(), daily->level);
        day = day.Plus(1);
    }
    for (auto d : {LevelGen::Difficulty::Easy, LevelGen::Difficulty::Medium, LevelGen::Difficulty::Hard}) {
        LevelGen::EndlessRun run(42, d);
        for (int i = 0; i < 12; ++i) {
            auto level = run.Next();
            if (level) Print(std::string(LevelGen::NameOf(d)) + " " + std::to_string(i), level->level);
        }
    }
    for (const char* code : {"222", "QEG", "2XSU-NQ25-274V-K4T8", "K7M"}) {
        auto decoded = LevelGen::LevelCode::Decode(code);
        std::printf("%s: %s\n", code, decoded ? std::to_string(decoded->level.Moves()).c_str() : decoded.Reason().c_str());
    }
    return 0;
}
