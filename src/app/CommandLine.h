#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"

namespace app {

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    std::string dataDir;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string levelPack;  // with --level
    int levelNumber = 0;    // counted from 1
    std::string levelCode;  // --level-code CODE
    bool autoplay = false;
    bool log = false;
    std::string scene = "preloader";  // --scene NAME; the board's levels start in index
    std::string script;               // --script FILE
    bool timeFirstFrame = false;
    bool tracePointer = false;
    std::vector<std::string> settings;  // --set key=value, in order
    std::optional<int> notification;    // --notification ID: started as if from that notification

    // Fails, saying why, on an unknown option or a bad value.
    static Result<CommandLine> Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace app
