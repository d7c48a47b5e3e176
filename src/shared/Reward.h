#pragma once
// One prize of one kind: a currency amount, or a rope or peg skin (then `amount`
// is the skin's id). The kinds are stored in the lootbox and skin files, so
// their values never change.
#include <cstdint>
#include <string>

namespace Scripts::LootBox {

class Reward {
public:
    enum class Prize : std::int32_t { Rope = 0, Point = 1, Candie = 2, Cake = 3, Hint = 4, None = 5 };

    Prize prize = Prize::None;
    float chance = 0;  // weight in the lootbox drop table; 0 for prizes made elsewhere
    std::int32_t amount = 0;

    Reward() = default;
    Reward(Prize prize, float chance, std::int32_t amount) : prize(prize), chance(chance), amount(amount) {}

    // A rare prize is a skin.
    bool IsRare() const { return prize == Prize::Rope || prize == Prize::Point; }

    // The enumeration's name, as log lines and fault messages show it; a value
    // outside the enumeration (a damaged file) shows as its number.
    static std::string ToString(Prize prize) {
        switch (prize) {
            case Prize::Rope: return "Rope";
            case Prize::Point: return "Point";
            case Prize::Candie: return "Candie";
            case Prize::Cake: return "Cake";
            case Prize::Hint: return "Hint";
            case Prize::None: return "None";
        }
        return std::to_string(static_cast<std::int32_t>(prize));
    }
};

}  // namespace Scripts::LootBox

using Reward = Scripts::LootBox::Reward;
