#pragma once
// Shared flags and the bus event names, spelled exactly as they are sent.
#include <string>

struct Variables {
    static inline std::string selectedPackId = "1";  // the pack being played
    static inline bool isTutorial = false;           // the first-move lesson runs
    static inline bool isBlockRopeInput = false;     // ropes cannot be grabbed
    static inline bool isBuyCompleted = false;       // something was obtained in the shop since it opened

    static constexpr int BaseLevelCount = 40;
    static constexpr int BonusLevelCount = 8;
    static constexpr int LootBoxPrice = 100;  // candies for a priced lootbox box

    static constexpr const char* E_AccessGranted = "AccesGranted";
    static constexpr const char* E_TotalResetGame = "TotalReset";
    static constexpr const char* E_BoardReset = "BoardReset";
    static constexpr const char* E_CloseOtherTabs = "CLOSE_OTHER_TABS";
    static constexpr const char* E_UpdateAmount = "UPDATE_AMOUNT";
    static constexpr const char* E_BackStepDone = "BACK_STEP_DONE";
    static constexpr const char* E_ResetLevel = "ResetLevel";
    static constexpr const char* E_CakePartOpened = "CakepartOpened";
    static constexpr const char* E_OpenedWindow = "OpenedWindow";
    static constexpr const char* E_MenuUISetActive = "MenuUiSetActive";
    static constexpr const char* E_StartGame = "StartGame";

    // The other names of the bus, kept here so no call site mistypes one.
    static constexpr const char* E_ToMenuFromGame = "ToMenuFromGame";
    static constexpr const char* E_LevelCompleted = "LevelCompleted";
    static constexpr const char* E_NewDotPlaced = "NewDotPlaced";
    static constexpr const char* E_AddStep = "AddStep";
    static constexpr const char* E_MustMoveDone = "MustMoveDone";
    static constexpr const char* E_SetDelimeterInput = "SetDelimeterInput";
    static constexpr const char* E_ReleaseRopeTouch = "ReleaseRopeTouch";
    static constexpr const char* E_SetPointSkin = "SetPointSkin";
    static constexpr const char* E_SetRopeSkin = "SetRopeSkin";
    static constexpr const char* E_DissableAllPointSkinCheck = "DissableAllPointSkinCheck";
    static constexpr const char* E_DissableAllRopeSkinCheck = "DissableAllRopeSkinCheck";
    static constexpr const char* E_DissableAllDots = "DissableAllDots";
    static constexpr const char* E_UnblockWindow = "UnblockWindow";
    static constexpr const char* E_FirstOpen = "FirstOpen";
    static constexpr const char* E_LootboxOpened = "LootboxOpened";
    static constexpr const char* E_FurnaceState = "FurnaceState";
};
