#pragma once
// The legacy level grid: one button per level of the current legacy pack
// (StaticData::currentPack), built from its template into the grid when
// enabled and destroyed when disabled, and the per-pack stored keys
// "pack_<n>_lastCompleted" (the 0-based index of the last completed level,
// -1 when absent). A button past the one after the last completed level is
// not pressable; the completed ones are tinted.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}

class LvlSelectorControl : public engine::Component {
public:
    // The tint of a completed level's button.
    static constexpr engine::Color CompletedTint{123 / 255.0f, 130 / 255.0f, 188 / 255.0f, 1.0f};

    // A button with an Image, a Button and a Text label somewhere in it.
    engine::Prefab levelButton;
    engine::Handle<engine::GameObject> grid;  // the buttons are its children

    static std::string Key(int legacyPack);
    // Stores lvlNum for the current legacy pack when it is further than the stored one.
    static void SaveLastCompleted(int lvlNum);
    static int GetLastCompletedInCurrentPack();
    // Levels of the current legacy pack: regular packs 1 to 9, bonus packs from 11; 0 when it has none.
    static int LevelCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildGrid();
    void LockUnlock();
};
