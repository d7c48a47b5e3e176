#pragma once
// The game's serializable classes as its save and lootbox files name them: the
// code library, the class names, and each class's members with their types in
// the order the formatter writes them.
#include <string>

#include "database/nrbf/Graph.h"

namespace Scripts::Database::Nrbf {

class GameSchema {
public:
    // The library record of files the game writes.
    static inline const std::string Library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    static inline const std::string ProgressContainer = "_Scripts.Database.Containers.ProgressContainer";
    static inline const std::string ProgressRecord = "_Scripts.Database.Containers.ProgressContainer+ProgressRecord";
    static inline const std::string UserDataContainer = "_Scripts.Database.Containers.UserDataContainer";
    static inline const std::string CurrencyItem = "_Scripts.Database.Containers.UserDataContainer+CurrencyItem";
    static inline const std::string Timer = "_Scripts.Database.Containers.UserDataContainer+Timer";
    static inline const std::string SkinsContainer = "_Scripts.Database.Containers.SkinsContainer";
    static inline const std::string SkinRecord = "_Scripts.Database.Containers.SkinsContainer+SkinRecord";
    static inline const std::string CakesContainer = "_Scripts.Database.Containers.CakesContainer";
    static inline const std::string CakeRecord = "_Scripts.Database.Containers.CakesContainer+CakeRecord";
    static inline const std::string Reward = "_Scripts.LootBox.Reward";
    // Enumerations, embedded as value-type records with the one member `value__`.
    static inline const std::string Prize = "_Scripts.LootBox.Reward+Prize";
    static inline const std::string Currency = "Bank+Currency";
    static inline const std::string TimeRewardType = "InternetReward+TimeRewardType";

    static ClassInfo ProgressContainerClass();
    static ClassInfo ProgressRecordClass();
    static ClassInfo UserDataContainerClass();
    static ClassInfo CurrencyItemClass();
    static ClassInfo TimerClass();
    static ClassInfo SkinsContainerClass();
    static ClassInfo SkinRecordClass();
    static ClassInfo CakesContainerClass();
    static ClassInfo CakeRecordClass();
    static ClassInfo RewardClass();
};

}  // namespace Scripts::Database::Nrbf
