#include "scenesupport/MenuHarness.h"

#include <algorithm>

#include "database/LocalDatabase.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "shared/Bank.h"
#include "screens/Window.h"

namespace testsupport {

MenuHarness::MenuHarness(const std::string& seed)
    : MainScene(data.path(), {.returningPlayer = true, .seed = seed, .keepLog = true}) {
    engine.Step(1.0f / 60);
}

void MenuHarness::SetCakes(int amount) const { Local().UserDataContainer().SetCurrencyValue(Bank::Currency::Cake, amount); }

Window* MenuHarness::Register(UIWindow::WindowType type, const std::string& name) {
    UIWindow* windows = UIWindow::Instance();
    engine::GameObject* root = engine::GameObject::Create(name, &windows->transform());
    root->AddComponent<engine::RectTransform>()->Stretch();
    auto* window = root->AddComponent<Window>();
    // Switched off before it is listed, so a new window counts as closed until something opens it.
    root->SetActive(false);
    windows->windows.push_back({type, root});
    return window;
}

// Takes every entry of the type off the list, but does not destroy the window objects.
void MenuHarness::Unregister(UIWindow::WindowType type) {
    auto& list = UIWindow::Instance()->windows;
    list.erase(std::remove_if(list.begin(), list.end(), [type](const UIWindow::WindowEntity& w) { return w.type == type; }), list.end());
}

// Looks at the window's own switch only, so a hidden parent does not matter here; Shown also
// requires active parents.
bool MenuHarness::IsOpen(UIWindow::WindowType type) const {
    UIWindow* windows = UIWindow::Instance();
    for (const auto& w : windows->windows)
        if (w.type == type && w.entity && w.entity->activeSelf()) return true;
    return false;
}

bool MenuHarness::Shown(const std::string& path) {
    engine::GameObject* go = engine::FindObject(path);
    // A path that finds nothing counts as not shown rather than as a failure.
    return go && go->activeInHierarchy();
}

}  // namespace testsupport
