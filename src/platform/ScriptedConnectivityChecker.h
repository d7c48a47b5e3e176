#pragma once
// A connectivity checker that a test plays: it counts the checks asked for
// and answers them, or changes the network, when the test says so.
#include "platform/IConnectivityChecker.h"

namespace platform {

class ScriptedConnectivityChecker : public IConnectivityChecker {
public:
    // What a check finds.
    ConnectivityStatus network = ConnectivityStatus::NotConnected;
    int checksAsked = 0;
    bool periodic = false;
    bool checkPending() const { return _pending; }

    // Answers the check asked for with what the network is now.
    void AnswerCheck();
    // The network changes; a running periodic check notices and reports it.
    void ChangeNetwork(ConnectivityStatus status);

    void CheckNow() override;
    void StartPeriodicCheck() override { periodic = true; }
    void StopPeriodicCheck() override { periodic = false; }
    ConnectivityStatus status() const override { return _status; }

private:
    void Report(ConnectivityStatus status);
    ConnectivityStatus _status = ConnectivityStatus::Unknown;
    bool _pending = false;
};

}  // namespace platform
