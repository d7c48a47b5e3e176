/*
 * Separates asking for a check from its answer: CheckNow only marks it pending, and AnswerCheck,
 * or a network change during periodic checking, reports the result.
 */
#include "platform/ScriptedConnectivityChecker.h"

namespace platform {

void ScriptedConnectivityChecker::CheckNow() {
    ++checksAsked;
    _pending = true;
}

void ScriptedConnectivityChecker::AnswerCheck() {
    _pending = false;
    Report(network);
}

void ScriptedConnectivityChecker::ChangeNetwork(ConnectivityStatus status) {
    network = status;
    if (periodic) Report(status);
}

void ScriptedConnectivityChecker::Report(ConnectivityStatus status) {
    const bool changed = status != _status;
    // Stored before the events are raised, so a listener that asks status() gets the new value.
    _status = status;
    if (changed) statusChanged(status);
    checkFinished(status);
}

}  // namespace platform
