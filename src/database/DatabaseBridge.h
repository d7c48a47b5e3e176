#pragma once
// How windows and game objects reach the player data and the catalog: both
// looked up once, on first use, and handed the catalog the local database.
#include "engine/Object.h"

namespace Scripts::Database {

class GlobalDatabase;
class LocalDatabase;

class DatabaseBridge {
public:
    // Resolved on first read and kept (looked up again only if the kept one's scene is gone).
    Database::LocalDatabase* LocalDatabase();
    // The catalog, with its LocalDatabase set to this bridge's on every read.
    Database::GlobalDatabase* GlobalDatabase();

private:
    engine::Handle<Database::GlobalDatabase> _globalDatabase;
    engine::Handle<Database::LocalDatabase> _localDatabase;
};

}  // namespace Scripts::Database
