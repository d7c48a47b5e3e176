#pragma once
// What the furnace tells others (the notifications) of its bake.
#include <optional>

class IFurnaceTimer {
public:
    virtual ~IFurnaceTimer() = default;
    // Seconds the bake's countdown still shows; none when it shows no time.
    virtual std::optional<float> RestSeconds() const = 0;
};
