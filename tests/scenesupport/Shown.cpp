#include "scenesupport/Shown.h"

#include <gtest/gtest.h>

#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "engine/Canvas.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "shared/ServiceLocator.h"

namespace testsupport {

namespace {

bool EndsWithPath(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

// As the scripted player judges it: enabled, active, not fully transparent itself or through its groups.
bool Visible(const engine::Graphic& g) {
    if (!g.isActiveAndEnabled() || g.color.a <= 0.01f) return false;
    for (const engine::Transform* t = &g.transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>(); group && group->alpha <= 0.01f) return false;
    return true;
}

Scripts::Database::LocalDatabase& Local() {
    return *Scripts::Tools::Services::ServiceLocator::Resolve<Scripts::Database::LocalDatabase>();
}

}  // namespace

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* p = go->transform().parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

std::optional<std::string> ShownText(const std::string& tail) {
    std::vector<const engine::Text*> found;
    for (const engine::Text* t : engine::FindObjectsOfType<engine::Text>())
        if (Visible(*t) && EndsWithPath(PathOf(t->gameObject()), tail)) found.push_back(t);
    if (found.empty()) return std::nullopt;
    if (found.size() > 1) {
        std::string names;
        for (const engine::Text* t : found) names += "\n  " + PathOf(t->gameObject());
        ADD_FAILURE() << "several texts shown end with " << tail << ":" << names;
        return std::nullopt;
    }
    return found.front()->text;
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> out;
    for (const engine::Text* t : engine::FindObjectsOfType<engine::Text>())
        if (Visible(*t)) out.push_back(PathOf(t->gameObject()) + ": " + t->text);
    return out;
}

int Wallet(Bank::Currency currency) { return Local().UserDataContainer().GetCurrencyValue(currency); }

void SetWallet(Bank::Currency currency, int amount) { Local().UserDataContainer().SetCurrencyValue(currency, amount); }

}  // namespace testsupport
