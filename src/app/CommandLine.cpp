#include "app/CommandLine.h"

#include <charconv>

#include "app/tools/ToolScenes.h"

namespace app {

namespace {
// True when the whole text is one decimal number that fits an int. from_chars takes a leading
// minus but no plus sign or space, and reports overflow through ec. Out may be changed even on
// failure: "12x" stores 12 and then fails because p stops at the x, so callers copy the number on
// only after a true result.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

std::string CommandLine::Usage() {
    return "Usage: quenby [options]\n"
           "  --help               show this text\n"
           "  --headless           run without a window (nothing is shown)\n"
           "  --frames N           stop after N frames\n"
           "  --screenshot FILE    write the last frame as PNG (also with --headless)\n"
           "  --data-dir DIR       keep the player's files in DIR\n"
           "  --window WxH         window size in pixels (default 540x960)\n"
           "  --level PACK:N       start level N (from 1) of pack PACK, e.g. 1:1 or b3:2\n"
           "  --level-code CODE    start the level of a code, as \"Play a code\" opens it (a pack's level\n"
           "                       so opened is a replay: it books and pays nothing)\n"
           "  --autoplay           let a built-in player solve the levels from their solutions and\n"
           "                       press Next, printing a LevelCompleted line for each; with\n"
           "                       --headless the program ends after the pack's last level\n"
           "  --log                keep the engine's log on (it is off in the game)\n"
           "  --scene NAME         start in scene NAME: preloader (the loading screen, default),\n"
           "                       index (the main scene; --level and --autoplay start there), showcase,\n"
           "                       windows (the windows, modals and adverts), or a level tool:\n"
           "                       generator, handdraw, solvesaver\n"
           "  --script FILE        play the steps of FILE against the game, printing each, and end\n"
           "                       (status 1 and the line's number and why when a step fails)\n"
           "  --notification ID    start as if from the game's notification ID (2: the oven's,\n"
           "                       5: the daily boxes'), which opens its window 5 s after start\n"
           "  --time-first-frame   print how long the first frame took to come, from the start\n"
           "  --trace-pointer      print each pointer event the built-in player makes (to replay it elsewhere)\n"
           "  --set KEY=VALUE      a setting, over the settings file and QUENBY_* variables\n"
           "                       (e.g. --set timeServer=http://127.0.0.1:8790; --set highContrast=on\n"
           "                       stores the high-contrast look as the player's choice; --set\n"
           "                       language=German (or de) plays in that language, as on a\n"
           "                       device set to it)\n"
           "\n"
           "On the board the keyboard plays too: the arrows choose a rope, Space or Enter grabs\n"
           "it, the arrows walk it over the pegs, Space or Enter drops it; Escape lets go.\n"
           "Ctrl+Z or U undoes a move, R restarts the level, H asks for a hint, Escape goes back.\n"
           "\n"
           "Progress is kept in the data folder ($XDG_DATA_HOME/quenby, else ~/.local/share/quenby,\n"
           "or --data-dir); remove the whole folder to start over.\n"
           "Leaving the game schedules its reminders and starts quenby-notifier, which shows\n"
           "them when they fall due (also after the game is closed) and ends by itself once\n"
           "none is left. Stop it with pkill -x quenby-notifier; turn reminders off with\n"
           "--set notifier= (or notifier = in the data folder's settings.ini).\n";
}

Result<CommandLine> CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    bool sceneGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The option's value, or nothing when the line ends first.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--autoplay") {
            c.autoplay = true;
        } else if (a == "--log") {
            c.log = true;
        } else if (a == "--scene") {
            const std::string* v = value();
            if (!v) return Error(a + " needs a scene name");
            if (*v != "preloader" && *v != "index" && *v != "showcase" && *v != "windows" && !IsToolScene(*v))
                return Error("--scene needs preloader, index, showcase, windows or a level tool (generator, handdraw, "
                             "solvesaver), not '" + *v + "'");
            c.scene = *v;
            sceneGiven = true;
        } else if (a == "--script") {
            const std::string* v = value();
            if (!v) return Error(a + " needs a file of steps");
            c.script = *v;
        } else if (a == "--time-first-frame") {
            c.timeFirstFrame = true;
        } else if (a == "--trace-pointer") {
            c.tracePointer = true;
        } else if (a == "--set") {
            const std::string* v = value();
            if (!v) return Error(a + " needs a setting like timeServer=http://127.0.0.1:8790");
            if (v->find('=') == std::string::npos || v->front() == '=') return Error("--set needs KEY=VALUE, not '" + *v + "'");
            c.settings.push_back(*v);
        } else if (a == "--notification") {
            const std::string* v = value();
            if (!v) return Error(a + " needs a notification's id, like 2");
            int id = 0;
            if (!ParseInt(*v, id) || id < 0) return Error("--notification needs a notification's id (a whole number), not '" + *v + "'");
            c.notification = id;
        } else if (a == "--frames") {
            const std::string* v = value();
            if (!v) return Error(a + " needs a number of frames");
            int n = 0;
            if (!ParseInt(*v, n) || n < 1) return Error("--frames needs a whole number of at least 1, not '" + *v + "'");
            c.frames = n;
        } else if (a == "--screenshot") {
            const std::string* v = value();
            if (!v) return Error(a + " needs a file name");
            c.screenshot = *v;
        } else if (a == "--data-dir") {
            const std::string* v = value();
            if (!v || v->empty()) return Error(a + " needs a folder");
            c.dataDir = *v;
        } else if (a == "--window") {
            const std::string* v = value();
            if (!v) return Error(a + " needs a size like 540x960");
            auto x = v->find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v->substr(0, x), w) || !ParseInt(v->substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                return Error("--window needs a size like 540x960 (64 to 8192 pixels each way), not '" + *v + "'");
            }
            c.windowWidth = w;
            c.windowHeight = h;
        } else if (a == "--level") {
            const std::string* v = value();
            if (!v) return Error(a + " needs a level like 1:1");
            auto colon = v->find(':');
            int n = 0;
            if (colon == std::string::npos || colon == 0 || !ParseInt(v->substr(colon + 1), n) || n < 1) {
                return Error("--level needs PACK:N with N counted from 1, like 1:1 or b3:2, not '" + *v + "'");
            }
            c.levelPack = v->substr(0, colon);
            c.levelNumber = n;
        } else if (a == "--level-code") {
            const std::string* v = value();
            if (!v || v->empty()) return Error(a + " needs a level's code, like K7M");
            c.levelCode = *v;
        } else {
            return Error("unknown option '" + a + "'");
        }
    }
    const bool board = c.autoplay || !c.levelPack.empty() || !c.levelCode.empty();
    if (board && !sceneGiven) c.scene = "index";
    if (c.scene != "index" && board) return Error("--level, --level-code and --autoplay are for the board (scene index)");
    if (!c.levelCode.empty() && (c.autoplay || !c.levelPack.empty())) return Error("--level-code starts a level of its own: not with --level or --autoplay");
    if (!c.script.empty() && c.autoplay) return Error("--script and --autoplay both drive the game: choose one");
    return c;
}

}  // namespace app
