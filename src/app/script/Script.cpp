#include "app/script/Script.h"

#include "platform/Files.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/script/WindowTypeNames.h"

namespace app {

namespace {
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool ReadFloat(const std::string& text, float& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

bool ReadInt(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}
}  // namespace

Result<Script> Script::Parse(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        std::string source = Trim(raw);
        if (source.empty() || source[0] == '#') continue;
        auto fail = [line](const std::string& why) { return Error(std::to_string(line) + ": " + why); };
        std::vector<std::string> words = Words(source);
        const std::string& name = words[0];
        std::string rest = Trim(source.substr(name.size()));
        ScriptStep step;
        step.line = line;
        step.source = source;
        auto plain = [&](ScriptStep::Kind kind) -> Status {
            if (words.size() != 1) return fail(name + " takes nothing after it");
            step.kind = kind;
            return Ok{};
        };
        Status read = Ok{};
        if (name == "tap") {
            step.kind = ScriptStep::Kind::Tap;
            if (words.size() != 3 || !ReadFloat(words[1], step.x) || !ReadFloat(words[2], step.y))
                return fail("tap needs X Y in canvas units, like 'tap 540 960'");
        } else if (name == "press") {
            step.kind = ScriptStep::Kind::Press;
            if (words.size() != 2) return fail("press needs the end of a button's path, like 'press Menu/Play'");
            step.text = words[1];
        } else if (name == "back") {
            read = plain(ScriptStep::Kind::Back);
        } else if (name == "wait") {
            step.kind = ScriptStep::Kind::Wait;
            if (words.size() != 2 || !ReadFloat(words[1], step.seconds) || step.seconds < 0)
                return fail("wait needs a number of seconds, like 'wait 1.5'");
        } else if (name == "frames") {
            step.kind = ScriptStep::Kind::Frames;
            if (words.size() != 2 || !ReadInt(words[1], step.frames) || step.frames < 1)
                return fail("frames needs a whole number of at least 1");
        } else if (name == "shot") {
            step.kind = ScriptStep::Kind::Shot;
            if (rest.size() < 5 || rest.substr(rest.size() - 4) != ".png") return fail("shot needs a file name ending in .png");
            step.text = rest;
        } else if (name == "expect-window" || name == "open-window") {
            step.kind = name == "open-window" ? ScriptStep::Kind::OpenWindow : ScriptStep::Kind::ExpectWindow;
            std::optional<int> type = words.size() == 2 ? WindowTypeFromText(words[1]) : std::nullopt;
            if (!type) return fail(name + " needs a window type, one of " + WindowTypeNameList() + " (or its number)");
            step.windowType = *type;
        } else if (name == "expect-no-window") {
            read = plain(ScriptStep::Kind::ExpectNoWindow);
        } else if (name == "expect-text") {
            step.kind = ScriptStep::Kind::ExpectText;
            if (rest.empty()) return fail("expect-text needs the text to look for");
            step.text = rest;
        } else if (name == "type") {
            step.kind = ScriptStep::Kind::Type;
            if (rest.empty()) return fail("type needs the text to type, like 'type K7M'");
            step.text = rest;
        } else if (name == "quit") {
            read = plain(ScriptStep::Kind::Quit);
        } else if (name == "solve") {
            step.kind = ScriptStep::Kind::Solve;
            if (words.size() > 2 || (words.size() == 2 && (!ReadInt(words[1], step.moves) || step.moves < 1)))
                return fail("solve takes nothing, or how many of the solution's moves to play, like 'solve 2'");
        } else {
            return fail("unknown step '" + name + "'");
        }
        if (!read) return read.Error();
        script.steps.push_back(std::move(step));
    }
    return script;
}

Result<Script> Script::Load(const std::filesystem::path& file) {
    // A script is a short text file: a FIFO, a device or megabytes are refused before reading.
    platform::FileBytes bytes = platform::ReadFile(file, platform::kMaxScriptBytes);
    if (!bytes) return Error("cannot read the script: " + bytes.error);
    return Parse(std::string(bytes.bytes.begin(), bytes.bytes.end()));
}

}  // namespace app
