#include "platform/web/WebNotifications.h"

#include <emscripten.h>

#include <chrono>

EM_JS(void, quenby_notify_at, (int id, double delayMs, const char* title, const char* body), {
    const timers = Module.quenbyNotifyTimers || (Module.quenbyNotifyTimers = new Map());
    const shown = Module.quenbyNotifyShown || (Module.quenbyNotifyShown = new Map());
    clearTimeout(timers.get(id));
    const t = UTF8ToString(title), b = UTF8ToString(body);
    timers.set(id, setTimeout(() => {
        timers.delete(id);
        if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return;
        try {
            const n = new Notification(t, { body: b, tag: 'quenby-' + id });
            n.onclick = () => { window.focus(); n.close(); };
            shown.set(id, n);
        } catch (e) {}
    }, Math.max(0, delayMs)));
});

EM_JS(void, quenby_notify_cancel, (int id, int scheduled, int displayed), {
    if (scheduled && Module.quenbyNotifyTimers) {
        clearTimeout(Module.quenbyNotifyTimers.get(id));
        Module.quenbyNotifyTimers.delete(id);
    }
    if (displayed && Module.quenbyNotifyShown && Module.quenbyNotifyShown.has(id)) {
        Module.quenbyNotifyShown.get(id).close();
        Module.quenbyNotifyShown.delete(id);
    }
});

namespace platform::web {

WebNotifications::~WebNotifications() {
    for (const auto& [id, intent] : _scheduled) quenby_notify_cancel(id, 1, 0);
}

void WebNotifications::SendNotification(const LocalNotification& notification, const std::string& channel, int id) {
    _scheduled[id] = NotificationIntent{id, channel, notification};
    double ms = std::chrono::duration<double, std::milli>(notification.fireTime - Clock::now()).count();
    quenby_notify_at(id, ms, notification.title.c_str(), notification.body.c_str());
}

void WebNotifications::CancelDisplayedNotification(int id) { quenby_notify_cancel(id, 0, 1); }

void WebNotifications::CancelScheduledNotification(int id) {
    _scheduled.erase(id);
    quenby_notify_cancel(id, 1, 0);
}

void WebNotifications::CancelAllNotifications() {
    for (const auto& [id, intent] : _scheduled) quenby_notify_cancel(id, 1, 1);
    _scheduled.clear();
}

std::optional<NotificationIntent> WebNotifications::GetLastNotificationIntent() {
    if (!_launch) return std::nullopt;
    NotificationIntent intent;
    intent.id = *_launch;
    return intent;
}

}  // namespace platform::web
