/*
 * Fills the two captions once at start; a pack without an entry in the table gets an empty name.
 */
#include "board/MainTextField.h"

#include <string>

#include "shared/StaticData.h"

void MainTextField::Start() {
    if (naming) {
        auto it = StaticData::naming.find(StaticData::currentPack);
        naming->text = it != StaticData::naming.end() ? it->second : std::string();
    }
    if (lvlindex) lvlindex->text = "level " + std::to_string(StaticData::currentLvl);
}
