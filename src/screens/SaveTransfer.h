#pragma once
// The settings window's save buttons. "Export my save" hands the player the
// save as one file (database/SaveArchive: a browser downloads it, the desktop
// writes it to its save folder); "Import a save" takes one (the browser's
// file picker, the desktop's newest in that folder), checks it as the game
// checks its own files, asks whether it replaces the progress shown, and only
// then puts it in place and starts the game again on it.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/SubscriptionList.h"

namespace engine {
class Button;
}

class SaveTransfer : public engine::Component {
public:
    engine::Handle<engine::Button> exportButton;
    engine::Handle<engine::Button> importButton;

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.StopAll(); }

private:
    void Export();
    void Import();
    static void Tell(const std::string& words);

    SubscriptionList _subscriptions;
};
