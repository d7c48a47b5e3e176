#pragma once
// The storage step of the authoring tools: writes a level's map and solution
// map through a navigator, as the level the author named, and says what came
// of it. A map already there is replaced only after the author asked for it a
// second time (or wrote it in this session).
#include <memory>
#include <optional>
#include <string>

#include "authoring/Configuration.h"
#include "authoring/INavigator.h"

namespace Scripts::Generator {

struct SaveReport {
    enum class Kind { Saved, AskToReplace, Refused };
    Kind kind = Kind::Refused;
    std::string message;  // one sentence for the author
    std::string folder;   // the maps folder written to (or asked about)
    std::string play;     // after a save: the command that plays the level, or why the game cannot
    bool saved() const { return kind == Kind::Saved; }

    static SaveReport Refuse(std::string why) { return {Kind::Refused, std::move(why), {}, {}}; }
};

class LevelStore {
public:
    explicit LevelStore(std::unique_ptr<INavigator> navigator);

    // Writes the maps given as level config.level of pack config.pack; summary
    // ("4 moves") goes into the message.
    SaveReport Save(const Configuration& config, const std::optional<std::string>& levelMap,
                    const std::optional<std::string>& solutionMap, const std::string& summary);
    // The next save asks again before it replaces anything it asked about.
    void ForgetQuestion() { _asked.clear(); }

    INavigator& navigator() { return *_navigator; }

    // "Maps/{pack}" and "Maps/s_{pack}" are the folders; "map{n}" the file in both.
    static std::string LevelFolder(const std::string& pack) { return pack; }
    static std::string SolutionFolder(const std::string& pack) { return "s_" + pack; }
    static std::string FileName(int number) { return "map" + std::to_string(number); }

    // Forgets the slots written in this run (tests).
    static void ForgetWrittenSlots();

private:
    Status Write(const std::string& pack, const std::string& file, const std::optional<std::string>& levelMap,
                 const std::optional<std::string>& solutionMap);
    std::string PlayHint(const std::string& pack, int number) const;

    std::unique_ptr<INavigator> _navigator;
    std::string _asked;  // the slot the last save asked about
};

}  // namespace Scripts::Generator
