/*
 * Hands out the two databases. Each handle is filled from the service locator on first use, and
 * every catalog access first passes this bridge's local database to the catalog, whose progress
 * queries throw without one.
 */
#include "database/DatabaseBridge.h"

#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "shared/ServiceLocator.h"

namespace Scripts::Database {

using Tools::Services::ServiceLocator;

Database::LocalDatabase* DatabaseBridge::LocalDatabase() {
    if (!_localDatabase) _localDatabase = ServiceLocator::Resolve<Database::LocalDatabase>();
    return _localDatabase.get();
}

Database::GlobalDatabase* DatabaseBridge::GlobalDatabase() {
    if (!_globalDatabase) _globalDatabase = ServiceLocator::Resolve<Database::GlobalDatabase>();
    _globalDatabase->SetLocalDatabase(LocalDatabase());
    return _globalDatabase.get();
}

}  // namespace Scripts::Database
