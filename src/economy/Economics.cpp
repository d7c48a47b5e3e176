/*
 * Replaces the shared static level tables with this component's lists on Awake.
 */
#include "economy/Economics.h"

#include "shared/StaticData.h"

void Economics::Awake() {
    StaticData::LvlsAmountArray = amounts;
    StaticData::LvlsAmountInBonusArray = bonusAmounts;
}
