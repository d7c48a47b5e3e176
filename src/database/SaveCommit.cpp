#include "database/SaveCommit.h"

#include <cstring>
#include <exception>
#include <optional>

#include "engine/Debug.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"

namespace Scripts::Database {

namespace fs = std::filesystem;
using platform::PreferenceWrites;

namespace {

struct Staged {
    fs::path path;
    std::vector<std::uint8_t> bytes;
    CheckedFile::Check check;
};

struct State {
    int depth = 0;
    std::string what;
    std::vector<Staged> staged;  // one per file, in the order first staged
    PreferenceWrites prefs;
    std::vector<Staged> unsaved;  // what failed commits could not write
    std::function<void(const SaveCommit::Failure&)> listener;
    std::string lastError;
};

State& S() {
    static State state;
    return state;
}

void Put(std::vector<Staged>& into, Staged item) {
    for (Staged& s : into) {
        if (s.path == item.path) {
            s = std::move(item);
            return;
        }
    }
    into.push_back(std::move(item));
}

// The journal: "QUENBYJ1", the entries, and a CRC-32 of all before it.
constexpr char kMagic[8] = {'Q', 'U', 'E', 'N', 'B', 'Y', 'J', '1'};
enum Kind : std::uint8_t { File = 'F', Int = 'I', Float = 'R', Text = 'S', Removed = 'D' };

class JournalWriter {
public:
    JournalWriter() { bytes.insert(bytes.end(), kMagic, kMagic + sizeof kMagic); }
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        U32(static_cast<std::uint32_t>(v));
        U32(static_cast<std::uint32_t>(v >> 32));
    }
    void Bytes(std::span<const std::uint8_t> b) {
        U64(b.size());
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    void Text(const std::string& t) { Bytes({reinterpret_cast<const std::uint8_t*>(t.data()), t.size()}); }
    std::vector<std::uint8_t> Finish() {
        U32(platform::Crc32(bytes));
        return std::move(bytes);
    }
    std::vector<std::uint8_t> bytes;
};

class JournalReader {
public:
    explicit JournalReader(std::span<const std::uint8_t> b) : _b(b) {}
    bool ok = true;
    bool AtEnd() const { return _at == _b.size(); }
    std::uint8_t U8() { return Need(1) ? _b[_at++] : 0; }
    std::uint32_t U32() {
        if (!Need(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(_b[_at++]) << (8 * i);
        return v;
    }
    std::uint64_t U64() {
        const std::uint64_t low = U32();
        return low | (static_cast<std::uint64_t>(U32()) << 32);
    }
    std::vector<std::uint8_t> Bytes() {
        const std::uint64_t n = U64();
        if (!Need(n)) return {};
        std::vector<std::uint8_t> out(_b.begin() + static_cast<std::ptrdiff_t>(_at), _b.begin() + static_cast<std::ptrdiff_t>(_at + n));
        _at += n;
        return out;
    }
    std::string Text() {
        std::vector<std::uint8_t> b = Bytes();
        return {b.begin(), b.end()};
    }

private:
    bool Need(std::uint64_t n) {
        if (!ok || n > _b.size() - _at) ok = false;
        return ok;
    }
    std::span<const std::uint8_t> _b;
    std::size_t _at = 0;
};

struct FileEntry {
    fs::path path;
    bool hadBefore = false;
    // What was there could not be read as the commit began (a passing error):
    // whatever is there at the next start is what the commit meant to replace.
    bool beforeUnknown = false;
    std::uint64_t beforeSize = 0;
    std::uint32_t beforeCrc = 0;
    std::vector<std::uint8_t> after;
};

struct Journal {
    std::vector<FileEntry> files;
    PreferenceWrites prefs;
};

// Paths inside the data folder are kept relative to it, so a folder moved
// elsewhere still finds its own files.
std::string Stored(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    if (!relative.empty() && *relative.begin() != "..") return relative.string();
    return path.string();
}

fs::path Resolved(const std::string& stored, const fs::path& folder) {
    const fs::path p(stored);
    return p.is_absolute() ? p : folder / p;
}

std::vector<std::uint8_t> Encode(const Journal& j, const fs::path& folder) {
    JournalWriter w;
    w.U32(static_cast<std::uint32_t>(j.files.size() + j.prefs.values().size()));
    for (const FileEntry& f : j.files) {
        w.U8(Kind::File);
        w.Text(Stored(f.path, folder));
        w.U8(f.beforeUnknown ? 2 : f.hadBefore ? 1 : 0);
        w.U64(f.beforeSize);
        w.U32(f.beforeCrc);
        w.Bytes(f.after);
    }
    for (const auto& [key, value] : j.prefs.values()) {
        if (const int* i = std::get_if<int>(&value)) {
            w.U8(Kind::Int);
            w.Text(key);
            w.U32(static_cast<std::uint32_t>(*i));
        } else if (const float* f = std::get_if<float>(&value)) {
            w.U8(Kind::Float);
            w.Text(key);
            std::uint32_t bits = 0;
            std::memcpy(&bits, f, sizeof bits);
            w.U32(bits);
        } else if (const std::string* t = std::get_if<std::string>(&value)) {
            w.U8(Kind::Text);
            w.Text(key);
            w.Text(*t);
        } else {
            w.U8(Kind::Removed);
            w.Text(key);
        }
    }
    return w.Finish();
}

std::optional<Journal> Decode(std::span<const std::uint8_t> bytes, const fs::path& folder) {
    if (bytes.size() < sizeof kMagic + 8 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    const std::span<const std::uint8_t> body = bytes.first(bytes.size() - 4);
    JournalReader crc(bytes.last(4));
    if (platform::Crc32(body) != crc.U32()) return std::nullopt;
    JournalReader r(body.subspan(sizeof kMagic));
    Journal j;
    const std::uint32_t count = r.U32();
    for (std::uint32_t n = 0; n < count && r.ok; ++n) {
        const std::uint8_t kind = r.U8();
        if (kind == Kind::File) {
            FileEntry f;
            f.path = Resolved(r.Text(), folder);
            const std::uint8_t before = r.U8();
            f.hadBefore = before != 0;
            f.beforeUnknown = before == 2;
            f.beforeSize = r.U64();
            f.beforeCrc = r.U32();
            f.after = r.Bytes();
            j.files.push_back(std::move(f));
            continue;
        }
        const std::string key = r.Text();
        switch (kind) {
            case Kind::Int: j.prefs.Set(key, static_cast<int>(r.U32())); break;
            case Kind::Float: {
                const std::uint32_t bits = r.U32();
                float f = 0;
                std::memcpy(&f, &bits, sizeof f);
                j.prefs.Set(key, f);
                break;
            }
            case Kind::Text: j.prefs.Set(key, r.Text()); break;
            case Kind::Removed: j.prefs.Set(key, PreferenceWrites::Removed{}); break;
            default: return std::nullopt;
        }
    }
    if (!r.ok || !r.AtEnd()) return std::nullopt;
    return j;
}

// What is at a path now, as the journal compares it.
struct Now {
    bool present = false;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    bool readable = true;
};

Now Current(const fs::path& path) {
    platform::FileBytes file = platform::ReadFile(path, platform::kMaxDataFileBytes);
    if (file) return {true, file.bytes.size(), platform::Crc32(file.bytes), true};
    if (file.fault == platform::FileBytes::Fault::Missing) return {};
    // Something unreadable or no file: a state no commit leaves.
    return {true, 0, 0, false};
}

void RemoveJournal(const fs::path& journal) {
    if (platform::FileDevice::Current().Remove(journal) == 0) platform::SyncFolder(journal.parent_path());
}

fs::path DataFolder() { return platform::Application::persistentDataPath(); }

}  // namespace

SaveCommit::SaveCommit(std::string what) {
    State& s = S();
    if (s.depth++ == 0) {
        s.what = std::move(what);
        s.staged.clear();
        s.prefs.clear();
        platform::PlayerPrefs::Hold(&s.prefs);
    }
}

SaveCommit::~SaveCommit() {
    State& s = S();
    if (--s.depth > 0) return;
    platform::PlayerPrefs::Hold(nullptr);
    // A fault that leaves the scope half way through the change writes none of it.
    if (std::uncaught_exceptions() > 0) {
        s.staged.clear();
        s.prefs.clear();
        return;
    }
    Write(s.what);
}

bool SaveCommit::IsOpen() { return S().depth > 0; }

void SaveCommit::Stage(const fs::path& path, std::vector<std::uint8_t> bytes, CheckedFile::Check check) {
    Put(S().staged, {path, std::move(bytes), std::move(check)});
}

void SaveCommit::OnFailure(std::function<void(const Failure&)> listener) { S().listener = std::move(listener); }

std::vector<fs::path> SaveCommit::UnsavedFiles() {
    std::vector<fs::path> paths;
    for (const Staged& s : S().unsaved) paths.push_back(s.path);
    return paths;
}

std::string SaveCommit::LastError() { return S().lastError; }

bool SaveCommit::HasUnsaved() { return !S().unsaved.empty() || platform::PlayerPrefs::HasUnsaved(); }

bool SaveCommit::WriteUnsaved() {
    if (!HasUnsaved()) return true;
    { SaveCommit retry("what was not saved yet"); }
    return !HasUnsaved();
}

void SaveCommit::Reset() {
    State& s = S();
    s.staged.clear();
    s.unsaved.clear();
    s.prefs.clear();
    s.lastError.clear();
}

fs::path SaveCommit::JournalPath(const fs::path& dataFolder) { return dataFolder / "commit.journal"; }

void SaveCommit::Write(const std::string& what) {
    State& s = S();
    std::vector<Staged> files = std::move(s.unsaved);
    s.unsaved.clear();
    for (Staged& item : s.staged) Put(files, std::move(item));
    s.staged.clear();
    PreferenceWrites prefs = std::move(s.prefs);
    s.prefs.clear();
    const bool withPrefs = platform::PlayerPrefs::IsInstalled() && (!prefs.empty() || platform::PlayerPrefs::HasUnsaved());
    if (files.empty() && !withPrefs) return;

    Failure failure{what, {}, {}, false};
    auto fail = [&](const std::string& why) {
        if (failure.why.empty()) failure.why = why;
        engine::Debug::LogError("Not saved (" + what + "): " + why);
    };
    const fs::path folder = DataFolder();
    const fs::path journal = JournalPath(folder);
    const bool journaled = files.size() + (withPrefs ? 1 : 0) > 1;
    bool begun = true;
    if (journaled) {
        Journal j;
        for (const Staged& f : files) {
            const Now now = Current(f.path);
            j.files.push_back({f.path, now.present, !now.readable, now.size, now.crc, f.bytes});
        }
        if (withPrefs) {
            j.prefs = prefs;
            j.prefs.TakeOlder(platform::PlayerPrefs::Unsaved());
        }
        platform::FileStatus written = platform::WriteFileAtomic(journal, Encode(j, folder));
        if (!written) {
            fail(written.error);
            begun = false;
        }
    }
    if (begun) {
        for (Staged& f : files) {
            platform::FileStatus written = CheckedFile::WriteNow(f.path, f.bytes, f.check);
            if (!written) {
                fail(written.error);
                s.unsaved.push_back(std::move(f));
            } else if (!written.warning.empty()) {
                engine::Debug::LogWarning("Saved " + f.path.string() + ", but " + written.warning);
            }
        }
        // The values go in only with all of the files: a mark such as "the
        // migration is done" must never stand over files that are not.
        if (withPrefs && !s.unsaved.empty()) platform::PlayerPrefs::Defer(prefs);
        else if (withPrefs && !platform::PlayerPrefs::Apply(prefs)) fail("the preferences cannot be stored");
        // What did not go in place is held in memory and goes with the next
        // commit; until then the journal keeps it for the next start too.
        if (journaled && failure.why.empty()) RemoveJournal(journal);
    } else {
        s.unsaved = std::move(files);
        if (withPrefs) platform::PlayerPrefs::Defer(prefs);
    }
    if (failure.why.empty()) return;
    s.lastError = failure.why;
    failure.files = UnsavedFiles();
    failure.preferences = platform::PlayerPrefs::IsInstalled() && platform::PlayerPrefs::HasUnsaved();
    if (s.listener) s.listener(failure);
}

SaveCommit::Recovery SaveCommit::Recover(const fs::path& dataFolder) {
    const fs::path journal = JournalPath(dataFolder);
    platform::FileBytes bytes = platform::ReadFile(journal, std::size_t{256} << 20);
    if (bytes.fault == platform::FileBytes::Fault::Missing) return Recovery::None;
    std::optional<Journal> j = bytes ? Decode(bytes.bytes, dataFolder) : std::nullopt;
    if (!j) {
        // Cut short while it was written: nothing of its change was begun.
        engine::Debug::LogWarning("A change that was cut short before it was saved is dropped (" + journal.string() + ")");
        RemoveJournal(journal);
        return Recovery::Dropped;
    }
    std::vector<const FileEntry*> pending;
    for (const FileEntry& f : j->files) {
        const Now now = Current(f.path);
        const bool after = now.present && now.readable && now.size == f.after.size() && now.crc == platform::Crc32(f.after);
        const bool before = f.beforeUnknown || (now.readable && now.present == f.hadBefore &&
                                                 (!now.present || (now.size == f.beforeSize && now.crc == f.beforeCrc)));
        if (after) continue;
        if (!before) {
            engine::Debug::LogWarning("A saved change is not applied again: " + f.path.string() + " changed since");
            RemoveJournal(journal);
            return Recovery::Dropped;
        }
        pending.push_back(&f);
    }
    bool all = true;
    for (const FileEntry* f : pending) {
        platform::FileStatus written = CheckedFile::WriteNow(f->path, f->after, nullptr);
        if (!written) {
            engine::Debug::LogError("Cannot finish a saved change: " + written.error);
            all = false;
        }
    }
    if (all && !j->prefs.empty() && platform::PlayerPrefs::IsInstalled() && !platform::PlayerPrefs::Apply(j->prefs)) all = false;
    // Left for the next start while any part of it is not in place.
    if (!all) return Recovery::Applied;
    engine::Debug::Log("A change cut short by the end of the last run was finished");
    RemoveJournal(journal);
    return Recovery::Applied;
}

}  // namespace Scripts::Database
