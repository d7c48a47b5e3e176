#include "screens/WLevelSelector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Signal.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "screens/LevelBtn.h"
#include "screens/PackPanelConfigurator.h"
#include "shared/Variables.h"

float WLevelSelector::GridHeight(int totalLevels) {
    // Rounds up to whole rows and takes off half a row: 10 levels make 3 rows, 3 * 212 - 106 =
    // 530. The 0.25 is one over amountInRow, so the two must change together.
    return std::ceil(static_cast<float>(totalLevels) * 0.25f) * BtnGridHeight - BtnGridHeight / 2;
}

void WLevelSelector::OnEnable() {
    Window::OnEnable();
    if (auto* title = titleLocalization.get()) {
        title->SetKey(PackPanelConfigurator::GetTitle(Variables::selectedPackId));
        title->Localize();
    }
    _selectedPackId = Variables::selectedPackId;
    if (auto* icon = packIcon.get())
        if (auto* looks = PackPanelConfigurator::Instance())
            icon->sprite = looks->GetCandySprite(PackPanelConfigurator::GetIconById(_selectedPackId));
    int completed = 0;
    if (auto* local = Database.LocalDatabase())
        if (const auto* record = local->ProgressContainer().GetByID(_selectedPackId)) completed = record->completed;
    engine::Debug::Log("Current " + std::to_string(completed));
    const auto* pack = Scripts::Database::GlobalDatabase::FindPackRecord(_selectedPackId);
    const int total = pack ? pack->TotalLevels : 0;

    for (auto& b : buttons)
        if (auto* button = b.get()) button->gameObject()->SetActive(false);
    for (int index = 0; index < total && index < static_cast<int>(buttons.size()); ++index) {
        LevelBtn* button = buttons[static_cast<std::size_t>(index)].get();
        if (!button) continue;
        button->index = index;
        button->gameObject()->SetActive(true);
        button->SetStatus(index < completed    ? LevelButtonStatusState::Completed
                          : index == completed ? LevelButtonStatusState::Current
                                               : LevelButtonStatusState::Closed);
    }
    _completed = completed;
    _total = total;
    ShowProgress();
    LevelBtn::LockedPressed.Connect(this, &WLevelSelector::OnLockedLevel);
    const float height = GridHeight(total);
    if (auto* grid = btnContainer.get()) grid->sizeDelta = {DefaultGridWidth, height};
    if (auto* area = viewArea.get()) area->sizeDelta.y = std::min(viewHeight, height) + viewMargin;
    StartRoutine(ScrollAtEndOfFrame(completed, total));
}

void WLevelSelector::OnDisable() {
    LevelBtn::LockedPressed.Disconnect(this, &WLevelSelector::OnLockedLevel);
    Window::OnDisable();
}

void WLevelSelector::ShowProgress() {
    if (auto* text = progressTmp.get()) {
        text->text = engine::Format(platform::Localization::Instance().Get("levels_done"), std::min(_completed, _total), _total);
        text->bold = false;
    }
}

// Levels open one after another: the one to play now opens the rest.
void WLevelSelector::OnLockedLevel(int) {
    if (auto* text = progressTmp.get()) {
        text->text = engine::Format(platform::Localization::Instance().Get(LockedKey), _completed + 1);
        text->bold = true;
    }
    StopRoutine(_lockedLine);
    _lockedLine = StartRoutine(ProgressAgainLater());
}

engine::Routine WLevelSelector::ProgressAgainLater() {
    co_await engine::Wait(LockedLineSeconds);
    ShowProgress();
}

engine::Routine WLevelSelector::ScrollAtEndOfFrame(int completed, int total) {
    // The scroll position is a fraction of what overflows the view, so it waits until the new
    // sizes are in place.
    co_await engine::EndOfFrame();
    const bool all = Database.GlobalDatabase()->IsAllLevelsCompleted(_selectedPackId);
    engine::Debug::Log("Compare " + _selectedPackId + " status " + (all ? "True" : "False"));
    auto* scroll = scrollRect.get();
    if (!scroll) co_return;
    if (all) {
        scroll->SetVerticalNormalizedPosition(1);
        co_return;
    }
    if (total == bonusLevelAmount) co_return;
    const int row = completed / amountInRow;
    // 1 is the top and 0 the bottom. With 9 of 40 completed the row is 2 and 10 - 5 = 5 rows
    // overflow, so the position is 1 - 2 / 5 = 0.6.
    const float position = row <= 4 ? 1 - static_cast<float>(row) * (1.0f / (static_cast<float>(total) / amountInRow - DefaultRowsInView)) : 0;
    engine::Debug::Log("SETTED " + engine::Format("{0}", position));
    scroll->SetVerticalNormalizedPosition(position);
}
