#include "app/PlayerDataScene.h"

#include <memory>

#include "database/AndroidServiceSave.h"
#include "database/CloudSave.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/UserData.h"
#include "database/iOSServiceSave.h"
#include "economy/FurnaceControl.h"
#include "engine/GameObject.h"
#include "frame/DontDestroy.h"
#include "platform/Application.h"
#include "platform/Device.h"

namespace app {

Scripts::Database::LocalDatabase* AddPlayerData() {
    using engine::GameObject;
    // They outlive the loading screen: the services registered under them stay good.
    GameObject* local = GameObject::Create("LocalDatabase");
    local->AddComponent<Scripts::Database::DontDestroy>();
    auto* database = local->AddComponent<Scripts::Database::LocalDatabase>();
    database->afterPreferencesLost = [](Scripts::Database::LocalDatabase& db) { FurnaceControl::RestoreBaking(db.UserDataContainer()); };
    GameObject* global = GameObject::Create("GlobalDatabase");
    global->AddComponent<Scripts::Database::DontDestroy>();
    global->AddComponent<Scripts::Database::GlobalDatabase>();

    GameObject* cloud = GameObject::Create("CloudSave");
    auto* cloudSave = cloud->AddComponent<CloudSave>();
    cloudSave->userData = cloud->AddComponent<UserData>();
    cloudSave->iOSService = cloud->AddComponent<iOSServiceSave>();
    auto* android = cloud->AddComponent<AndroidServiceSave>();
    android->SetClient(platform::device::MakeGamesPlatform(platform::Application::persistentDataPath()));
    cloudSave->AndroidService = android;
    return database;
}

}  // namespace app
