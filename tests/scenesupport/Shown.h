#pragma once
// What the player sees and holds, asked of the running scene instead of the
// fields of its components: the texts shown (found by the end of their
// object's path, as the scripted player finds buttons and judges them shown:
// app/script/ShownPaths.h) and the wallet.
#include <optional>
#include <string>

#include "shared/Bank.h"

namespace testsupport {

// What the one shown text element whose path ends with `tail` says
// ("AdSector/Amount"); nothing when none is shown. Several: a test failure
// naming them, and nothing.
std::optional<std::string> ShownText(const std::string& tail);

// The player's amount of a currency in the running game's data, and setting it.
int Wallet(Bank::Currency currency);
void SetWallet(Bank::Currency currency, int amount);

}  // namespace testsupport
