#include "screens/WindowFolder.h"

#include <string>

#include "database/GlobalDatabase.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ScrollRect.h"
#include "shared/Variables.h"

namespace {
using TabMethod = void (WindowFolder::*)();
constexpr TabMethod TabClick = &WindowFolder::OnTabClick;
}  // namespace

float WindowFolder::ScrollPosition() const {
    auto* scroll = scrollRect.get();
    // Without a scroll view the list counts as standing at its top.
    return scroll ? scroll->verticalNormalizedPosition() : 1.0f;
}

int WindowFolder::PanelsAmount() const {
    auto* holder = panelsContainer.get();
    return holder ? static_cast<int>(holder->transform().childCount()) : 0;
}

void WindowFolder::Start() {
    if (enableOnStart) SetClosedAll();
}

void WindowFolder::OnEnable() {
    _subscriptions.Listen<events::CloseOtherTabs>(this, &WindowFolder::OnCloseOtherTabs);
    if (auto* button = activateBtn.get()) button->onClick.Connect(this, TabClick);
}

void WindowFolder::OnDisable() {
    _subscriptions.StopAll();
    if (auto* button = activateBtn.get()) button->onClick.Disconnect(this, TabClick);
}

void WindowFolder::OnCloseOtherTabs(const events::CloseOtherTabs&) { SetState(FolderState::Closed); }

void WindowFolder::ShowAs(FolderState state) {
    const bool open = state == FolderState::Opened;
    if (auto* go = enabledPart.get()) go->SetActive(open);
    if (auto* go = disabledPart.get()) go->SetActive(!open);
    if (auto* go = content.get()) go->SetActive(open);
    // The button of an open tab is switched off, so only a closed tab can be clicked open.
    if (auto* button = activateBtn.get()) button->interactable = !open;
}

void WindowFolder::SetState(FolderState state) {
    // Every tab that listens closes on the event, this one too; then this one opens.
    if (state == FolderState::Opened) events::Publish<events::CloseOtherTabs>();
    _state = state;
    ShowAs(state);
}

void WindowFolder::OpenFolder() { ShowAs(FolderState::Opened); }
void WindowFolder::CloseFolder() { ShowAs(FolderState::Closed); }
// Opens this tab; the others close through the event that SetState raises.
void WindowFolder::SetClosedAll() { SetState(FolderState::Opened); }

int WindowFolder::GetMinimumOpened(PackInfo::PackType packType) {
    const int index = _database.GlobalDatabase()->GetMinimumOpened(packType);
    engine::Debug::Log("Minimum index is " + std::to_string(index));
    return index;
}

void WindowFolder::SetScrollPosition(int atIndex) {
    // The top is also the place when every pack is completed. Otherwise indexes below 4 show the
    // top and those from 12 up the bottom. Between them the place follows the index: with 20
    // panels and index 8, 8 / (20 - 5) is 0.533, less 0.005 is 0.528, so the position is 0.472.
    float position = 1;
    if (!_database.GlobalDatabase()->IsAllPacksCompleted()) {
        const int panels = PanelsAmount();
        engine::Debug::Log("panels amount " + std::to_string(panels));
        if (atIndex < 4) position = 1;
        else if (atIndex >= 12) position = 0;
        else position = 1 - (static_cast<float>(atIndex) / static_cast<float>(panels - DefaultAmountInView) - 0.005f);
    }
    // The list has its own bounds: a value past either end shows that end.
    if (auto* scroll = scrollRect.get()) scroll->SetVerticalNormalizedPosition(position);
}

void WindowFolder::OnTabClick() {
    SetScrollPosition(GetMinimumOpened(type));
    SetState(FolderState::Opened);
}

void WindowFolder::ActivateTabManually() { OnTabClick(); }

void WindowFolder::ActivateTabManually(int atIndex) {
    SetScrollPosition(atIndex);
    OnTabClick();
}

void WindowFolder::ManuallyScrollToLast() { OnTabClick(); }
