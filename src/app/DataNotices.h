#pragma once
// What happened to the saved game as it loaded (a file set aside, an older
// save or the cloud copy used) is told to the player in the info modal, once
// the main scene's modals are up, one notice after another, in the player's
// language. Until then the notices wait; the English line on standard error
// stays for headless runs.

namespace app {

// Before the player data loads: notices from now on wait for the modal.
void InstallDataNotices();
// In the main scene, once its modals exist: shows what waits, a moment later.
void ShowDataNoticesInScene();

}  // namespace app
