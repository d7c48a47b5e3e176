#include "SaveTool.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "database/nrbf/GraphJson.h"
#include "database/nrbf/Reader.h"

namespace savetool {

namespace {

namespace Nrbf = Scripts::Database::Nrbf;

constexpr int kOk = 0;
constexpr int kUnreadable = 1;
constexpr int kUsage = 2;

struct Command {
    const char* name;
    const char* arguments;
    const char* summary;
    std::size_t argumentCount;
    std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
};

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << path << ": cannot open the file\n";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        err << path << ": cannot read the file\n";
        return std::nullopt;
    }
    return bytes;
}

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string& path = args[0];
    auto bytes = ReadFile(path, err);
    if (!bytes) return kUnreadable;
    auto graph = Nrbf::Reader::Read(*bytes);
    if (!graph) {
        err << path << ": " << graph.Error().ToString() << "\n";
        return kUnreadable;
    }
    auto json = Nrbf::GraphJson::Dump(graph.Get(), 2);
    if (!json) {
        err << path << ": " << json.Error().ToString() << "\n";
        return kUnreadable;
    }
    out << json.Get() << "\n";
    return kOk;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"dump", "FILE", "print a save or lootbox file's object graph as JSON", 1, Dump},
    };
    return commands;
}

void Usage(std::ostream& s) {
    s << "usage: quenby-save COMMAND ARGS...\n\ncommands:\n";
    for (const Command& c : Commands()) s << "  " << c.name << " " << c.arguments << "\n      " << c.summary << "\n";
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        Usage(out);
        return kOk;
    }
    if (args.empty()) {
        Usage(err);
        return kUsage;
    }
    for (const Command& c : Commands()) {
        if (args[0] != c.name) continue;
        if (args.size() - 1 != c.argumentCount) {
            err << "quenby-save " << c.name << ": expects " << c.arguments << "\n";
            return kUsage;
        }
        return c.run(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    }
    err << "quenby-save: unknown command '" << args[0] << "'\n";
    Usage(err);
    return kUsage;
}

}  // namespace savetool
