#include "app/script/WindowTypeNames.h"

#include <array>
#include <charconv>

namespace app {

namespace {
// In the order of UIWindow::WindowType.
constexpr std::array<const char*, 19> Names = {"Settings",     "Shop",         "Lootbox",     "Rewarded",
                                               "Furnace",      "SkinSelector", "LanguageSelector", "RabbitShop",
                                               "LevelSelector", "PackSelector", "Reward",      "CandieOffer",
                                               "RateUsOffer",  "ShopBundle",   "HintReward",  "HintRewardSimple",
                                               "Daily",        "MoreLevels",   "PlayCode"};
}  // namespace

std::optional<int> WindowTypeFromText(const std::string& text) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (text == Names[i]) return static_cast<int>(i);
    int n = -1;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && p == text.data() + text.size() && n >= 0 && n < static_cast<int>(Names.size())) return n;
    return std::nullopt;
}

std::string WindowTypeName(int type) {
    return type >= 0 && type < static_cast<int>(Names.size()) ? Names[static_cast<std::size_t>(type)] : std::to_string(type);
}

std::string WindowTypeNameList() {
    std::string list;
    for (const char* n : Names) list += (list.empty() ? "" : ", ") + std::string(n);
    return list;
}

}  // namespace app
