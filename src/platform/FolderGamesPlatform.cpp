/*
 * Keeps each saved game as one file in a folder. A saved-game call checks its conditions, copies
 * what it needs into a work function and gives that to Submit, which runs it on the job runner and
 * posts the completion it returns to the main thread. Work functions touch no members; completions
 * may, guarded by the shared _alive flag. Authenticate has to succeed before the other requests
 * get past their checks, and reads and commits need metadata marked open, as a successful open
 * answers with.
 */
#include "platform/FolderGamesPlatform.h"

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Files.h"
#include "platform/SavedGameFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Wall-clock time, because the value is stored in a file and must still mean something in a later
// run, which a steady clock's reading would not.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

FolderGamesPlatform::FolderGamesPlatform(fs::path folder, std::string userId, std::unique_ptr<IJobRunner> jobs)
    : _folder(std::move(folder)), _userId(std::move(userId)), _jobs(std::move(jobs)) {}

// Completions hold their own reference to the _alive flag, which so outlives this object; once it
// is false, those still queued return without touching freed members.
FolderGamesPlatform::~FolderGamesPlatform() {
    // Queued writes still reach the folder; their answers have nobody to go to.
    _jobs.reset();
    *_alive = false;
}

fs::path FolderGamesPlatform::FolderFromEnvironment(const fs::path& dataFolder) {
    const char* value = std::getenv("QUENBY_CLOUD_DIR");
    // A variable set to empty text counts as unset, otherwise the folder would be the empty path.
    if (value && *value) return fs::path(value);
    return dataFolder / "cloud";
}

std::string FolderGamesPlatform::DefaultUserId() {
    const char* user = std::getenv("USER");
    return std::string("local:") + (user && *user ? user : "player");
}

// Keeps FileOf inside the folder: without slashes or a leading dot, a name can't climb out or
// reach a subfolder. "slot_1.v2" passes; "", ".hidden", "a/b" and a 101-character name fail.
bool FolderGamesPlatform::IsValidName(const std::string& filename) {
    if (filename.empty() || filename.size() > 100 || filename[0] == '.') return false;
    for (char c : filename) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

// Checks nothing itself, so the methods here test IsValidName first. "slot1" becomes
// "slot1.savedgame" in the folder.
fs::path FolderGamesPlatform::FileOf(const std::string& filename) const { return _folder / (filename + ".savedgame"); }

void FolderGamesPlatform::Initialize(const SavedGamesConfiguration& configuration) { _savedGames = configuration.enableSavedGames; }

void FolderGamesPlatform::Submit(std::function<std::function<void()>()> work) {
    // Looked up here, on the calling thread, so the job carries only a pointer; the engine must
    // outlive the jobs.
    engine::Scheduler* scheduler = &engine::Engine::Current().scheduler();
    std::shared_ptr<bool> alive = _alive;
    auto job = [work = std::move(work), scheduler, alive] {
        std::function<void()> completion = work();
        scheduler->PostToMainThread([completion = std::move(completion), alive] {
            if (*alive) completion();
        });
    };
    _jobs->Run(std::move(job));
}

void FolderGamesPlatform::Authenticate(AuthCallback callback) {
    fs::path folder = _folder;
    Submit([this, folder, callback = std::move(callback)]() -> std::function<void()> {
        std::error_code ec;
        fs::create_directories(folder, ec);
        // ec keeps the error of whichever call failed, so the message below can give the reason.
        const bool ok = !ec && fs::is_directory(folder, ec);
        std::string message = ok ? "saved games in " + folder.string()
                                 : "cannot use the saved-games folder " + folder.string() + ": " + (ec ? ec.message() : "not a folder");
        return [this, ok, message, callback] {
            _signedIn = ok;
            if (callback) callback(ok, message);
        };
    });
}

void FolderGamesPlatform::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource, ConflictResolutionStrategy,
                                                              OpenCallback callback) {
    // The first failing test decides: not signed in, then saved games disabled, then a bad name. A
    // refusal still goes through Submit, so the callback doesn't run inside this call. The source
    // and strategy are ignored.
    SavedGameStatus refused = !_signedIn ? SavedGameStatus::AuthenticationError
                              : !_savedGames ? SavedGameStatus::InternalError
                              : !IsValidName(filename) ? SavedGameStatus::BadInputError
                                                       : SavedGameStatus::Success;
    fs::path file = refused == SavedGameStatus::Success ? FileOf(filename) : fs::path();
    Submit([file, filename, refused, callback = std::move(callback)]() -> std::function<void()> {
        if (refused != SavedGameStatus::Success) return [callback, refused] { callback(refused, std::nullopt); };
        SavedGameMetadata meta;
        meta.filename = filename;
        meta.isOpen = true;
        std::error_code ec;
        // exists gives false both for a missing file and for a failed look; ec tells them apart. A
        // missing file is a new game: Success with an empty description and time 0, and no file is
        // made until a commit.
        if (fs::exists(file, ec)) {
            FileBytes bytes = ReadFile(file, kMaxDataFileBytes);
            std::optional<SavedGameFile> stored = bytes ? SavedGameFile::Decode(bytes.bytes) : std::nullopt;
            if (!stored) {
                std::string why = bytes ? file.string() + " is damaged" : bytes.error;
                return [callback, why] {
                    engine::Debug::LogError("Saved game: " + why);
                    callback(SavedGameStatus::InternalError, std::nullopt);
                };
            }
            meta.description = stored->description;
            meta.lastModifiedMs = stored->modifiedMs;
        } else if (ec) {
            return [callback] { callback(SavedGameStatus::InternalError, std::nullopt); };
        }
        return [callback, meta] { callback(SavedGameStatus::Success, meta); };
    });
}

void FolderGamesPlatform::ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) {
    const bool usable = _signedIn && game.isOpen && IsValidName(game.filename);
    fs::path file = usable ? FileOf(game.filename) : fs::path();
    Submit([file, usable, callback = std::move(callback)]() -> std::function<void()> {
        if (!usable) return [callback] { callback(SavedGameStatus::BadInputError, {}); };
        std::error_code ec;
        // A game opened but never committed has no file, so it reads as Success with no bytes,
        // matching the open.
        if (!fs::exists(file, ec)) {
            SavedGameStatus status = ec ? SavedGameStatus::InternalError : SavedGameStatus::Success;
            return [callback, status] { callback(status, {}); };
        }
        FileBytes bytes = ReadFile(file, kMaxDataFileBytes);
        std::optional<SavedGameFile> stored = bytes ? SavedGameFile::Decode(bytes.bytes) : std::nullopt;
        if (!stored) return [callback] { callback(SavedGameStatus::InternalError, {}); };
        return [callback, data = std::move(stored->data)] { callback(SavedGameStatus::Success, data); };
    });
}

void FolderGamesPlatform::CommitUpdate(const SavedGameMetadata& game, const std::string& description,
                                       const std::vector<std::uint8_t>& data, CommitCallback callback) {
    const bool usable = _signedIn && game.isOpen && IsValidName(game.filename);
    fs::path file = usable ? FileOf(game.filename) : fs::path();
    // The time is taken once, at the call, so the file and the metadata carry the same value. meta
    // copies it before stored is moved away, and has isOpen false, so it can't serve for another
    // read or commit.
    SavedGameFile stored{NowMs(), description, data};
    SavedGameMetadata meta{game.filename, description, false, stored.modifiedMs};
    Submit([file, usable, stored = std::move(stored), meta, callback = std::move(callback)]() -> std::function<void()> {
        if (!usable) return [callback] { if (callback) callback(SavedGameStatus::BadInputError, std::nullopt); };
        FileStatus written = WriteFileAtomic(file, stored.Encode());
        if (!written) {
            return [callback, error = written.error] {
                engine::Debug::LogError("Saved game: " + error);
                if (callback) callback(SavedGameStatus::InternalError, std::nullopt);
            };
        }
        return [callback, meta] { if (callback) callback(SavedGameStatus::Success, meta); };
    });
}

void FolderGamesPlatform::Delete(const SavedGameMetadata& game) {
    if (!_signedIn || !IsValidName(game.filename)) return;
    fs::path file = FileOf(game.filename);
    Submit([file]() -> std::function<void()> {
        std::error_code ec;
        fs::remove(file, ec);
        // Submit calls whatever comes back, and calling an empty std::function throws, so a
        // do-nothing completion is returned.
        return [] {};
    });
}

}  // namespace platform
