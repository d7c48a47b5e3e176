#pragma once
// Sizes its own rectangle to what its content prefers: the layout group on
// the same object, or else its text. Runs in the layout pass, children first.
#include "engine/LayoutGroup.h"

namespace engine {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetOwnSize() override;
};

}  // namespace engine
