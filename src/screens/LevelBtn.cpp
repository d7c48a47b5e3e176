#include "frame/Events.h"
#include "screens/LevelBtn.h"

#include <string>

#include "database/GlobalDatabase.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "frame/EventManager.h"
#include "platform/Palette.h"
#include "screens/LevelBtnConfigurator.h"
#include "screens/Shake.h"
#include "screens/UIWindow.h"
#include "shared/Variables.h"

namespace {
using OpenMethod = void (LevelBtn::*)();
constexpr OpenMethod Play = &LevelBtn::OpenGame;
}  // namespace

void LevelBtn::OnEnable() {
    if (auto* button = clickZone.get()) {
        button->onClick.Connect(this, Play);
        button->onRefused.Connect(this, &LevelBtn::Refused);
    }
    if (auto* text = tmp.get()) text->text = std::to_string(index + 1);
    StartRoutine(GiftLater());
}

void LevelBtn::OnDisable() {
    if (auto* button = clickZone.get()) {
        button->onClick.Disconnect(this, Play);
        button->onRefused.Disconnect(this, &LevelBtn::Refused);
    }
    StopShake();
}

void LevelBtn::Refused() {
    if (status != LevelButtonStatusState::Closed) return;
    auto* button = clickZone.get();
    auto* face = button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (face) {
        StopShake();
        _home = face->anchoredPosition;
        _shaken = true;
        _shake = StartRoutine(HaldenTools::UI::Shake(face, _home));
    }
    LockedPressed(index);
}

void LevelBtn::StopShake() {
    // The routine may already have gone with the object: the face goes home either way.
    if (!_shaken) return;
    _shaken = false;
    StopRoutine(_shake);
    if (auto* button = clickZone.get())
        if (auto* face = button->gameObject()->GetComponent<engine::RectTransform>()) face->anchoredPosition = _home;
}

engine::Routine LevelBtn::GiftLater() {
    // The gift depends on status and on the selected pack, both read only after this wait, so a
    // SetStatus made within the 0.1 s still counts.
    co_await engine::Wait(GiftDelay);
    UpdateGiftMarker();
}

void LevelBtn::UpdateGiftMarker() {
    auto* marker = giftBoxMarker.get();
    if (!marker) return;
    const auto* pack = Scripts::Database::GlobalDatabase::FindPackRecord(Variables::selectedPackId);
    const bool regular = pack && !pack->IsBonus;
    // Index counts from 0, so index 4 is level 5 and gets a gift, while index 5 is level 6 and
    // gets none.
    marker->SetActive(regular && status != LevelButtonStatusState::Completed && (index + 1) % 5 == 0);
}

void LevelBtn::SetStatus(LevelButtonStatusState state) {
    status = state;
    if (auto* image = statusImg.get())
        if (auto* looks = LevelBtnConfigurator::Instance()) image->sprite = looks->GetStatusSprite(state);
    if (auto* button = clickZone.get()) button->interactable = state != LevelButtonStatusState::Closed;
    if (auto* lock = lockMark.get()) lock->SetActive(state == LevelButtonStatusState::Closed);
    // White reads on the raspberry of the level to play, cocoa on the pale others.
    if (auto* text = tmp.get()) {
        namespace palette = platform::palette;
        text->color = state == LevelButtonStatusState::Current  ? engine::Color::White()
                      : state == LevelButtonStatusState::Closed ? palette::Cocoa.WithAlpha(0.55f)
                                                                 : palette::Cocoa;
    }
}

void LevelBtn::OpenGame() {
    engine::Debug::Log("Game started");
    if (UIWindow* windows = UIWindow::Instance()) windows->CloseWindow(UIWindow::WindowType::LevelSelector, false);
    events::Publish(events::StartGame{Variables::selectedPackId, index, true});
}
