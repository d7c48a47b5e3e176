#pragma once
// The player-data objects of the main scene: the local database, the catalog
// and the cloud save with its legacy loader, in the order their creation
// callbacks need (the local database registers before the cloud save resolves it).
namespace app {

void AddPlayerData();

}  // namespace app
