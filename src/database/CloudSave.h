#pragma once
// The cloud save service: one surviving instance that registers itself, runs
// the legacy loader and migration in its creation callback, signs a player who
// signed in before back in at the end of the first frame, and asks for a
// cloud write after every container save.
#include <cstdint>
#include <span>

#include "database/DatabaseBridge.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "shared/ServiceLocator.h"

class AndroidServiceSave;
class UserData;
class iOSServiceSave;

class CloudSave : public engine::Component, public Scripts::Tools::Services::IService {
public:
    static CloudSave* Instance() { return s_instance.get(); }

    engine::Handle<UserData> userData;
    engine::Handle<iOSServiceSave> iOSService;
    engine::Handle<AndroidServiceSave> AndroidService;
    AndroidServiceSave* AndroidCloud() const;

    void Register() override;
    // False (and this object goes) when another instance lives.
    bool Singleton();
    // Signs in again a player who signed in on an earlier run.
    void Init();
    void WriteToCloud();
    // The side with more completed levels wins, a tie goes to the cloud; the
    // loser is overwritten whole.
    void AutoResolveProgress(std::span<const std::uint8_t> data);
    // Containers that started anew because their files were damaged take the
    // cloud copy's records, whoever wrote it and whatever the candies say;
    // false when the bytes are neither payload form.
    bool RecoverDamaged(std::span<const std::uint8_t> data);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartUp();

    Scripts::Database::DatabaseBridge _database;
    static inline engine::Handle<CloudSave> s_instance;
};
