#pragma once
// The furnace window's information texts: those of the current status's kind
// fade in, the others fade out.
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Text;
}

enum class FurnaceStatus : int { start = 0, waiting = 1, done = 2 };
// Ready: the baked piece waits to be taken, so the text says so rather than how baking works.
enum class FurnaceInformationType : int { Default = 0, Waiting = 1, Ready = 2 };

inline FurnaceInformationType InformationTypeOf(FurnaceStatus status) {
    switch (status) {
        case FurnaceStatus::waiting: return FurnaceInformationType::Waiting;
        case FurnaceStatus::done: return FurnaceInformationType::Ready;
        default: return FurnaceInformationType::Default;
    }
}

struct FurnaceInformationEntity {
    static constexpr float AlphaMin = 0, AlphaMax = 1, AppearTime = 0.2f, HideTime = 0.05f;
    FurnaceInformationType furnaceInformationType = FurnaceInformationType::Default;
    engine::Handle<engine::Text> tmp;
    std::shared_ptr<bool> hiding = std::make_shared<bool>(false);  // fading out, still active
};

class FurnaceInformationTmp {
public:
    std::vector<FurnaceInformationEntity> tmps;
    void Show(FurnaceStatus status);
};
