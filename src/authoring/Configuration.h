#pragma once
// Which level the generator writes: a pack id and a map number as the author
// typed them. Both become folder and file names, so Check() lets only plain
// ids and numbers through.
#include <string>

#include "base/Result.h"

namespace Scripts::Generator {

class IAssetConfig {
public:
    virtual ~IAssetConfig() = default;
    virtual std::string PackIndex() const = 0;
    virtual std::string MapIndex() const = 0;
};

class Configuration : public IAssetConfig {
public:
    std::string pack;
    std::string level;

    static constexpr std::size_t MaxPackLength = 16;
    static constexpr int MaxLevel = 999;

    std::string PackIndex() const override { return pack; }
    std::string MapIndex() const override { return level; }

    // A pack id is 1 to 16 letters, digits, '_' or '-', and does not begin with
    // "s_" (that names the solution folders); a level is a number from 1 to the
    // pack's level count for a pack of the game's, else from 1 to 999. Nothing
    // is cut: "1000" is refused, not read as 100.
    Status Check() const;
    // The levels a pack may hold: the catalog's count for the game's packs, else MaxLevel.
    static int LevelsOf(const std::string& pack);
    // The level as a number; 0 when it does not pass Check().
    int LevelNumber() const;
};

}  // namespace Scripts::Generator
