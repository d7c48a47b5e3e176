#include "app/PlayerDataScene.h"

#include <memory>

#include "database/AndroidServiceSave.h"
#include "database/CloudSave.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/UserData.h"
#include "database/iOSServiceSave.h"
#include "engine/GameObject.h"
#include "platform/Application.h"
#include "platform/FolderGamesPlatform.h"

namespace app {

void AddPlayerData(engine::Scene&) {
    using engine::GameObject;
    GameObject::Create("LocalDatabase")->AddComponent<Scripts::Database::LocalDatabase>();
    GameObject::Create("GlobalDatabase")->AddComponent<Scripts::Database::GlobalDatabase>();

    GameObject* cloud = GameObject::Create("CloudSave");
    auto* cloudSave = cloud->AddComponent<CloudSave>();
    cloudSave->userData = cloud->AddComponent<UserData>();
    cloudSave->iOSService = cloud->AddComponent<iOSServiceSave>();
    auto* android = cloud->AddComponent<AndroidServiceSave>();
    android->SetClient(std::make_unique<platform::FolderGamesPlatform>(
        platform::FolderGamesPlatform::FolderFromEnvironment(platform::Application::persistentDataPath())));
    cloudSave->AndroidService = android;
}

}  // namespace app
