// Writes the seeds of the fuzz targets from the real .NET fixtures, through
// the game's own writers: the cloud payloads of the fresh and the mid-game
// data (and the legacy form), those payloads as saved-game files, the
// legacy record's JSON, and fresh levels' files. Usage: fuzz_make_seeds FIXTURES_DIR OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/CakesContainer.h"
#include "database/CloudExtention.h"
#include "database/FreshLevelsFile.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "database/nrbf/RecordCodec.h"
#include "platform/SavedGameFile.h"

namespace fs = std::filesystem;
using namespace Scripts::Database;
using namespace Scripts::Database::Containers;
using Nrbf::RecordCodec;

namespace {

// Reads the raw bytes, with no whitespace skipped. A path that cannot be opened gives an empty
// vector here and no exception, so a missing fixture first shows up in the record reader.
std::vector<std::uint8_t> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Makes the target's folders as needed and replaces a file already there, so a rerun into the same
// folder overwrites the seeds of the same names.
void Write(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The name only picks the file, "ProgressContainer" giving
// "_Scripts.Database.Containers.ProgressContainer.bytes", while C picks the decoder, so the two
// must be passed as a matching pair.
template <typename C>
C Container(const fs::path& set, const char* name) {
    return RecordCodec::Read<C>(Read(set / ("_Scripts.Database.Containers." + std::string(name) + ".bytes"))).Get();
}

std::vector<std::uint8_t> Payload(const fs::path& set) {
    LocalDatabaseCloudContainer cloud;
    cloud.AddContainer(Container<ProgressContainer>(set, "ProgressContainer"))
        .AddContainer(Container<UserDataContainer>(set, "UserDataContainer"))
        .AddContainer(Container<SkinsContainer>(set, "SkinsContainer"))
        .AddContainer(Container<CakesContainer>(set, "CakesContainer"));
    return Extention::ToByteArray(cloud);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_make_seeds FIXTURES_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path fixtures = fs::path(argv[1]) / "nrbf";
    const fs::path out = argv[2];
    const std::string legacyText = RecordCodec::Read<StringFile>(Read(fixtures / "legacy/userdata.pso")).Get().text;
    const std::vector<std::uint8_t> legacy(legacyText.begin(), legacyText.end());
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> payloads = {
        {"fresh", Payload(fixtures / "fresh")},
        {"midgame", Payload(fixtures / "midgame")},
        {"legacy", legacy},
        {"starting-values", Extention::ToByteArray(SOUserData::StartingValues())},
    };
    for (const auto& [name, bytes] : payloads) {
        Write(out / "cloud_payload" / (name + ".json"), bytes);
        Write(out / "saved_game_file" / (name + ".savedgame"),
              platform::SavedGameFile{1766400000000, "11111111-2222-4333-8444-555555555555", bytes}.Encode());
    }
    Write(out / "legacy_record" / "userdata.json", legacy);
    Write(out / "legacy_record" / "starting-values.json", Extention::ToByteArray(SOUserData::StartingValues()));
    const std::vector<std::uint8_t> played = Read(fs::path(argv[1]) / "freshlevels/version1.json");
    const auto record = FreshLevelsFile::FromText(std::string(played.begin(), played.end()));
    if (!record) {
        std::fprintf(stderr, "fuzz_make_seeds: the fresh levels' fixture does not read: %s\n", record.Reason().c_str());
        return 1;
    }
    for (const auto& [name, r] : {std::pair{"played", *record}, std::pair{"new", FreshLevelsRecord{}}}) {
        const std::string text = FreshLevelsFile::ToText(r);
        Write(out / "freshlevels_file" / (std::string(name) + ".json"), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    return 0;
}
