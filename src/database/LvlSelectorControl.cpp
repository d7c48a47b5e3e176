#include "database/LvlSelectorControl.h"

#include "engine/Debug.h"
#include "platform/PlayerPrefs.h"
#include "shared/StaticData.h"

std::string LvlSelectorControl::Key(int legacyPack) { return "pack_" + std::to_string(legacyPack) + "_lastCompleted"; }

void LvlSelectorControl::SaveLastCompleted(int lvlNum) {
    if (GetLastCompletedInCurrentPack() < lvlNum) platform::PlayerPrefs::SetInt(Key(StaticData::currentPack), lvlNum);
    else engine::Debug::Log("already completed level");
}

int LvlSelectorControl::GetLastCompletedInCurrentPack() { return platform::PlayerPrefs::GetInt(Key(StaticData::currentPack), -1); }
