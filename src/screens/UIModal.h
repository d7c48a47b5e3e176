#pragma once
// Holds the two modals, which sit above every window. One lives for the whole
// game (the first one made wins; it survives scene changes).
#include "engine/Object.h"
#include "screens/UIDynamic.h"

class DialogModal;
class InfoModal;

class UIModal : public UIDynamic {
public:
    engine::Handle<InfoModal> infoModal;
    engine::Handle<DialogModal> dialogModal;

    static UIModal* Instance();

    bool IsModalOpened() const;
    // Closes the info modal (as OK) and then the dialog (as No), whichever is open.
    void CloseOpened();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<UIModal> s_instance;
};
