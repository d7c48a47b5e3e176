#include "authoring/LevelStore.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "database/GlobalDatabase.h"
#include "engine/Debug.h"
#include "engine/Format.h"

namespace Scripts::Generator {

namespace {

// Slots written in this run (by any tool scene): saving there again replaces without asking.
std::set<std::string>& WrittenSlots() {
    static std::set<std::string> slots;
    return slots;
}

}  // namespace

LevelStore::LevelStore(std::unique_ptr<INavigator> navigator) : _navigator(std::move(navigator)) {}

void LevelStore::ForgetWrittenSlots() { WrittenSlots().clear(); }

SaveReport LevelStore::Save(const Configuration& config, const std::optional<std::string>& levelMap,
                            const std::optional<std::string>& solutionMap, const std::string& summary) {
    // A refusal here leaves a pending question standing, so the next valid save of that slot still
    // counts as the answer.
    if (Status ok = config.Check(); !ok) return SaveReport::Refuse(ok.Reason());
    const std::string& pack = config.pack;
    const int number = config.LevelNumber();
    const std::string file = FileName(number);
    // The folder is part of the key, so the same level in two maps folders is two slots: folder
    // /tmp/maps, pack 3 and level 7 give "/tmp/maps|3|map7".
    const std::string slot = _navigator->Where() + "|" + pack + "|" + file;
    const std::string name = engine::Format("level {0} of pack {1}", number, pack);

    // Only the maps being saved now count: a solution already on disk raises no question when just
    // the level map is given.
    bool exists = (levelMap && _navigator->IsFileExistAt(file, LevelFolder(pack))) ||
                  (solutionMap && _navigator->IsFileExistAt(file, SolutionFolder(pack)));
    // Only one question is remembered. Asking about slot B forgets slot A, so going back to A asks
    // again.
    if (exists && !WrittenSlots().contains(slot) && _asked != slot) {
        _asked = slot;
        std::string what = _navigator->IsShippedFolder() ? "is one of the game's own levels" : "is saved already";
        return {SaveReport::Kind::AskToReplace,
                engine::Format("Level {0} of pack {1} {2}. Press Save again to replace it.", number, pack, what),
                _navigator->Where(), {}};
    }
    // Cleared before the write, so if the write fails the next save of an existing map asks again.
    _asked.clear();
    if (Status written = Write(pack, file, levelMap, solutionMap); !written) {
        engine::Debug::LogError("Not saved: " + written.Reason());
        return SaveReport::Refuse("Not saved: " + written.Reason());
    }
    // Entered only after a successful write; a failed one earns no right to replace without
    // asking.
    WrittenSlots().insert(slot);
    std::string message = "Saved " + name + (summary.empty() ? "." : ": " + summary + ".");
    // A level plays once it has its solution.
    return {SaveReport::Kind::Saved, message, _navigator->Where(), solutionMap ? PlayHint(pack, number) : std::string()};
}

Status LevelStore::Write(const std::string& pack, const std::string& file, const std::optional<std::string>& levelMap,
                         const std::optional<std::string>& solutionMap) {
    // The folders for both maps are made before either map is written, so a folder that cannot be
    // made leaves the old maps as they were.
    if (levelMap)
        if (Status made = _navigator->CreateFolder(LevelFolder(pack)); !made) return made;
    if (solutionMap)
        if (Status made = _navigator->CreateFolder(SolutionFolder(pack)); !made) return made;
    // At least one map must be given: without a level map the solution is read unchecked.
    if (!levelMap) return _navigator->CreateAsset(*solutionMap, SolutionFolder(pack), file);
    if (!solutionMap) return _navigator->CreateAsset(*levelMap, LevelFolder(pack), file);
    // The pair must match: when the level map cannot be written, the old solution goes back.
    std::optional<std::string> oldSolution = _navigator->ReadAsset(SolutionFolder(pack), file);
    // The solution goes first, so a failure here needs no undoing.
    if (Status s = _navigator->CreateAsset(*solutionMap, SolutionFolder(pack), file); !s) return s;
    if (Status l = _navigator->CreateAsset(*levelMap, LevelFolder(pack), file); !l) {
        // With no old solution to restore, the new one is removed, so it does not stay behind
        // without its level map.
        Status undone = oldSolution ? _navigator->CreateAsset(*oldSolution, SolutionFolder(pack), file)
                                    : _navigator->RemoveAsset(SolutionFolder(pack), file);
        if (!undone) engine::Debug::LogError("The solution map could not be put back: " + undone.Reason());
        // The level map's failure is what the caller hears, even if the undo failed too; that is
        // only logged.
        return l;
    }
    return Ok{};
}

namespace {
// As a shell takes it: plain when it is, else in single quotes.
std::string ShellWord(const std::string& word) {
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("_-./:,@%+=", c);
    });
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}  // namespace

std::string LevelStore::PlayHint(const std::string& pack, int number) const {
    const auto* record = Scripts::Database::GlobalDatabase::FindPackRecord(pack);
    if (!record || number > record->TotalLevels)
        return "To play it, save it in pack 1-15 or b1-b8.";
    if (_navigator->IsShippedFolder()) return engine::Format("Play it: quenby --level {0}:{1}", pack, number);
    return engine::Format("Play it: quenby --level {1}:{2} --set maps={0}", ShellWord(_navigator->Where()), pack, number);
}

}  // namespace Scripts::Generator
