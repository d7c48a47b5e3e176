#pragma once
// The looks of the pack and level lists: which candy stands for a pack, the
// colour of its panel, its state, and the state of a level button. The values
// are the game's own numbering.
#include <array>
#include <cstdint>
#include <string_view>

enum class PackStatus : std::int32_t { Completed = 0, Running = 1, Closed = 2 };

enum class BackColor : std::int32_t { Blue = 0, Green = 1, Red = 2, Pink = 3 };

enum class LevelButtonStatusState : std::int32_t { Completed = 0, Current = 1, Closed = 2 };

enum class CandyIcon : std::int32_t {
    CaramelCaneForest = 0,
    CaramelKingdom = 1,
    CherryPeak = 2,
    ChocolateShores = 3,
    CreamCave = 4,
    GrassIsland = 5,
    HoneyWaterfall = 6,
    LicoriceValley = 7,
    MarshmallowHighlands = 8,
    MilkyWay = 9,
    MintGardens = 10,
    SugarMountains = 11,
    CoconutBeach = 12,
    CupcakeCity = 13,
    MentholVillage = 14,
    VanillaLowlands = 15,
    PurpleMacaroon = 16,
    GreenDottedCandie = 17,
    MandMs = 18,
    MilkChocolate = 19,
    MilkDonut = 20,
    PinkStripedCandie = 21,
    SpiralPinkBlue = 22,
    RedBear = 23,
    StarCandie = 24,
    StrawberryDonut = 25,
    StrawberryMacaroon = 26,
};

inline constexpr int CandyIconCount = 27;

// The icon's name as the game writes it ("Pack_" + name is its title's key).
constexpr std::string_view CandyIconName(CandyIcon icon) {
    constexpr std::array<std::string_view, CandyIconCount> names = {
        "CaramelCaneForest", "CaramelKingdom", "CherryPeak",        "ChocolateShores", "CreamCave",      "GrassIsland",
        "HoneyWaterfall",    "LicoriceValley", "MarshmallowHighlands", "MilkyWay",     "MintGardens",    "SugarMountains",
        "CoconutBeach",      "CupcakeCity",    "MentholVillage",    "VanillaLowlands", "PurpleMacaroon", "GreenDottedCandie",
        "MandMs",            "MilkChocolate",  "MilkDonut",         "PinkStripedCandie", "SpiralPinkBlue", "RedBear",
        "StarCandie",        "StrawberryDonut", "StrawberryMacaroon"};
    const auto i = static_cast<std::size_t>(icon);
    return i < names.size() ? names[i] : std::string_view{};
}
