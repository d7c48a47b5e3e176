#pragma once
// The pack selector: a tab of regular packs and one of bonus packs, each a
// list of pack panels. Opened on a pack, it opens that pack's tab scrolled to
// the first unfinished open pack (and may bounce the pack's panel); a tap on
// an open pack goes on to its levels.
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "screens/PackInfo.h"
#include "screens/TypedWindows.h"
#include "screens/Window.h"

class PackPanel;
class WindowFolder;

class WPackSelector : public Window, public IPackSelectorWindow {
public:
    static constexpr float TabDelay = 0.01f;
    static constexpr float BounceDelay = 0.3f;

    struct FolderAccess {
        engine::Handle<WindowFolder> baseFolder;
        engine::Handle<WindowFolder> bonusFolder;
    } folders;
    std::vector<engine::Handle<PackPanel>> packs;

    using Window::Open;
    void Open(const PackInfo& data, bool isAnimate, bool isByHand) override;
    // Closes this window and opens the level selector.
    void OpenLevelSelector();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine OpenTab(PackInfo data, bool isAnimate, bool isByHand);
};
