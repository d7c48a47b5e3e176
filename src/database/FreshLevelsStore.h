#pragma once
// The levels beyond the packs' file in the game's hands: read once (the file,
// or else its previous copy), the player told as for the containers when it
// was restored, could not be read just now, or starts over, and written back
// whole after each change (inside an open SaveCommit, with the commit).
#include <filesystem>

#include "database/FreshLevelsFile.h"

namespace Scripts::Database {

class FreshLevelsStore {
public:
    explicit FreshLevelsStore(std::filesystem::path path = FreshLevelsFile::Path());

    // Reads the file; a damaged one is set aside and its previous copy used.
    void Load();
    LoadState Found() const { return _found; }
    // False while the file could not be read just now: what it holds is not in
    // the game's hands this run, so nothing may be booked over it.
    bool Usable() const { return _found != LoadState::NotReadNow; }

    const FreshLevelsRecord& Record() const { return _record; }
    FreshLevelsRecord& Record() { return _record; }
    // Writes the record as it is now.
    platform::FileStatus Save() const;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    FreshLevelsRecord _record;
    LoadState _found = LoadState::Missing;
};

}  // namespace Scripts::Database
