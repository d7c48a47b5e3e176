#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {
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
           "  --autoplay           let a built-in player solve the levels from their solutions,\n"
           "                       printing a LevelCompleted line for each; with --headless the\n"
           "                       program ends after the pack's last level\n"
           "  --log                keep the engine's log on (it is off in the game)\n"
           "  --set KEY=VALUE      a setting, over the settings file and QUENBY_* variables\n"
           "                       (e.g. --set timeServer=http://127.0.0.1:8790)\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--autoplay") {
            c.autoplay = true;
        } else if (a == "--log") {
            c.log = true;
        } else if (a == "--set") {
            const std::string* v = value("a setting like timeServer=http://127.0.0.1:8790");
            if (!v) return std::nullopt;
            if (v->find('=') == std::string::npos || v->front() == '=') {
                error = "--set needs KEY=VALUE, not '" + *v + "'";
                return std::nullopt;
            }
            c.settings.push_back(*v);
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) return std::nullopt;
            int n = 0;
            if (!ParseInt(*v, n) || n < 1) {
                error = "--frames needs a whole number of at least 1, not '" + *v + "'";
                return std::nullopt;
            }
            c.frames = n;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            c.screenshot = *v;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            c.dataDir = *v;
        } else if (a == "--window") {
            const std::string* v = value("a size like 540x960");
            if (!v) return std::nullopt;
            auto x = v->find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v->substr(0, x), w) || !ParseInt(v->substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                error = "--window needs a size like 540x960 (64 to 8192 pixels each way), not '" + *v + "'";
                return std::nullopt;
            }
            c.windowWidth = w;
            c.windowHeight = h;
        } else if (a == "--level") {
            const std::string* v = value("a level like 1:1");
            if (!v) return std::nullopt;
            auto colon = v->find(':');
            int n = 0;
            if (colon == std::string::npos || colon == 0 || !ParseInt(v->substr(colon + 1), n) || n < 1) {
                error = "--level needs PACK:N with N counted from 1, like 1:1 or b3:2, not '" + *v + "'";
                return std::nullopt;
            }
            c.levelPack = v->substr(0, colon);
            c.levelNumber = n;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return c;
}

}  // namespace app
