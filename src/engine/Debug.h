#pragma once
// The engine's log: three levels, one global switch (the game switches it off
// at start), and sinks that tests can attach to read what was logged.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);

    // Off: nothing reaches the console or the sinks.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Where log lines go besides the sinks; standard error by default.
    static void SetConsole(std::function<void(const LogEntry&)> console);

    using SinkId = int;
    static SinkId AddSink(std::function<void(const LogEntry&)> sink);
    static void RemoveSink(SinkId id);

private:
    static void Write(LogLevel level, const std::string& text);
};

// Collects log lines while it lives, and switches logging on for that time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(const std::string& text) const;         // a line equal to text
    bool ContainsPart(const std::string& part) const;     // a line containing part
    int Count(const std::string& text) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    Debug::SinkId _sink;
    bool _wasEnabled;
    std::function<void(const LogEntry&)> _quiet;
};

}  // namespace engine
