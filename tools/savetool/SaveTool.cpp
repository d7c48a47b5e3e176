#include "SaveTool.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "database/CakesContainer.h"
#include "database/FileSerializer.h"
#include "database/FreshLevelsFile.h"
#include "database/LootboxFiles.h"
#include "database/ProgressContainer.h"
#include "database/SaveCommit.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "database/nrbf/GraphJson.h"
#include "database/nrbf/Reader.h"
#include "platform/DataFolderLock.h"
#include "platform/Files.h"

namespace savetool {

namespace {

namespace Nrbf = Scripts::Database::Nrbf;

// The usage text spells these values out for scripts, so the two must change together.
constexpr int kOk = 0;
constexpr int kUnreadable = 1;
constexpr int kUsage = 2;
constexpr int kRecovered = 3;

using Scripts::Database::FileSerializer;

// argumentCount leaves out the command's own name. Run checks it before calling run, which is why
// the functions read args[0] without looking at the size.
struct Command {
    const char* name;
    const char* arguments;
    const char* summary;
    std::size_t argumentCount;
    std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
};

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string& path = args[0];
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        err << path << " is a folder; dump reads one file (check reads a data folder)\n";
        return kUsage;
    }
    // As the game reads them: regular files within its limit only.
    platform::FileBytes bytes = platform::ReadFile(path, platform::kMaxDataFileBytes);
    if (!bytes) {
        err << bytes.error << "\n";
        return kUnreadable;
    }
    // The fresh levels' file (and its copies, by their names) is JSON text; every other file a binary stream.
    const auto text = std::find_if(bytes.bytes.begin(), bytes.bytes.end(), [](std::uint8_t b) { return !std::isspace(b); });
    const bool fresh = std::filesystem::path(path).filename().string().starts_with(Scripts::Database::FreshLevelsFile::FileName);
    if (fresh || (text != bytes.bytes.end() && *text == '{')) {
        auto record = Scripts::Database::FreshLevelsFile::FromText({reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size()});
        if (!record) {
            err << path << ": " << record.Reason() << "\n";
            return kUnreadable;
        }
        out << Scripts::Database::FreshLevelsFile::ToText(*record);
        return kOk;
    }
    auto graph = Nrbf::Reader::Read(bytes.bytes);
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

// How one file of a data folder stands, as the game would load it.
struct FileReport {
    enum class State { Good, Missing, Recovered, Damaged, NotReadNow } state;
    std::vector<std::string> lines;
};

template <typename Loaded>
FileReport Report(const Loaded& loaded, const std::filesystem::path& file) {
    const auto setAside = FileSerializer::SetAsideCopies(file);
    FileReport report;
    switch (loaded.state) {
        case FileSerializer::LoadState::Good: report.state = FileReport::State::Good; break;
        case FileSerializer::LoadState::Recovered: report.state = FileReport::State::Recovered; break;
        case FileSerializer::LoadState::Damaged: report.state = FileReport::State::Damaged; break;
        case FileSerializer::LoadState::NotReadNow: report.state = FileReport::State::NotReadNow; break;
        case FileSerializer::LoadState::Missing:
            // Gone, but the game set a damaged copy aside: what it held was lost.
            report.state = setAside.empty() ? FileReport::State::Missing : FileReport::State::Damaged;
            break;
    }
    report.lines = loaded.problems;
    for (const auto& p : setAside) report.lines.push_back("set aside earlier: " + p.filename().string());
    return report;
}

template <typename T>
FileReport Inspect(const std::filesystem::path& file) {
    return Report(FileSerializer::Load<T>(file, false), file);
}

FileReport InspectFreshLevels(const std::filesystem::path& file) {
    return Report(Scripts::Database::FreshLevelsFile::Load(file, false), file);
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    using namespace Scripts::Database;
    using namespace Scripts::Database::Containers;
    const std::filesystem::path dir = args[0];
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        err << dir.string() << ": not a folder\n";
        return kUnreadable;
    }
    // Something else where the database folder belongs hides every container.
    const bool databasesBlocked = std::filesystem::exists(std::filesystem::symlink_status(dir / ".databases", ec)) &&
                                  !std::filesystem::is_directory(dir / ".databases", ec);
    if (databasesBlocked) out << ".databases: not a folder, so no container can be read or saved\n";
    // Its files may change while they are read.
    if (platform::DataFolderLock::IsHeld(dir)) out << "a game is running on this folder now\n";
    if (std::filesystem::exists(SaveCommit::JournalPath(dir), ec))
        out << SaveCommit::JournalPath(dir).filename().string() << ": a change cut short; the next start finishes it\n";
    const std::string containers = ".databases/_Scripts.Database.Containers.";
    const std::vector<std::pair<std::string, std::function<FileReport(const std::filesystem::path&)>>> files = {
        {containers + "ProgressContainer.bytes", Inspect<ProgressContainer>},
        {containers + "UserDataContainer.bytes", Inspect<UserDataContainer>},
        {containers + "SkinsContainer.bytes", Inspect<SkinsContainer>},
        {containers + "CakesContainer.bytes", Inspect<CakesContainer>},
        {"rewardspack.bin", Inspect<RewardPackFile>},
        {"rewards.bin", Inspect<RewardListFile>},
        {"userdata.pso", Inspect<StringFile>},
        {FreshLevelsFile::FileName, InspectFreshLevels},
    };
    bool recovered = false;
    bool damaged = false;
    for (const auto& [name, inspect] : files) {
        FileReport r = inspect(dir / name);
        static const char* words[] = {"good", "missing", "recovered from its previous copy", "damaged", "could not be read just now"};
        out << name << ": " << words[static_cast<int>(r.state)] << "\n";
        for (const std::string& line : r.lines) out << "    " << line << "\n";
        recovered = recovered || r.state == FileReport::State::Recovered;
        damaged = damaged || r.state == FileReport::State::Damaged || r.state == FileReport::State::NotReadNow;
    }
    return damaged || databasesBlocked ? kUnreadable : recovered ? kRecovered : kOk;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"dump", "FILE", "print a save or lootbox file's object graph as JSON, or the fresh levels' file\n"
         "      (freshlevels.json) as the game reads it", 1, Dump},
        {"check", "DIR",
         "read every player-data, lootbox and fresh-levels file of the data folder DIR\n"
         "      as the game would, and report each as good, missing, recovered from its\n"
         "      previous copy (\"<file>.bak\"), or damaged; nothing on disk is changed",
         1, Check},
    };
    return commands;
}

// The stream is a parameter because help that was asked for goes to out, while help after a
// mistake goes to err.
void Usage(std::ostream& s) {
    s << "usage: quenby-save COMMAND ARGS...\n\ncommands:\n";
    for (const Command& c : Commands()) s << "  " << c.name << " " << c.arguments << "\n      " << c.summary << "\n";
    s << "\nexit codes:\n"
         "  0  done; for check: every file is good (or missing)\n"
         "  1  a file could not be read; for check: a file is damaged and its previous\n"
         "     copy does not read either (or DIR, or its .databases, is not a folder)\n"
         "  2  bad usage (dump given a folder)\n"
         "  3  check only: nothing is damaged, but a file is used from its previous copy\n";
}

}  // namespace

// args starts with the command, without the program's name. The help words count only when alone:
// "help dump" ends as an unknown command.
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
        // args still includes the command's name, hence the - 1: "dump a.bin" has size 2 and one
        // argument.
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
