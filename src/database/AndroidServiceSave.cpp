#include "database/AndroidServiceSave.h"

#include <random>

#include "database/AndroidAccountPreferences.h"
#include "database/CloudExtention.h"
#include "database/CloudSave.h"
#include "database/JsonText.h"
#include "database/LocalDatabase.h"
#include "database/LocalDatabaseCloudContainer.h"
#include "database/UserData.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/PlayerPrefs.h"
#include "shared/Variables.h"

using Scripts::Tools::CloudSave::AndroidAccountPreferences;
using platform::SavedGameStatus;

namespace {
const char* kDeviceId = "deviceID";
}

AndroidServiceSave::AndroidServiceSave() = default;
AndroidServiceSave::~AndroidServiceSave() = default;

void AndroidServiceSave::SetClient(std::unique_ptr<platform::IGamesPlatform> client) { _client = std::move(client); }

// Needs both a finished read and a live sign-in, so after a failed or timed-out read SaveData and
// DeleteData do nothing.
bool AndroidServiceSave::isSynchronized() const { return isCloudGameRead && _client && _client->IsAuthenticated(); }

std::string AndroidServiceSave::NewDeviceId() {
    std::random_device device;
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        // Each 32-bit draw fills four bytes, lowest byte first, so four draws give all sixteen.
        std::uint32_t r = device();
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    // Both masks keep the random low bits: byte 6 drawn as 0xAB becomes 0x4B, and byte 8 drawn as
    // 0xFF becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits: 32 digits
        // and 4 hyphens make 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

// The id is made once and then kept, because a changed id would make this device's own cloud copy
// look like another device's.
void AndroidServiceSave::CreateIdIfNull() {
    if (platform::PlayerPrefs::GetString(kDeviceId, "").empty()) platform::PlayerPrefs::SetString(kDeviceId, NewDeviceId());
}

std::string AndroidServiceSave::GetDeviceID() { return platform::PlayerPrefs::GetString(kDeviceId, ""); }

void AndroidServiceSave::Init(std::function<void()> callback) {
    if (_client) {
        _client->Initialize(platform::SavedGamesConfiguration{true});
        _client->SetDebugLogEnabled(false);
        _client->Activate();
    }
    // The id must exist before the sign-in starts: the read compares it with the saved game's
    // description.
    CreateIdIfNull();
    Login(std::move(callback));
    StartRoutine(WaitDataReceived());
}

void AndroidServiceSave::Login(std::function<void()> successCallback) {
    // Raising the number makes the answers of any earlier read fail IsCurrent.
    const int attempt = ++_attempt;
    _attemptOpen = true;
    if (!_client) {
        engine::Debug::LogError("No games platform to sign in with");
        errorLoadingCloudDataOnGameStart = true;
        _attemptOpen = false;
    } else if (!_client->IsAuthenticated()) {
        // The callback may outlive this component, so it holds a handle and checks it instead of
        // using a bare pointer.
        engine::Handle<AndroidServiceSave> self(this);
        _client->Authenticate([self, attempt, successCallback](bool success, const std::string& message) {
            if (self) self->OnAuthenticated(attempt, success, message, successCallback);
        });
    }
    // An earlier read's clock must not end this one.
    if (timeOutReadingDataRoutine) StopRoutine(timeOutReadingDataRoutine);
    timeOutReadingDataRoutine = StartRoutine(OnTimeOutReadingData(attempt));
}

// An answer counts only if it carries the newest attempt number and that attempt is still open.
// With _attempt at 2, an answer carrying 1 is dropped, and so is one carrying 2 after the time-out
// has closed the read. Dropping also writes a warning, so call this once per answer.
bool AndroidServiceSave::IsCurrent(int attempt, const char* what) const {
    if (attempt == _attempt && _attemptOpen) return true;
    engine::Debug::LogWarning(std::string("Cloud ") + what + " answered after its read had ended; dropped");
    return false;
}

void AndroidServiceSave::OnAuthenticated(int attempt, bool success, const std::string& message, const std::function<void()>& callback) {
    const std::string user = _client ? _client->UserId() : std::string();
    engine::Debug::Log(engine::Format("Authenticated {0} {1} {2}", user, success, message));
    // A sign-in that comes late still counts as one; only its read is not started.
    const bool current = IsCurrent(attempt, "sign-in");
    // The callback and the stored sign-in flag follow a success even when it is late; that flag is
    // what lets CloudSave start this service by itself on the next run.
    if (success) {
        if (current) LoadData();
        if (callback) callback();
        AndroidAccountPreferences::SetUserLogged(true);
    } else if (current) {
        errorLoadingCloudDataOnGameStart = true;
        _attemptOpen = false;
    }
}

void AndroidServiceSave::LoadData() {
    if (!_client || !_client->IsAuthenticated()) return;
    engine::Handle<AndroidServiceSave> self(this);
    // Captured by value, so a later Login cannot pass this read's answer off as its own.
    const int attempt = _attempt;
    OpenSavedGame([self, attempt](SavedGameStatus status, const std::optional<platform::SavedGameMetadata>& game) {
        if (self) self->OnSavedGameOpenToRead(attempt, status, game);
    });
}

// Without a saved-game client onOpen is never called. A read then ends by its time-out, and a
// write gets its processingSave flag cleared here, since its own callback will not do it.
void AndroidServiceSave::OpenSavedGame(platform::IGamesPlatform::OpenCallback onOpen) {
    if (!_client || !_client->HasSavedGameClient()) {
        processingSave = false;
        return;
    }
    _client->OpenWithAutomaticConflictResolution(SAVED_GAME_NAME, platform::DataSource::ReadNetworkOnly,
                                                 platform::ConflictResolutionStrategy::UseMostRecentlySaved, std::move(onOpen));
}

void AndroidServiceSave::OnSavedGameOpenToRead(int attempt, SavedGameStatus status,
                                               const std::optional<platform::SavedGameMetadata>& game) {
    if (!IsCurrent(attempt, "open")) return;
    if (status == SavedGameStatus::Success && game && _client) {
        engine::Debug::Log("open SavedGame cloud " + game->description);
        // A container started anew after damage is given back from the cloud
        // copy even when this device wrote it: it is the only good copy.
        const bool recover = Scripts::Database::LocalDatabase::PendingCloudRecovery() != 0;
        const bool own = game->description == GetDeviceID();
        // The bytes are fetched only from a described copy that another device wrote, or from any
        // described copy while a recovery is pending. A copy with this device's own id and no
        // pending recovery is confirmed without being read.
        if (!game->description.empty() && (!own || recover)) {
            engine::Handle<AndroidServiceSave> self(this);
            _client->ReadBinaryData(*game, [self, attempt, own](SavedGameStatus s, const std::vector<std::uint8_t>& data) {
                if (self) self->OnSavedGameRead(attempt, own, s, data);
            });
        } else {
            engine::Debug::Log("game description is null");
            ConfirmSuccessLoading();
        }
        return;
    }
    // A success that brings no metadata also lands here and fails the read, but without the log
    // line.
    if (status != SavedGameStatus::Success) engine::Debug::Log(std::string("SavedGame Error open game ") + platform::ToString(status));
    errorLoadingCloudDataOnGameStart = true;
    _attemptOpen = false;
}

void AndroidServiceSave::OnSavedGameRead(int attempt, bool ownCopy, SavedGameStatus status, const std::vector<std::uint8_t>& data) {
    if (!IsCurrent(attempt, "read")) return;
    if (status != SavedGameStatus::Success) {
        errorLoadingCloudDataOnGameStart = true;
        _attemptOpen = false;
        return;
    }
    // Recovery goes first, so that the comparison below already sees the restored local data.
    if (Scripts::Database::LocalDatabase::PendingCloudRecovery() != 0) {
        // Unreadable bytes leave the pending recovery set, so a later read can try again; the
        // time-out closes this one.
        if (!CloudSave::Instance()->RecoverDamaged(data)) {
            engine::Debug::LogError("The cloud copy cannot be read; the local data stays");
            return;
        }
        // This device's own copy is otherwise never weighed against the local data.
        if (ownCopy) {
            ConfirmSuccessLoading();
            return;
        }
    }
    std::optional<bool> same = CompareToLocal(data);
    if (!same) {
        // Neither form: the local data stays, and the time-out ends the read.
        engine::Debug::LogError("The cloud copy cannot be read; the local data stays");
        return;
    }
    if (!*same) {
        // Set before ConfirmSuccessLoading raises isCloudGameRead, because WaitDataReceived wakes
        // on that flag and then looks at this one.
        _notAppliedProgressExists = true;
        CloudSave::Instance()->AutoResolveProgress(data);
    }
    ConfirmSuccessLoading();
    engine::Debug::Log("SavedGame responceJson " + Scripts::Database::JsonText::FromUtf8(data));
}

void AndroidServiceSave::ConfirmSuccessLoading() {
    if (timeOutReadingDataRoutine) StopRoutine(timeOutReadingDataRoutine);
    // Read, and whatever it could give back is given: nothing waits for it any more.
    Scripts::Database::LocalDatabase::SetPendingCloudRecovery(0);
    isCloudGameRead = true;
    _attemptOpen = false;
    engine::Debug::Log("FileLoaded");
    events::Publish<events::AccesGranted>();
}

std::optional<bool> AndroidServiceSave::CompareToLocal(std::span<const std::uint8_t> data) {
    engine::Debug::Log("COMPARE START");
    // The legacy form is tried first, as in CloudSave, so both classes take the same bytes for the
    // same form. With no local UserData the copies count as different.
    if (std::optional<SOUserData> legacy = Extention::ToUserData(data)) {
        UserData* local = UserData::Instance();
        return local && legacy->CandieAmount() == local->data.CandieAmount();
    }
    engine::Debug::Log("Seems cant compare with soUserData; Will convert to localdatabase and compare");
    auto cloud = Extention::ToLocalDatabaseCloudContainer(data);
    if (!cloud) return std::nullopt;
    auto cloudUser = cloud->GetContainerSafe<Scripts::Database::Containers::UserDataContainer>();
    // A readable container without user data counts as different, not as unreadable, so it still
    // goes to the conflict rule.
    if (!cloudUser) return false;
    const auto candies = Bank::Currency::Candies;
    // With 50 candies on both sides the copies count as equal, and differing levels or skins do
    // not bring in the conflict rule.
    return cloudUser->GetCurrencyValue(candies) == _database.LocalDatabase()->UserDataContainer().GetCurrencyValue(candies);
}

void AndroidServiceSave::SaveData() {
    if (!isSynchronized() || processingSave) return;
    // Stays raised until the open is answered. Saves arriving meanwhile are dropped, yet their
    // data still goes out, because the container is built only after the open.
    processingSave = true;
    engine::Handle<AndroidServiceSave> self(this);
    OpenSavedGame([self](SavedGameStatus status, const std::optional<platform::SavedGameMetadata>& game) {
        if (self) self->OnSavedGameOpenToWrite(status, game);
    });
}

void AndroidServiceSave::OnSavedGameOpenToWrite(SavedGameStatus status, const std::optional<platform::SavedGameMetadata>& game) {
    if (status == SavedGameStatus::Success && game && _client) {
        // Taken now, so it holds every save made while the game was being opened.
        Scripts::Database::LocalDatabaseCloudContainer container = _database.LocalDatabase()->CloudContainer();
        engine::Debug::Log(engine::Format("[SAVE] {0}", container.Count()));
        // The device id goes in as the description, which OnSavedGameOpenToRead compares at the
        // next start.
        _client->CommitUpdate(*game, GetDeviceID(), Extention::ToByteArray(container),
                              [](SavedGameStatus, const std::optional<platform::SavedGameMetadata>&) {});
    }
    // Lowered on a failed open too, or one failure would block all later writes of the run.
    processingSave = false;
}

void AndroidServiceSave::DeleteData() {
    if (!isSynchronized()) return;
    engine::Handle<AndroidServiceSave> self(this);
    OpenSavedGame([self](SavedGameStatus status, const std::optional<platform::SavedGameMetadata>& game) {
        // The client is checked again because the answer comes later, when it may have been
        // replaced or removed.
        if (self && status == SavedGameStatus::Success && game && self->_client) self->_client->Delete(*game);
    });
}

engine::Routine AndroidServiceSave::WaitDataReceived() {
    co_await engine::Until([this] { return errorLoadingCloudDataOnGameStart || isCloudGameRead; });
    if (!_notAppliedProgressExists) events::Publish<events::AccesGranted>();
}

engine::Routine AndroidServiceSave::OnTimeOutReadingData(int attempt) {
    co_await engine::Wait(TIME_OUT_VALUE);
    errorLoadingCloudDataOnGameStart = true;
    if (attempt == _attempt) _attemptOpen = false;
    engine::Debug::Log("TIME OUT");
    events::Publish<events::AccesGranted>();
}
