#include "screens/PackPanel.h"

#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/TweenShortcuts.h"
#include "platform/LocalizedText.h"
#include "screens/PackPanelConfigurator.h"
#include "shared/Variables.h"

namespace {
using ClickMethod = void (PackPanel::*)();
constexpr ClickMethod PanelClick = &PackPanel::OnClick;
using UpdateMethod = void (PackPanel::*)(const events::UpdateAmount&);
constexpr UpdateMethod AmountChanged = &PackPanel::FullUpdatePanel;

// Takes a handle because the panel may be gone by the time the wait ends or the first tween
// completes.
engine::Routine BounceLater(engine::Handle<PackPanel> panel, float delay) {
    co_await engine::Wait(delay);
    if (!panel) co_return;
    engine::Transform& t = panel->gameObject()->transform();
    // Ends a bounce still under way, so two tweens don't pull at the same scale.
    engine::Tweens::Kill(&t);
    engine::Tweens::Scale(t, PackPanel::BounceScale, PackPanel::BounceTime)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete([panel] {
            if (!panel) return;
            engine::Debug::Log("Bounced");
            engine::Tweens::Scale(panel->gameObject()->transform(), 1.0f, PackPanel::BounceTime);
        });
}
}  // namespace

PackStatus PackPanel::GetCurrentStatus() {
    auto* local = _database.LocalDatabase();
    const auto* record = local ? local->ProgressContainer().GetByID(id) : nullptr;
    // No local database, no record and a record not yet opened all count as Closed; only an opened
    // pack is checked for completion.
    if (!record || !record->isOpened) status = PackStatus::Closed;
    else status = _database.GlobalDatabase()->IsPackCompleted(id) ? PackStatus::Completed : PackStatus::Running;
    return status;
}

void PackPanel::UpdateStatusDisplay() {
    GetCurrentStatus();
    if (auto* icon = CandieIconPanel.get()) icon->color = status == PackStatus::Closed ? halfAlpha : fullAlpha;
    if (auto* button = clickZone.get()) button->interactable = status != PackStatus::Closed;
    if (auto* text = statusTmp.get()) {
        text->gameObject()->SetActive(status == PackStatus::Running);
        if (status == PackStatus::Running) {
            // Running implies that GetCurrentStatus found a local database, so the pointer needs
            // no check here.
            const auto* record = _database.LocalDatabase()->ProgressContainer().GetByID(id);
            const auto* pack = Scripts::Database::GlobalDatabase::FindPackRecord(id);
            // With 3 levels done out of 20 this reads "3/20"; a missing record or pack counts as
            // 0.
            text->text = std::to_string(record ? record->completed : 0) + "/" + std::to_string(pack ? pack->TotalLevels : 0);
        }
    }
    if (auto* badge = StatusIconPanel.get())
        if (auto* looks = PackPanelConfigurator::Instance()) badge->sprite = looks->GetSprite(status);
}

void PackPanel::SetTitleMaterial() {
    auto* looks = PackPanelConfigurator::Instance();
    if (auto* text = title.get(); text && looks) looks->GetTextMaterial(status).ApplyTo(*text);
}

void PackPanel::UpdateTitle() {
    std::string key;
    engine::Vec2 position;
    PackPanelConfigurator::GetTitle(candyIcon, backColor, key, position);
    if (auto* localizer = tmpLocalizator.get()) {
        localizer->SetKey(key);
        localizer->Localize();
    }
    // Fitting measures the text the title holds at that moment, so this follows Localize.
    if (auto* text = title.get()) {
        text->rectTransform()->anchoredPosition = position;
        FitTitle(*text);
    }
}

void PackPanel::FitTitle(engine::Text& text) {
    // One line while the name fits at a good size; a longer one takes two lines.
    const float size = text.fontSize;
    // Wrapping goes off and the size becomes 38 only for the measurement; the old size is put back
    // either way. In a title box 300 wide, a name measuring 280 stays on one line and one
    // measuring 340 wraps.
    text.wrap = false;
    text.fontSize = OneLineSize;
    const bool fits = text.PreferredSize().x <= text.rectTransform()->size().x;
    text.fontSize = size;
    text.wrap = !fits;
}

void PackPanel::FullUpdatePanel(const events::UpdateAmount&) { FullUpdatePanel(); }

void PackPanel::FullUpdatePanel() {
    if (auto* looks = PackPanelConfigurator::Instance()) {
        if (auto* icon = CandieIconPanel.get()) icon->sprite = looks->GetCandySprite(candyIcon);
        if (auto* back = BackPanelImage.get()) back->sprite = looks->GetPanelSprite(backColor);
    }
    const engine::Vec2 iconAt = PackPanelConfigurator::GetIconPosition(backColor);
    if (auto* icon = CandieIconPanel.get()) icon->rectTransform()->anchoredPosition = iconAt;
    if (auto* seat = iconSeat.get()) seat->anchoredPosition = iconAt;
    if (auto* badge = StatusIconPanel.get()) badge->rectTransform()->anchoredPosition = PackPanelConfigurator::GetStatusPosition(backColor);
    UpdateStatusDisplay();
    SetTitleMaterial();
    UpdateTitle();
}

void PackPanel::Start() { FullUpdatePanel(); }

void PackPanel::OnEnable() {
    UpdateStatusDisplay();
    UpdateTitle();
    if (auto* button = clickZone.get()) button->onClick.Connect(this, PanelClick);
    _subscriptions.Listen<events::UpdateAmount>(this, AmountChanged);
    SetTitleMaterial();
}

void PackPanel::OnDisable() {
    if (auto* button = clickZone.get()) button->onClick.Disconnect(this, PanelClick);
    _subscriptions.StopAll();
}

void PackPanel::OnClick() {
    OnBtnClick();
    Variables::selectedPackId = id;
}

// An inactive panel skips the bounce altogether; it is not held back until the panel shows.
void PackPanel::Bounce(float delay) {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(BounceLater(this, delay));
}
