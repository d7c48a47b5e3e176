/*
 * Writes the number as the plain counter does, then for hints switches the two objects oppositely,
 * by whether the amount is above zero.
 */
#include "screens/AmountDisplayZeroReplace.h"

#include "engine/GameObject.h"

namespace UIWindows::UIScripts {

void AmountDisplayZeroReplace::AssignValue(Bank::Currency currency) {
    AmountDisplay::AssignValue(currency);
    if (currency != Bank::Currency::Hint) return;
    const bool none = Amount(currency) <= 0;
    if (auto* go = zeroReplacer.get()) go->SetActive(none);
    if (auto* go = text.get()) go->SetActive(!none);
}

}  // namespace UIWindows::UIScripts
