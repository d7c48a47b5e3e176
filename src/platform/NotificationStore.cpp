#include "platform/NotificationStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "platform/Files.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Holds an exclusive lock on "<file>.lock" while it lives.
class FileLock {
public:
    explicit FileLock(const fs::path& file) {
        std::error_code ec;
        if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
        // The lock sits on a file of its own because the data file can be renamed away while the
        // lock is held. O_CLOEXEC keeps a program started meanwhile from inheriting the
        // descriptor, which would hold the lock beyond this object's life.
        _fd = ::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // A signal can interrupt the wait, and then it is taken up again.
        if (_fd >= 0)
            while (::flock(_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FileLock() {
        if (_fd >= 0) ::close(_fd);  // closing lets the lock go
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool ok() const { return _fd >= 0; }

private:
    int _fd = -1;
};

// Reverses ToString by comparing against its names, with case. A new importance has to be added to
// this list as well, or files that contain it will not decode.
std::optional<NotificationChannel::Importance> ImportanceOf(const std::string& name) {
    for (auto i : {NotificationChannel::Importance::Low, NotificationChannel::Importance::Default, NotificationChannel::Importance::High})
        if (name == ToString(i)) return i;
    return std::nullopt;
}

ordered_json EncodeEntry(const NotificationIntent& e) {
    ordered_json j;
    j["id"] = e.id;
    j["channel"] = e.channel;
    j["title"] = e.notification.title;
    j["body"] = e.notification.body;
    j["fireTime"] = NotificationStore::FormatTime(e.notification.fireTime);
    // Zero stands for no repeat, and DecodeEntry turns it back into an empty interval.
    j["repeatSeconds"] = e.notification.repeatInterval ? e.notification.repeatInterval->count() : 0;
    j["smallIcon"] = e.notification.smallIcon;
    j["largeIcon"] = e.notification.largeIcon;
    return j;
}

// Every field must be present and of the right kind, icons included, though texts may be empty.
// Fields it does not know are ignored, and so are lost at the next write.
std::optional<NotificationIntent> DecodeEntry(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto id = j.find("id");
    auto repeat = j.find("repeatSeconds");
    auto channel = text("channel"), title = text("title"), body = text("body"), fire = text("fireTime");
    auto small = text("smallIcon"), large = text("largeIcon");
    if (id == j.end() || !id->is_number_integer() || repeat == j.end() || !repeat->is_number_integer() || !channel || !title ||
        !body || !fire || !small || !large)
        return std::nullopt;
    auto when = NotificationStore::ParseTime(*fire);
    auto seconds = repeat->get<std::int64_t>();
    // The id is compared at 64 bits before it is narrowed to int: 3000000000 is refused because it
    // exceeds 2147483647.
    if (!when || seconds < 0 || id->get<std::int64_t>() < INT32_MIN || id->get<std::int64_t>() > INT32_MAX) return std::nullopt;
    NotificationIntent e;
    e.id = static_cast<int>(id->get<std::int64_t>());
    e.channel = *channel;
    e.notification = {*title, *body, *when, std::nullopt, *small, *large};
    if (seconds > 0) e.notification.repeatInterval = std::chrono::seconds(seconds);
    return e;
}

}  // namespace

// These names are part of the file format. Changing one makes existing files that use it fail to
// decode, and they are then set aside.
const char* ToString(NotificationChannel::Importance importance) {
    switch (importance) {
        case NotificationChannel::Importance::Low: return "Low";
        case NotificationChannel::Importance::Default: return "Default";
        case NotificationChannel::Importance::High: return "High";
    }
    return "?";
}

NotificationStore::NotificationStore(fs::path file) : _file(std::move(file)) {}

std::string NotificationStore::FormatTime(Clock::time_point time) {
    // Rounding down, not towards zero, keeps the milliseconds from going negative before 1970: a
    // quarter second before the epoch is -250 ms, the whole second is -1, and the remainder 750
    // gives 23:59:59.750. Anything finer than a millisecond is dropped, so a time may come back
    // slightly earlier than it was.
    auto ms = std::chrono::floor<std::chrono::milliseconds>(time);
    auto whole = std::chrono::floor<std::chrono::seconds>(ms);
    std::time_t t = Clock::to_time_t(whole);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[40];
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>((ms - whole).count()));
    return text;
}

std::optional<Clock::time_point> NotificationStore::ParseTime(const std::string& text) {
    std::tm utc{};
    int millis = 0, consumed = 0;
    // The layout is exactly 24 characters. sscanf reports seven numbers even when the closing Z is
    // absent, but then consumed stays 0, so that check is what demands the Z. A sign is accepted
    // by %3d, hence the test for negative milliseconds.
    if (text.size() != 24 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3dZ%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour, &utc.tm_min,
                    &utc.tm_sec, &millis, &consumed) != 7 ||
        consumed != 24 || millis < 0)
        return std::nullopt;
    // Keeps the numbers as they were read, since timegm normalizes utc in place.
    std::tm check = utc;
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    std::time_t t = timegm(&utc);
    // timegm rolls 31 February over into March; such a text is not a time.
    if (utc.tm_year != check.tm_year - 1900 || utc.tm_mon != check.tm_mon - 1 || utc.tm_mday != check.tm_mday ||
        utc.tm_hour != check.tm_hour || utc.tm_min != check.tm_min || utc.tm_sec != check.tm_sec)
        return std::nullopt;
    // Only what the clock can hold (its ticks cover some centuries around 1970).
    const auto limit = std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count() - 1;
    // The second held back in the limit leaves room for the milliseconds added below.
    if (t > limit || t < -limit) return std::nullopt;
    return Clock::from_time_t(t) + std::chrono::milliseconds(millis);
}

std::string NotificationStore::Encode(const Contents& contents) {
    ordered_json j;
    j["channels"] = ordered_json::array();
    for (const auto& c : contents.channels)
        j["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", ToString(c.importance)}});
    j["scheduled"] = ordered_json::array();
    for (const auto& e : contents.scheduled) j["scheduled"].push_back(EncodeEntry(e));
    j["shown"] = ordered_json::array();
    for (const auto& e : contents.shown) j["shown"].push_back(EncodeEntry(e));
    // Text that is not valid UTF-8 gets replacement characters here; with the default handler,
    // dump would throw.
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

Result<NotificationStore::Contents> NotificationStore::Decode(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value. All three lists
    // must then be there, even if empty.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Result<Contents>::Fail("not a JSON object");
    Contents c;
    auto list = [&](const char* key) -> const nlohmann::json* {
        auto it = j.find(key);
        return it != j.end() && it->is_array() ? &*it : nullptr;
    };
    const nlohmann::json* channels = list("channels");
    const nlohmann::json* scheduled = list("scheduled");
    const nlohmann::json* shown = list("shown");
    if (!channels || !scheduled || !shown) return Result<Contents>::Fail("\"channels\", \"scheduled\" or \"shown\" is missing");
    for (const auto& ch : *channels) {
        if (!ch.is_object() || !ch.contains("id") || !ch["id"].is_string() || !ch.contains("name") || !ch["name"].is_string() ||
            !ch.contains("description") || !ch["description"].is_string() || !ch.contains("importance") || !ch["importance"].is_string())
            return Result<Contents>::Fail("a channel is not id, name, description and importance");
        auto importance = ImportanceOf(ch["importance"].get<std::string>());
        if (!importance) return Result<Contents>::Fail("a channel has an unknown importance");
        c.channels.push_back({ch["id"].get<std::string>(), ch["name"].get<std::string>(), ch["description"].get<std::string>(), *importance});
    }
    for (auto [from, to] : {std::pair{scheduled, &c.scheduled}, std::pair{shown, &c.shown}}) {
        for (const auto& item : *from) {
            auto e = DecodeEntry(item);
            if (!e) return Result<Contents>::Fail("a notification lacks a field or has one of the wrong kind");
            to->push_back(*e);
        }
    }
    return c;
}

Result<NotificationStore::Contents> NotificationStore::ReadUnlocked() const {
    std::error_code ec;
    if (!fs::exists(_file, ec)) return Contents{};
    FileBytes bytes = ReadFile(_file, kMaxStoreBytes);
    if (!bytes) return Result<Contents>::Fail(bytes.error);
    auto decoded = Decode(std::string_view(reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size()));
    if (decoded) return decoded;
    fs::path aside = _file.string() + ".damaged";
    fs::rename(_file, aside, ec);
    engine::Debug::LogError("Notifications: " + _file.string() + " is damaged (" + decoded.Reason() + "); set aside as " + aside.string());
    return Contents{};
}

Result<NotificationStore::Contents> NotificationStore::Read() const {
    FileLock lock(_file);
    if (!lock.ok()) return Result<Contents>::Fail("cannot lock " + _file.string() + ".lock");
    return ReadUnlocked();
}

// The lock is held while `change` runs, so `change` must not call Read or Update for the same
// file: that would open the lock file a second time and wait for itself. When it returns false it
// should have left the contents alone, since they are returned as they stand without being
// written.
Result<NotificationStore::Contents> NotificationStore::Update(const std::function<bool(Contents&)>& change) const {
    FileLock lock(_file);
    if (!lock.ok()) return Result<Contents>::Fail("cannot lock " + _file.string() + ".lock");
    auto read = ReadUnlocked();
    if (!read) return read;
    Contents contents = std::move(read).Get();
    if (!change(contents)) return contents;
    FileStatus written = WriteFileAtomic(_file, Encode(contents));
    if (!written) return Result<Contents>::Fail(written.error);
    return contents;
}

std::vector<NotificationIntent> NotificationStore::TakeDue(Contents& contents, Clock::time_point now) {
    std::vector<NotificationIntent> due;
    for (auto it = contents.scheduled.begin(); it != contents.scheduled.end();) {
        if (it->notification.fireTime > now) {
            ++it;
            continue;
        }
        // Copied before the repeat is moved on, so the caller and `shown` see the moment that fell
        // due. A fireTime equal to `now` counts as due.
        due.push_back(*it);
        if (it->notification.repeatInterval && it->notification.repeatInterval->count() > 0) {
            // One showing for however many moments passed while nobody watched.
            auto step = *it->notification.repeatInterval;
            // For a fireTime of 100 s, a step of 60 s and `now` at 250 s, 150 / 60 gives 2, plus 1
            // is 3, and the next moment is 280 s. The added 1 puts it past `now` even when `now`
            // falls exactly on a repeat. The test for a positive interval above also keeps this
            // from dividing by zero.
            auto behind = (now - it->notification.fireTime) / step + 1;
            it->notification.fireTime += step * behind;
            ++it;
        } else {
            it = contents.scheduled.erase(it);
        }
    }
    // Entries due at the same moment keep their scheduled order. Sorting before the append leaves
    // the latest of this batch last, and the trim drops from the front: 18 shown plus 5 due is 23,
    // so the first 3 go. The returned list is not trimmed.
    std::stable_sort(due.begin(), due.end(),
                     [](const NotificationIntent& a, const NotificationIntent& b) { return a.notification.fireTime < b.notification.fireTime; });
    for (const auto& e : due) contents.shown.push_back(e);
    if (contents.shown.size() > ShownKept)
        contents.shown.erase(contents.shown.begin(), contents.shown.end() - static_cast<std::ptrdiff_t>(ShownKept));
    return due;
}

// Empty when nothing is scheduled. The result can lie in the past if TakeDue has not yet been run.
std::optional<Clock::time_point> NotificationStore::NextFireTime(const Contents& contents) {
    std::optional<Clock::time_point> next;
    for (const auto& e : contents.scheduled)
        if (!next || e.notification.fireTime < *next) next = e.notification.fireTime;
    return next;
}

}  // namespace platform
