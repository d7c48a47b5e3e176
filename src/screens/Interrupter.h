#pragma once
// The wait blocker's time-out: a countdown whose end interrupts the lock.
#include "frame/CustomDelayInvoker.h"

namespace HaldenCore::UI::Blocker {

class Interrupter : public HaldenTools::Invokers::CustomDelayInvoker {};

}  // namespace HaldenCore::UI::Blocker
