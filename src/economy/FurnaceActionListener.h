#pragma once
// Reports bakes to analytics: the start (and its moment, kept as
// "BakeStarted"), and the claim with how long the bake took.
#include <functional>

#include "platform/LocalTime.h"

class FurnaceActionListener {
public:
    // `clock`: now by the clock that times the bake.
    explicit FurnaceActionListener(std::function<platform::LocalTime::TimePoint()> clock);
    ~FurnaceActionListener();
    FurnaceActionListener(const FurnaceActionListener&) = delete;
    FurnaceActionListener& operator=(const FurnaceActionListener&) = delete;

private:
    void OnStartBake();
    void OnClaim();
    std::function<platform::LocalTime::TimePoint()> _clock;
};
