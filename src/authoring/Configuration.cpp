#include "authoring/Configuration.h"

#include <algorithm>

#include "database/GlobalDatabase.h"
#include "engine/Format.h"

namespace Scripts::Generator {

namespace {

bool IsIdLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// 1..most written with digits only; leading zeros are allowed ("03" is 3).
int ReadLevel(const std::string& text, int most) {
    if (text.empty() || text.size() > 6) return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= most ? n : 0;
}

}  // namespace

Status Configuration::Check() const {
    if (pack.empty()) return Error("Type a pack id first (for example 1 or b3).");
    if (pack.size() > MaxPackLength || !std::all_of(pack.begin(), pack.end(), IsIdLetter))
        return Error("A pack id is up to 16 letters, digits, _ or -.");
    if (pack.size() >= 2 && (pack[0] == 's' || pack[0] == 'S') && pack[1] == '_')
        return Error("A pack id may not begin with s_: that names the solution folders.");
    const int most = LevelsOf(pack);
    if (level.empty()) return Error(engine::Format("Type a level number first (1 to {0}).", most));
    if (ReadLevel(level, most) == 0) {
        if (most == MaxLevel) return Error(engine::Format("A level is a number from 1 to {0}.", most));
        return Error(engine::Format("A level of pack {0} is a number from 1 to {1}.", pack, most));
    }
    return Ok{};
}

int Configuration::LevelsOf(const std::string& pack) {
    const auto* record = Scripts::Database::GlobalDatabase::FindPackRecord(pack);
    return record ? record->TotalLevels : MaxLevel;
}

int Configuration::LevelNumber() const { return Check() ? ReadLevel(level, LevelsOf(pack)) : 0; }

}  // namespace Scripts::Generator
