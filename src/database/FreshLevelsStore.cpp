#include "database/FreshLevelsStore.h"

#include "database/PlayerDataNotice.h"

namespace Scripts::Database {

namespace {
// The file as the player knows it (a text key).
const char* kPlainName = "data_freshLevels";
}  // namespace

FreshLevelsStore::FreshLevelsStore(std::filesystem::path path) : _path(std::move(path)) {}

void FreshLevelsStore::Load() {
    FreshLevelsFile::Loaded loaded = FreshLevelsFile::Load(_path, true);
    _found = loaded.state;
    _record = std::move(loaded.record);
    // Not read just now: it is kept as it is for a later start.
    CheckedFile::LeaveAlone(_path, _found == LoadState::NotReadNow);
    PlayerDataNotice::Sentences told;
    switch (_found) {
        case LoadState::Recovered: told.push_back({"data_recovered", kPlainName}); break;
        case LoadState::NotReadNow: told.push_back({"data_notReadNow", kPlainName}); break;
        case LoadState::Damaged: told.push_back({"data_startsOver", kPlainName}); break;
        case LoadState::Good:
        case LoadState::Missing: break;
    }
    if (!loaded.setAside.empty()) told.push_back({"data_kept", {}});
    if (!told.empty()) PlayerDataNotice::Tell(told);
}

platform::FileStatus FreshLevelsStore::Save() const { return FreshLevelsFile::Save(_path, _record); }

}  // namespace Scripts::Database
