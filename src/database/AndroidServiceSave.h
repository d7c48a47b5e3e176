#pragma once
// The cloud save's work with the games platform: sign-in, the start-up read
// with its time-out and conflict rule, and the cloud write after every save.
//
// A start-up read ends once: read (and maybe applied), failed, or timed out
// after TIME_OUT_VALUE seconds. An answer that arrives after its read timed
// out is dropped, so a run whose read timed out makes no cloud writes and
// never applies a cloud copy behind the player's back.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "database/DatabaseBridge.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/IGamesPlatform.h"

class AndroidServiceSave : public engine::Component {
public:
    static constexpr const char* SAVED_GAME_NAME = "quenbySave";
    static constexpr float TIME_OUT_VALUE = 8.0f;

    AndroidServiceSave();
    ~AndroidServiceSave() override;

    bool isCloudGameRead = false;                   // the start-up read finished well in this run
    bool errorLoadingCloudDataOnGameStart = false;  // the start-up sign-in or read failed or timed out
    bool processingSave = false;                    // a cloud write is being opened
    engine::RoutineRef timeOutReadingDataRoutine;

    // The copy read at start differed from the local data and went to the conflict rule.
    bool NotAppliedProgressExists() const { return _notAppliedProgressExists; }
    bool TriedSynchronizeOnGameStart() const { return errorLoadingCloudDataOnGameStart || isCloudGameRead; }
    bool isSynchronized() const;

    // The games platform; this component owns it.
    void SetClient(std::unique_ptr<platform::IGamesPlatform> client);
    platform::IGamesPlatform* client() const { return _client.get(); }

    void Init(std::function<void()> callback);
    void CreateIdIfNull();
    static std::string GetDeviceID();
    void Login(std::function<void()> successCallback);
    void LoadData();
    // Dropped unless synchronised and no write is being opened.
    void SaveData();
    void DeleteData();
    void OpenSavedGame(platform::IGamesPlatform::OpenCallback onOpen);
    void ConfirmSuccessLoading();
    // Whether the cloud copy counts as the local data (only candies are
    // compared); nothing when the bytes are neither payload form.
    std::optional<bool> CompareToLocal(std::span<const std::uint8_t> data);

    // A new random GUID in its 36-character lower-case form.
    static std::string NewDeviceId();

private:
    void OnAuthenticated(int attempt, bool success, const std::string& message, const std::function<void()>& callback);
    void OnSavedGameOpenToRead(int attempt, platform::SavedGameStatus status, const std::optional<platform::SavedGameMetadata>& game);
    void OnSavedGameRead(int attempt, bool ownCopy, platform::SavedGameStatus status, const std::vector<std::uint8_t>& data);
    void OnSavedGameOpenToWrite(platform::SavedGameStatus status, const std::optional<platform::SavedGameMetadata>& game);
    // Whether an answer still belongs to the running read.
    bool IsCurrent(int attempt, const char* what) const;
    engine::Routine WaitDataReceived();
    engine::Routine OnTimeOutReadingData(int attempt);

    std::unique_ptr<platform::IGamesPlatform> _client;
    Scripts::Database::DatabaseBridge _database;
    bool _notAppliedProgressExists = false;
    int _attempt = 0;          // the read that runs now (each Login starts one)
    bool _attemptOpen = false;  // it still waits for its answers
};
