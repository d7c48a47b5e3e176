#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace testsupport {

ChildProcess::ChildProcess(std::vector<std::string> argv, std::vector<std::string> environment) {
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child. The copy made on descriptor 1 does not
    // inherit the flag and stays open there.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (auto& extra : environment) {
        // The equals sign is part of the name, so "TZ=UTC0" replaces "TZ=" but leaves "TZDIR="
        // alone.
        std::string name = extra.substr(0, extra.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        env.push_back(extra);
    }
    // Pointers are taken only after env is complete, since adding strings could move the earlier
    // ones.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    if (posix_spawn(&_pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The parent's write end is closed by now. Were it open, reading would never reach the end of
    // the output after the child exits.
    _out = pipeFds[0];
}

ChildProcess::~ChildProcess() {
    if (_pid > 0 && !_status) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    if (_out >= 0) ::close(_out);
}

// Returns one line without its newline, or nothing on time-out or at the end of the output. An
// unfinished line stays buffered for the next call.
std::optional<std::string> ChildProcess::ReadLine(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        auto nl = _buffer.find('\n');
        if (nl != std::string::npos) {
            std::string line = _buffer.substr(0, nl);
            _buffer.erase(0, nl + 1);
            return line;
        }
        int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
        if (left <= 0 || _out < 0) return std::nullopt;
        pollfd p{_out, POLLIN, 0};
        // A time-out or an interrupted poll goes round again, where the deadline decides.
        if (::poll(&p, 1, left) <= 0) continue;
        char chunk[512];
        ssize_t n = ::read(_out, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        _buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<int> ChildProcess::Wait(double seconds) {
    // A reaped child cannot be waited for twice, so the stored status answers repeated calls.
    if (_status || _pid <= 0) return _status;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        pid_t r = ::waitpid(_pid, &status, WNOHANG);
        if (r == _pid) {
            // An exit with code 3 gives 3, and death by a signal gives -1.
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return _status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

void ChildProcess::Signal(int signal) {
    // After reaping, the system may give the process id to another process, so no signal is sent
    // then.
    if (_pid > 0 && !_status) ::kill(_pid, signal);
}

ForkedRun RunForked(const std::function<void(int report)>& body) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        ::close(pipe[0]);
        body(pipe[1]);
        ::_exit(0);
    }
    ::close(pipe[1]);
    ForkedRun run;
    int value = 0;
    if (::read(pipe[0], &value, sizeof value) == sizeof value) run.reported = value;
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.killed = WIFSIGNALED(status);
    return run;
}

}  // namespace testsupport
