/*
 * Reads the pack's flag once at Start, so a flag stored later leaves isOpen and the button
 * unchanged.
 */
#include "screens/BonusPackBtnLocker.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "platform/PlayerPrefs.h"

void BonusPackBtnLocker::Start() {
    if (!btnScript) btnScript = gameObject()->GetComponent<engine::Button>();
    isOpen = platform::PlayerPrefs::GetInt(Key(packIndex), 0) == 1;
    if (auto* button = btnScript.get()) button->interactable = isOpen;
}
