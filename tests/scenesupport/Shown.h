#pragma once
// What the player sees and holds, asked of the running scene instead of the
// fields of its components: the texts shown (found by the end of their
// object's path, as the scripted player finds buttons) and the wallet.
#include <optional>
#include <string>
#include <vector>

#include "shared/Bank.h"

namespace engine {
class GameObject;
}

namespace testsupport {

// "Canvas/Completed/Card/Title": the object's names from its root down.
std::string PathOf(const engine::GameObject* go);

// What the one shown text element whose path ends with `tail` says
// ("AdSector/Amount"); nothing when none is shown. Several: a test failure
// naming them, and nothing.
std::optional<std::string> ShownText(const std::string& tail);

// Every shown text as "path: text", in scene order (for failure messages).
std::vector<std::string> ShownTexts();

// The player's amount of a currency in the running game's data, and setting it.
int Wallet(Bank::Currency currency);
void SetWallet(Bank::Currency currency, int amount);

}  // namespace testsupport
