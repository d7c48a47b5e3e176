#pragma once
// One tab of the pack selector: its header (a look for open and one for
// closed, and the button that opens it) and its list of pack panels in a
// scroll view. Opening a tab closes the others and scrolls its list to the
// first open pack that is not finished.
#include "database/DatabaseBridge.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "screens/PackInfo.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
}  // namespace engine

class WindowFolder : public engine::Component {
public:
    enum class FolderState { Opened = 0, Closed = 1 };
    static constexpr int DefaultAmountInView = 5;  // panels in view at once

    engine::Handle<engine::GameObject> enabledPart;
    engine::Handle<engine::GameObject> disabledPart;
    engine::Handle<engine::GameObject> content;  // the panel list, shown while the tab is open
    engine::Handle<engine::Button> activateBtn;
    PackInfo::PackType type = PackInfo::PackType::Base;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> panelsContainer;
    bool enableOnStart = false;

    // The list's vertical normalized position: 1 shows the top, 0 the bottom.
    float ScrollPosition() const;
    int PanelsAmount() const;
    FolderState state() const { return _state; }

    void ActivateTabManually();
    void ActivateTabManually(int atIndex);
    void SetScrollPosition(int atIndex);
    void OnTabClick();
    void SetState(FolderState state);
    void OpenFolder();
    void CloseFolder();
    void SetClosedAll();
    void ManuallyScrollToLast();
    int GetMinimumOpened(PackInfo::PackType type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseOtherTabs(const events::CloseOtherTabs& e);
    void ShowAs(FolderState state);

    Scripts::Database::DatabaseBridge _database;
    FolderState _state = FolderState::Closed;
    SubscriptionList _subscriptions;
};
