/*
 * Sends each log entry to one console and then to the registered sinks, in the order they were
 * added. The settings live in a single shared state guarded by a mutex, which is held while
 * reading or changing them but not while calling out. LogCapture uses the same interface to
 * collect entries for its lifetime while silencing the console.
 */
#include "engine/Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    bool enabled = true;
    std::function<void(const LogEntry&)> console;
    std::vector<std::pair<Debug::SinkId, std::function<void(const LogEntry&)>>> sinks;
    Debug::SinkId nextId = 1;
};

// Created on first use, so logging works even during the initialization of other static objects.
LogState& State() {
    static LogState s;
    return s;
}

void StdErrConsole(const LogEntry& e) {
    const char* tag = e.level == LogLevel::Error ? "error: " : (e.level == LogLevel::Warning ? "warning: " : "");
    std::fprintf(stderr, "%s%s\n", tag, e.text.c_str());
}
}  // namespace

void Debug::Log(const std::string& text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(const std::string& text) { Write(LogLevel::Warning, text); }
void Debug::LogError(const std::string& text) { Write(LogLevel::Error, text); }

void Debug::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Debug::IsEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Debug::SetConsole(std::function<void(const LogEntry&)> console) {
    std::lock_guard lock(State().mutex);
    State().console = std::move(console);
}

Debug::SinkId Debug::AddSink(std::function<void(const LogEntry&)> sink) {
    std::lock_guard lock(State().mutex);
    // Ids count up and are not reused, so removing an old id cannot hit a newer sink.
    SinkId id = State().nextId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(SinkId id) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& s) { return s.first == id; });
}

void Debug::Write(LogLevel level, const std::string& text) {
    std::function<void(const LogEntry&)> console;
    std::vector<std::function<void(const LogEntry&)>> sinks;
    {
        // Copies the targets under the lock and calls them after releasing it. The mutex is not
        // recursive, so a sink that logs or adds a sink would otherwise block on it.
        std::lock_guard lock(State().mutex);
        // Switching logging off silences the sinks as well as the console.
        if (!State().enabled) return;
        console = State().console ? State().console : StdErrConsole;
        for (auto& s : State().sinks) sinks.push_back(s.second);
    }
    LogEntry entry{level, text};
    console(entry);
    for (auto& s : sinks) s(entry);
}

LogCapture::LogCapture() : _wasEnabled(Debug::IsEnabled()) {
    _sink = Debug::AddSink([this](const LogEntry& e) { _entries.push_back(e); });
    // Capturing needs logging on, whatever the previous setting; the destructor puts that setting
    // back.
    Debug::SetEnabled(true);
    Debug::SetConsole([](const LogEntry&) {});
}

LogCapture::~LogCapture() {
    Debug::RemoveSink(_sink);
    // With no console set, Write falls back to standard error.
    Debug::SetConsole(nullptr);
    Debug::SetEnabled(_wasEnabled);
}

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

bool LogCapture::ContainsPart(const std::string& part) const {
    for (const auto& e : _entries)
        if (e.text.find(part) != std::string::npos) return true;
    return false;
}

// Matches the whole text without the level tag, which only the default console adds; ContainsPart
// searches within the text.
int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (const auto& e : _entries)
        if (e.text == text) ++n;
    return n;
}

}  // namespace engine
