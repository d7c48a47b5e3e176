#pragma once
// The desktop's notifications as a file: the channels, the notifications
// waiting for their moment, and the last ones shown. The game writes it; the
// watcher process (quenby-notifier) shows what falls due and writes it back.
// Both change it only while holding a lock on "<file>.lock".
//
//   {"channels":[{"id":"channel_id","name":...,"description":...,"importance":"High"}],
//    "scheduled":[{"id":2,"channel":"channel_id","title":...,"body":...,
//                  "fireTime":"2026-05-02T06:00:00.000Z","repeatSeconds":0,
//                  "smallIcon":"icon_small","largeIcon":"icon_large"}],
//    "shown":[ ...the same ]}
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ILocalNotifications.h"
#include "base/Result.h"

namespace platform {

class NotificationStore {
public:
    struct Contents {
        std::vector<NotificationChannel> channels;
        std::vector<NotificationIntent> scheduled;
        std::vector<NotificationIntent> shown;  // newest last, the last few only
        bool operator==(const Contents&) const = default;
    };
    static constexpr std::size_t ShownKept = 20;

    explicit NotificationStore(std::filesystem::path file);
    const std::filesystem::path& file() const { return _file; }

    // A missing file reads as empty. A damaged one is set aside as
    // "<file>.damaged" (logged) and reads as empty.
    Result<Contents> Read() const;
    // Reads, lets `change` edit, and writes back when it returns true, all
    // under the lock. Gives what the file holds afterwards.
    Result<Contents> Update(const std::function<bool(Contents&)>& change) const;

    static std::string Encode(const Contents& contents);
    static Result<Contents> Decode(std::string_view text);

    // Takes out what is due at `now`, soonest first; a repeating one stays,
    // moved on to its next moment after `now`. What was taken goes to `shown`.
    static std::vector<NotificationIntent> TakeDue(Contents& contents, Clock::time_point now);
    // The soonest moment of anything scheduled.
    static std::optional<Clock::time_point> NextFireTime(const Contents& contents);

    // "2026-05-02T06:00:00.250Z" and back (UTC, to the millisecond).
    static std::string FormatTime(Clock::time_point time);
    static std::optional<Clock::time_point> ParseTime(const std::string& text);

private:
    Result<Contents> ReadUnlocked() const;
    std::filesystem::path _file;
};

}  // namespace platform
