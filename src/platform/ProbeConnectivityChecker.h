#pragma once
// The desktop's connectivity checker: an HTTP GET to a configurable address.
// Any HTTP answer, whatever its status, means connected; no answer within the
// time-out means not connected. The probe runs on the HTTP client's worker,
// so a check never holds up a frame.
//
// Destroy it before the engine it schedules its checks on.
#include <memory>
#include <string>

#include "platform/IConnectivityChecker.h"
#include "platform/IHttpClient.h"

namespace platform {

class Settings;

class ProbeConnectivityChecker : public IConnectivityChecker {
public:
    struct Options {
        std::string address;          // what to probe
        double intervalSeconds = 5;   // between periodic checks
        double timeoutSeconds = 3;
    };
    // "connectivityProbe" (default: the time server's address), "connectivityInterval".
    static Options OptionsFromSettings(const Settings& settings);

    ProbeConnectivityChecker(std::shared_ptr<IHttpClient> http, Options options);
    ~ProbeConnectivityChecker() override;

    // A check while one is running is answered by that one.
    void CheckNow() override;
    // Checks now, then every interval after each answer.
    void StartPeriodicCheck() override;
    void StopPeriodicCheck() override;
    ConnectivityStatus status() const override { return _status; }

    const Options& options() const { return _options; }
    int checksMade() const { return _checks; }

private:
    void Finished(ConnectivityStatus status);
    void ScheduleNext();

    std::shared_ptr<IHttpClient> _http;
    Options _options;
    ConnectivityStatus _status = ConnectivityStatus::Unknown;
    bool _periodic = false;
    bool _nextScheduled = false;
    bool _probing = false;
    IHttpClient::RequestId _probe = 0;
    int _checks = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
