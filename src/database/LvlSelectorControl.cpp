/*
 * Builds the level buttons of the current legacy pack when the component is enabled, locks or
 * opens them by the stored progress, and destroys them when it is disabled.
 * StaticData::currentPack selects both the level count and the preference key, so it must be set
 * before enabling. LockUnlock works on the grid's children by position and therefore has to follow
 * BuildGrid.
 */
#include "database/LvlSelectorControl.h"

#include <vector>

#include "database/LvlButton.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/PlayerPrefs.h"
#include "shared/StaticData.h"

std::string LvlSelectorControl::Key(int legacyPack) { return "pack_" + std::to_string(legacyPack) + "_lastCompleted"; }

// The stored value only rises: replaying an earlier level logs a line and changes nothing.
void LvlSelectorControl::SaveLastCompleted(int lvlNum) {
    if (GetLastCompletedInCurrentPack() < lvlNum) platform::PlayerPrefs::SetInt(Key(StaticData::currentPack), lvlNum);
    else engine::Debug::Log("already completed level");
}

// -1 means nothing is stored for the pack, which lets LockUnlock open the first button.
int LvlSelectorControl::GetLastCompletedInCurrentPack() { return platform::PlayerPrefs::GetInt(Key(StaticData::currentPack), -1); }

int LvlSelectorControl::LevelCount() {
    const int pack = StaticData::currentPack;
    const std::vector<int>& table = pack < 10 ? StaticData::LvlsAmountArray : StaticData::LvlsAmountInBonusArray;
    // Pack 3 reads entry 2 of the main table and pack 11 entry 0 of the bonus table. Pack 10 gives
    // -1, which is logged and yields no levels.
    const int index = pack < 10 ? pack - 1 : pack - 11;
    if (index < 0 || index >= static_cast<int>(table.size())) {
        engine::Debug::LogError("No level count for legacy pack " + std::to_string(pack));
        return 0;
    }
    return table[static_cast<std::size_t>(index)];
}

void LvlSelectorControl::OnEnable() {
    BuildGrid();
    LockUnlock();
}

// Empties the grid, since BuildGrid only adds: without this, enabling again would put a second set
// after the first.
void LvlSelectorControl::OnDisable() {
    if (!grid) return;
    engine::Transform* parent = &grid->transform();
    // A copy: destroying outside a frame takes the child out of the list at once.
    std::vector<engine::Handle<engine::GameObject>> buttons;
    for (engine::Transform* child : parent->children()) buttons.emplace_back(child->gameObject());
    for (auto& button : buttons)
        if (button) engine::Destroy(button.get());
}

void LvlSelectorControl::BuildGrid() {
    if (!grid || !levelButton) {
        engine::Debug::LogError("LvlSelectorControl has no grid or no level button");
        return;
    }
    engine::Transform* parent = &grid->transform();
    const int count = LevelCount();
    for (int k = 1; k <= count; ++k) {
        engine::GameObject* button = levelButton.Instantiate(parent);
        if (auto* label = button->GetComponentInChildren<engine::Text>(true)) label->text = std::to_string(k);
        // Uses the prefab's own LvlButton if it has one and adds one otherwise, so each button
        // carries its number.
        auto* carried = button->GetComponent<LvlButton>();
        (carried ? carried : button->AddComponent<LvlButton>())->number = k;
    }
}

void LvlSelectorControl::LockUnlock() {
    if (!grid) return;
    engine::Transform* parent = &grid->transform();
    const int last = GetLastCompletedInCurrentPack();
    const auto& children = parent->children();
    for (std::size_t at = 0; at < children.size(); ++at) {
        engine::GameObject* button = children[at]->gameObject();
        const int i = static_cast<int>(at);
        // Compares the child's position, counted from 0, with the stored value. With 2 stored,
        // positions 0 to 2 are open and tinted, 3 is open without the tint, and 4 onward are
        // locked. With -1, only position 0 is open and none is tinted.
        if (auto* pressable = button->GetComponent<engine::Button>()) pressable->interactable = i <= last + 1;
        if (i < last + 1) {
            if (auto* image = button->GetComponent<engine::Image>()) image->color = CompletedTint;
        }
    }
}
