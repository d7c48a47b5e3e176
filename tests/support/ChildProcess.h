#pragma once
// A program a test starts (a server, a tool), with its standard output on a
// pipe. Killed and waited for when it goes out of scope.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ChildProcess {
public:
    // argv[0] is the program's path; `environment` entries ("NAME=value") are
    // added to the test's own.
    ChildProcess(std::vector<std::string> argv, std::vector<std::string> environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return _pid > 0; }
    // The next line of its output, or nothing when none came in time (or it closed its output).
    std::optional<std::string> ReadLine(double seconds = 10);
    // Its exit status once it has ended by itself within `seconds` (-1 for a signal), else nothing.
    std::optional<int> Wait(double seconds = 10);
    void Signal(int signal);

private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
    std::optional<int> _status;
};

// A forked copy of the test that runs `body` with the write end of a pipe
// and never returns (it dies, or ends with _exit); `body` reports an int on
// the pipe when it gets to its end. The kill tests' one round.
struct ForkedRun {
    bool killed = false;          // ended by a signal
    std::optional<int> reported;  // what it wrote before it ended
};
ForkedRun RunForked(const std::function<void(int report)>& body);

}  // namespace testsupport
