// quenby-timeserver: the time-stamp service on 127.0.0.1, for play and tests.
#include <signal.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "TimeServer.h"

namespace {

const char* kUsage =
    "Usage: quenby-timeserver [options]\n"
    "Serves GET /session/timestamp on 127.0.0.1 with {\"timestamp\":<seconds since 1970>}.\n"
    "  --port N         port to listen on (0, the default: any free port)\n"
    "  --offset S       lie about the time: add S seconds (may be negative)\n"
    "  --time S         report S seconds since 1970 instead of the clock (the offset is added)\n"
    "  --delay S        wait S seconds before each answer\n"
    "  --reply KIND     good (whole seconds, the default), fraction, empty, short,\n"
    "                   notjson, error (a 503 reply) or hangup (no reply at all)\n"
    "  --quiet          do not print a line per request\n"
    "  --help           show this text\n"
    "It prints \"listening on http://127.0.0.1:PORT\" once it is ready and runs until\n"
    "it is interrupted or terminated.\n";

// The whole text must be one finite number: "12x" fails because parsing stops before its end, and
// "inf" parses but is turned down by isfinite. A leading plus sign or space is refused too.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

// Returns the exit status for bad usage, so main can report and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "quenby-timeserver: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    timeserver::Options options;
    int port = 0;
    bool quiet = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i past the value it hands out, or gives null at the end of the list. It takes
        // whatever comes next, so in "--port --quiet" the second word becomes the value and fails
        // as a number.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        double number = 0;
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--quiet") {
            quiet = true;
        } else if (a == "--port") {
            const std::string* v = value();
            // The range is tested before the cast, since converting a double that does not fit an
            // int is undefined. 80.5 is refused for its fraction.
            if (!v || !ParseNumber(*v, number) || number < 0 || number > 65535 || number != std::floor(number))
                return Fail("--port needs a whole number from 0 to 65535");
            port = static_cast<int>(number);
        } else if (a == "--offset" || a == "--time" || a == "--delay") {
            const std::string* v = value();
            if (!v || !ParseNumber(*v, number)) return Fail(a + " needs a number of seconds");
            if (a == "--delay" && (number < 0 || number > 3600)) return Fail("--delay needs 0 to 3600 seconds");
            if (a == "--offset") options.offsetSeconds = number;
            if (a == "--time") options.fixedTime = number;
            if (a == "--delay") options.delaySeconds = number;
        } else if (a == "--reply") {
            const std::string* v = value();
            auto kind = v ? timeserver::ParseReplyKind(*v) : std::nullopt;
            if (!kind) return Fail("--reply needs one of good, fraction, empty, short, notjson, error, hangup");
            options.reply = *kind;
        } else {
            return Fail("unknown option '" + a + "'");
        }
    }

    // Every thread inherits the blocked signals; the main thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to come before Start creates threads. A signal that arrives early then stays pending
    // until sigwait takes it, instead of ending the process at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    timeserver::TimeServer server(options);
    if (!quiet) {
        // Set before Start, so even the first request is logged. Flushing shows each line at once
        // when the output is a pipe.
        server.SetLogger([](const std::string& line) {
            std::fprintf(stdout, "%s\n", line.c_str());
            std::fflush(stdout);
        });
    }
    auto started = server.Start(port);
    if (!started) {
        std::cerr << "quenby-timeserver: " << started.Reason() << "\n";
        return 1;
    }
    // Printed only now because with port 0 the number is unknown until Start returns; the flush
    // lets a waiting script read it.
    std::printf("listening on %s\n", server.BaseAddress().c_str());
    std::fflush(stdout);

    int signal = 0;
    // Sleeps until either blocked signal arrives. Stopping then happens in ordinary code, where
    // joining threads is allowed, unlike in a signal handler.
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}
