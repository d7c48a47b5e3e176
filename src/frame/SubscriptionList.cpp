/*
 * Runs the stored undo calls in order, then empties the list.
 */
#include "frame/SubscriptionList.h"

void SubscriptionList::StopAll() {
    for (auto& stop : _stops) stop();
    _stops.clear();
}
