#pragma once
// The player-data objects of the main scene: the local database, the catalog
// and the cloud save with its legacy loader, in the order their creation
// callbacks need (the local database registers before the cloud save resolves it).
namespace Scripts::Database {
class LocalDatabase;
}

namespace app {

// Gives the local database (awake once the scene is built).
Scripts::Database::LocalDatabase* AddPlayerData();

}  // namespace app
