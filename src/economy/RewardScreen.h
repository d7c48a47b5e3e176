#pragma once
// One screen of the level-completed window's reward strip: candies alone, a
// cake piece alone, or both, counting up when it opens.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Routine.h"

enum class RewardScreenType : std::int32_t { soloCandie = 0, soloCake = 1, both = 2 };

class RewardScreen : public engine::Component {
public:
    RewardScreenType type = RewardScreenType::soloCandie;
    engine::Handle<engine::Text> candieAmountTmp;
    engine::Handle<engine::Text> cakeAmountTmp;

    // How long an opened screen waits before it counts, and how long the count takes.
    static constexpr float GrowDelay = 0.5f;
    static constexpr float GrowTime = 0.5f;

    RewardScreen& SetRewardAmount(std::int32_t candie, std::int32_t cake);
    void Open();
    void Close();
    // Counts the texts of this screen's kind up from 0 after `delay`, over `growSpeed` seconds.
    void GrowValue(float delay, float growSpeed);
    void GrowCandieValue(std::int32_t from, std::int32_t to, float delay, float growSpeed);

    std::int32_t candieAmount() const { return _candieAmount; }
    std::int32_t cakeAmount() const { return _cakeAmount; }

protected:
    void OnDisable() override;

private:
    engine::Routine GrowLater(float delay, float growSpeed);
    engine::Routine GrowCandieLater(std::int32_t from, std::int32_t to, float delay, float growSpeed);
    std::int32_t _candieAmount = 0;
    std::int32_t _cakeAmount = 0;
};
