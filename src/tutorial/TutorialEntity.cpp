/*
 * Holds what the lessons share: the level exclusion test, the stored done mark and the caption
 * switch.
 */
#include "tutorial/TutorialEntity.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "platform/PlayerPrefs.h"

bool TutorialEntity::IsValidLevel(const MapNumbers& level) const {
    // Only the exclusion list is consulted; an empty list allows every level.
    return std::find(exceptLevels.begin(), exceptLevels.end(), level) == exceptLevels.end();
}

void TutorialEntity::MarkAsCompleted() { platform::PlayerPrefs::SetInt(Key(), 1); }

bool TutorialEntity::IsCompleted() const { return platform::PlayerPrefs::GetInt(Key(), 0) == 1; }

void TutorialEntity::ShowCaption(bool shown) {
    if (auto* go = caption.get()) go->SetActive(shown);
}
