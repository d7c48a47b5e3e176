#pragma once
// The scene's economy settings. When created it copies the level counts of the
// older packs into the level tables the older level grid reads.
#include <vector>

#include "engine/Component.h"

class Economics : public engine::Component {
public:
    std::vector<int> amounts;       // per older regular pack
    std::vector<int> bonusAmounts;  // per older bonus pack

protected:
    void Awake() override;
};
