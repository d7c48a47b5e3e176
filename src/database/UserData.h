#pragma once
// The legacy-data loader: holds the legacy record (the built-in starting
// values unless an older save "/userdata.pso" says otherwise) and runs the
// one-time migration into the four containers. CloudSave calls Init from its
// creation callback.
#include <string>

#include "database/SOUserData.h"
#include "engine/Component.h"

class UserData : public engine::Component {
public:
    static constexpr const char* fileName = "userdata";  // not part of the path

    // The first loader that was initialised; null when none (or it was destroyed).
    static UserData* Instance() { return s_instance.get(); }
    // The instance's record; migrating with no loader initialised is a programming fault.
    static const SOUserData& InstanceData();

    SOUserData data = SOUserData::StartingValues();
    SOUserData& Data() { return data; }

    // Becomes the instance when there is none, then LoadData().
    void Init();
    // Reads "/userdata.pso" over the record when it exists, then migrates.
    // A file that cannot be read is logged and the migration waits for a
    // later start (it is not thrown: the start goes on with the files as they are).
    void LoadData();

    static std::string FilePath();

private:
    static inline engine::Handle<UserData> s_instance;
};
