#pragma once
// Counts the game's starts in the stored preference "GameIndex": one more each
// time its object is made (once per start, in the main scene).
#include "engine/Component.h"

class IndexTracker : public engine::Component {
public:
    static constexpr const char* index = "GameIndex";

    // The starts counted so far, this one included.
    static int GetPlayIndex();

protected:
    void Awake() override;
};
