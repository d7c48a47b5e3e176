#include "FakeNotificationServer.h"

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <thread>

#include "support/ChildProcess.h"

namespace notifytest {

namespace {

// GDBus checks incoming calls against this description before it passes them on, so the handler
// can unpack arguments without testing their types. A method has to be declared here as well as
// handled in Call.
const char* kInterface = R"(
<node>
  <interface name='org.freedesktop.Notifications'>
    <method name='Notify'>
      <arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>
      <arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>
      <arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/>
    </method>
    <method name='GetCapabilities'><arg type='as' direction='out'/></method>
    <method name='GetServerInformation'>
      <arg type='s' direction='out'/><arg type='s' direction='out'/><arg type='s' direction='out'/><arg type='s' direction='out'/>
    </method>
    <method name='CloseNotification'><arg type='u' direction='in'/></method>
    <signal name='NotificationClosed'><arg type='u'/><arg type='u'/></signal>
    <signal name='ActionInvoked'><arg type='u'/><arg type='s'/></signal>
  </interface>
</node>)";

}  // namespace

// Shared by the test's thread and the service thread. The mutex guards shown and ready, and
// changed is notified after either is altered.
struct FakeNotificationServer::State {
    std::unique_ptr<testsupport::ChildProcess> bus;
    std::string address;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Shown> shown;
    bool ready = false;
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    std::thread thread;

    // Runs on the service thread, with the State given at registration as user. Each branch has to
    // answer the invocation exactly once, since the answer also gives up the invocation.
    static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* parameters,
                     GDBusMethodInvocation* invocation, gpointer user) {
        auto* self = static_cast<State*>(user);
        std::string name = method;
        if (name == "Notify") {
            const gchar *app = nullptr, *icon = nullptr, *title = nullptr, *body = nullptr;
            guint32 replaces = 0;
            gint32 timeout = 0;
            GVariant* actions = nullptr;
            GVariant* hints = nullptr;
            // "&s" lends pointers into parameters, which are copied into the record below, while
            // "@" hands over new references that must be released.
            g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &title, &body, &actions, &hints, &timeout);
            // Urgency stays 255 and sound stays empty when the client sends no such hint, because
            // a failed lookup leaves them alone.
            Shown s{app, title, body, "", 255, {}, 0, false};
            GVariantIter iter;
            g_variant_iter_init(&iter, actions);
            const gchar* action = nullptr;
            while (g_variant_iter_next(&iter, "&s", &action)) s.actions.push_back(action);
            const gchar* sound = nullptr;
            if (g_variant_lookup(hints, "sound-name", "&s", &sound)) s.sound = sound;
            guchar urgency = 0;
            if (g_variant_lookup(hints, "urgency", "y", &urgency)) s.urgency = urgency;
            g_variant_unref(actions);
            g_variant_unref(hints);
            guint32 id = 0;
            {
                std::lock_guard lock(self->mutex);
                // Ids are the position in the list plus one, and entries are never removed, so
                // shown[id - 1] finds an entry again.
                id = static_cast<guint32>(self->shown.size() + 1);
                s.id = id;
                self->shown.push_back(s);
            }
            self->changed.notify_all();
            // Answered after the entry is stored, so a client that has its id can count on the
            // entry being there.
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        } else if (name == "GetCapabilities") {
            // The list ends at the first null. Without actions the third place is already null,
            // which leaves "body" and "sound".
            const gchar* caps[] = {"body", "sound", self->withActions ? "actions" : nullptr, nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
        } else if (name == "CloseNotification") {
            guint32 id = 0;
            g_variant_get(parameters, "(u)", &id);
            {
                std::lock_guard lock(self->mutex);
                // The range is tested before 1 is taken away; id 0 would otherwise wrap round to a
                // huge index.
                if (id >= 1 && id <= self->shown.size()) self->shown[id - 1].closed = true;
            }
            self->changed.notify_all();
            g_dbus_method_invocation_return_value(invocation, nullptr);
            // 3: closed by a call to CloseNotification.
            self->Emit("NotificationClosed", g_variant_new("(uu)", id, 3u));
        } else if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "fake", "quenby tests", "1", "1.2"));
        } else {
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    // Set before the thread starts and only read afterwards, so it needs no lock.
    bool withActions = false;
    GDBusConnection* connection = nullptr;

    // Sent with no destination, so every listener on the bus can receive it. A floating variant
    // passed as parameters is consumed, and callers must not release it.
    void Emit(const char* signal, GVariant* parameters) {
        g_dbus_connection_emit_signal(connection, nullptr, "/org/freedesktop/Notifications", "org.freedesktop.Notifications", signal,
                                      parameters, nullptr);
    }

    void Run() {
        // GDBus delivers calls to the context that is the thread's default at registration, so
        // this has to come before the object is registered. Otherwise the calls would wait in a
        // context that this loop does not run.
        g_main_context_push_thread_default(context);
        GError* error = nullptr;
        connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        GDBusNodeInfo* info = connection ? g_dbus_node_info_new_for_xml(kInterface, &error) : nullptr;
        bool ok = false;
        if (info) {
            static const GDBusInterfaceVTable vtable = {&State::Call, nullptr, nullptr, {}};
            // The object is in place before the name is requested, so a client that finds the name
            // also finds something to answer it.
            ok = g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", info->interfaces[0], &vtable, this,
                                                   nullptr, &error) > 0;
            GVariant* reply = ok ? g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                               "org.freedesktop.DBus", "RequestName",
                                                               g_variant_new("(su)", "org.freedesktop.Notifications", 4u), nullptr,
                                                               G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error)
                                 : nullptr;
            ok = reply != nullptr;
            if (reply) g_variant_unref(reply);
        }
        if (error) g_error_free(error);
        {
            // Reached on success and on failure alike, so the constructor's wait ends either way.
            // A cleared address is how failure is reported.
            std::lock_guard lock(mutex);
            ready = true;
            if (!ok) address.clear();
        }
        changed.notify_all();
        if (ok) g_main_loop_run(loop);
        if (info) g_dbus_node_info_unref(info);
        if (connection) {
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
            connection = nullptr;
        }
        g_main_context_pop_thread_default(context);
    }
};

FakeNotificationServer::FakeNotificationServer(bool withActions) : _state(std::make_unique<State>()) {
    State& s = *_state;
    s.withActions = withActions;
    s.bus = std::make_unique<testsupport::ChildProcess>(
        std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"});
    auto line = s.bus->ReadLine(10);
    // Leaves the address empty with no context, loop or thread, which is why the destructor tests
    // for each of them.
    if (!line || line->empty()) return;
    s.address = *line;
    s.context = g_main_context_new();
    s.loop = g_main_loop_new(s.context, FALSE);
    s.thread = std::thread([&s] { s.Run(); });
    std::unique_lock lock(s.mutex);
    // Testing ready also covers a thread that finished its setup before this wait began.
    s.changed.wait(lock, [&s] { return s.ready; });
}

FakeNotificationServer::~FakeNotificationServer() {
    State& s = *_state;
    if (s.thread.joinable()) {
        // The quit is queued in the loop's own context. If the loop is not running yet, the
        // request is still there when it starts, where a direct quit could come too early and be
        // lost.
        g_main_context_invoke(
            s.context,
            [](gpointer loop) -> gboolean {
                g_main_loop_quit(static_cast<GMainLoop*>(loop));
                return G_SOURCE_REMOVE;
            },
            s.loop);
        // The thread uses the loop and context until it returns, so they are released only after
        // the join. The bus goes later still, with the State, so the connection closes while the
        // daemon is alive.
        s.thread.join();
    }
    if (s.loop) g_main_loop_unref(s.loop);
    if (s.context) g_main_context_unref(s.context);
}

// Needs no lock: the service thread last touches the address in the block that sets ready, and the
// constructor waits for that.
const std::string& FakeNotificationServer::address() const { return _state->address; }

// Returns a copy made under the lock, so the caller's list does not change when more notifications
// arrive.
std::vector<FakeNotificationServer::Shown> FakeNotificationServer::shown() const {
    std::lock_guard lock(_state->mutex);
    return _state->shown;
}

// Counts everything since the start, not just new arrivals: with two already shown, WaitFor(2)
// returns at once. After the time limit the result is whatever the condition gives then.
bool FakeNotificationServer::WaitFor(std::size_t count, double seconds) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return _state->shown.size() >= count; });
}

void FakeNotificationServer::Dismiss(unsigned id) {
    struct Call {
        State* state;
        unsigned id;
    };
    g_main_context_invoke_full(
        _state->context, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            auto* call = static_cast<Call*>(data);
            call->state->Emit("NotificationClosed", g_variant_new("(uu)", call->id, 2u));  // 2: dismissed by the user
            return G_SOURCE_REMOVE;
        },
        new Call{_state.get(), id}, [](gpointer data) { delete static_cast<Call*>(data); });
}

}  // namespace notifytest

namespace notifytest {

// An id that is 0 or not yet given out counts as not closed, so the wait goes on until the time
// limit and returns false.
bool FakeNotificationServer::WaitForClosed(unsigned id, double seconds) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                    [&] { return id >= 1 && id <= _state->shown.size() && _state->shown[id - 1].closed; });
}

// Needs a server that has started, since the signal goes out through its connection. It returns
// without waiting for the signal to be sent.
void FakeNotificationServer::Invoke(unsigned id, const std::string& action) {
    struct Call {
        State* state;
        unsigned id;
        std::string action;
    };
    g_main_context_invoke_full(
        _state->context, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            auto* call = static_cast<Call*>(data);
            call->state->Emit("ActionInvoked", g_variant_new("(us)", call->id, call->action.c_str()));
            return G_SOURCE_REMOVE;
        },
        new Call{_state.get(), id, action}, [](gpointer data) { delete static_cast<Call*>(data); });
}

}  // namespace notifytest
