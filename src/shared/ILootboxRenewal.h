#pragma once
// What the lootbox tells others (the notifications) of its next set of boxes.
#include <chrono>
#include <optional>

class ILootboxRenewal {
public:
    virtual ~ILootboxRenewal() = default;
    // When the set renews, while a renewal is pending; none otherwise.
    virtual std::optional<std::chrono::system_clock::time_point> PendingRenewal() const = 0;
};
