#include "scenesupport/Shown.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/script/ShownPaths.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "shared/ServiceLocator.h"

namespace testsupport {

namespace {

Scripts::Database::LocalDatabase& Local() {
    return *Scripts::Tools::Services::ServiceLocator::Resolve<Scripts::Database::LocalDatabase>();
}

}  // namespace

std::optional<std::string> ShownText(const std::string& tail) {
    std::vector<const engine::Text*> found;
    for (const engine::Text* t : engine::FindObjectsOfType<engine::Text>())
        if (app::Visible(*t) && app::EndsWithPath(app::PathOf(t->gameObject()), tail)) found.push_back(t);
    if (found.empty()) return std::nullopt;
    if (found.size() > 1) {
        std::string names;
        for (const engine::Text* t : found) names += "\n  " + app::PathOf(t->gameObject());
        ADD_FAILURE() << "several texts shown end with " << tail << ":" << names;
        return std::nullopt;
    }
    return found.front()->text;
}

int Wallet(Bank::Currency currency) { return Local().UserDataContainer().GetCurrencyValue(currency); }

void SetWallet(Bank::Currency currency, int amount) { Local().UserDataContainer().SetCurrencyValue(currency, amount); }

}  // namespace testsupport
