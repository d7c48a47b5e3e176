#pragma once
// A script of steps for the running game, one a line (`build/quenby --script
// FILE`). The grammar (also in docs/architecture.md):
//   tap X Y            a tap at canvas units X, Y (1080 x 1920, origin top-left)
//   press PATH         a tap on the button whose object path ends with PATH
//   back               the Back key
//   wait SECONDS       that much game time passes
//   frames N           N frames pass
//   shot FILE.png      a picture of what the screen shows now
//   open-window TYPE   the window system opens that window, as the menu's buttons do
//   expect-window TYPE a window of that type (name or number) is open
//   expect-no-window   no window is open
//   expect-text TEXT   a visible text element shows TEXT (the rest of the line)
//   type TEXT          TEXT is typed (into the text field that has the focus)
//   quit               the game ends as if its window were closed
//   solve [MOVES]      the level on the board is played from its solution, move
//                      by move through the pointer, until its figure is done
//                      (or only its first MOVES moves)
// Blank lines and lines starting with '#' are skipped.
#include <filesystem>
#include <string>
#include <vector>

#include "base/Result.h"

namespace app {

struct ScriptStep {
    enum class Kind { Tap, Press, Back, Wait, Frames, Shot, OpenWindow, ExpectWindow, ExpectNoWindow, ExpectText, Quit, Solve, Type };
    Kind kind = Kind::Frames;
    int line = 0;          // in the file, from 1
    std::string source;    // the line as written, trimmed
    float x = 0, y = 0;    // Tap
    float seconds = 0;     // Wait
    int frames = 0;        // Frames
    int moves = 0;         // Solve: how many of the solution's moves (0: all)
    int windowType = 0;    // OpenWindow, ExpectWindow
    std::string text;      // Press: the path; Shot: the file; ExpectText, Type: the text
};

struct Script {
    std::vector<ScriptStep> steps;

    // Fails with "LINE: why" at the first line that is no step.
    static Result<Script> Parse(const std::string& text);
    static Result<Script> Load(const std::filesystem::path& file);
};

}  // namespace app
