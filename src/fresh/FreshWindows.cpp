#include "fresh/FreshWindows.h"

#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "fresh/FreshArt.h"
#include "fresh/FreshPlay.h"
#include "platform/IClipboard.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "platform/Palette.h"
#include "puzzle/LevelCode.h"
#include "screens/UIMenu.h"
#include "screens/UIWindow.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"
#include "screens/WindowLayer.h"

namespace fresh {

namespace {

using engine::GameObject;
using engine::Vec2;
using LevelGen::CalendarDate;
using LevelGen::Difficulty;
namespace palette = platform::palette;
namespace ui = app::ui;

constexpr float CardWidth = 960;
constexpr float RowWidth = CardWidth - 2 * 48;
constexpr float ButtonHeight = 136;
constexpr Difficulty Difficulties[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};

std::string Text(const std::string& key) { return platform::Localization::Instance().Get(key); }
std::string DifficultyKey(Difficulty d) { return "fresh_" + std::string(LevelGen::NameOf(d)); }

template <typename W, typename F>
void OnPress(engine::Button* button, W* window, F press) {
    engine::Handle<W> self(window);
    button->AddListener([self, press] {
        if (self) press(*self.get());
    });
}

// A row of the card that holds its parts where they are placed.
GameObject* Row(GameObject* card, const std::string& name, float height) { return ui::Fixed(card, name, {RowWidth, height}); }

// A line of words across a row.
engine::Text* Line(GameObject* card, const std::string& name, float height, float size, bool bold, engine::Color color) {
    GameObject* row = Row(card, name, height);
    engine::Text* text = ui::Label(row, size, bold, color);
    text->wrap = true;
    return text;
}

// ---- Daily ----------------------------------------------------------------------

WDaily* BuildDaily(const app::WindowLayer& layer, FreshPlay& fresh) {
    app::ReplaceWindow(layer, UIWindow::WindowType::Daily);
    app::WindowFrame frame = app::BuildWindowFrame(layer, "Daily", "fresh_dailyTitle", {CardWidth, 0});
    auto* window = frame.root->AddComponent<WDaily>();
    window->fresh = &fresh;
    const app::WindowArt& art = app::WindowArt::Get();
    GameObject* card = frame.card;

    // Today: its day and length, and a "Solved" chip once it is.
    GameObject* today = Row(card, "Today", 212);
    ui::Background(today, art.line, 0);
    GameObject* caption = ui::Placed(today, "Caption", {0, 1}, {48, -30}, {540, 64});
    ui::Words(caption, "fresh_today", 48, true, palette::Raspberry, engine::TextAlign::MiddleLeft);
    GameObject* line = ui::Placed(today, "Line", {0, 0}, {48, 30}, {540, 96});
    window->todayLine = ui::Label(line, 38, false, palette::Cocoa, engine::TextAlign::MiddleLeft);
    window->todayLine->wrap = true;
    GameObject* solved = ui::Placed(today, "Solved", {1, 0.5f}, {-32, 0}, {220, 96});
    ui::Picture(solved, app::WindowArt::ChipMint(), true);
    GameObject* solvedText = ui::Fill(solved, "Text");
    ui::Rt(solvedText)->Stretch(12, 0, 12, 0);
    ui::Words(solvedText, "fresh_solved", 36, true, palette::Cocoa);
    window->todaySolved = solved;

    engine::Button* play = app::BuildButton(card, "PlayToday", "fresh_playToday", true, {RowWidth, ButtonHeight});
    if (engine::Transform* label = play->transform().Find("Label")) window->playLabel = label->gameObject()->GetComponent<platform::LocalizedText>();
    OnPress(play, window, [](WDaily& w) { w.Play(0); });

    window->streakLine = Line(card, "Streak", 72, 44, true, palette::Raspberry);

    GameObject* lateCaption = Row(card, "LateCaption", 92);
    ui::Words(lateCaption, "fresh_lateDays", 34, false, palette::Cocoa)->wrap = true;

    // The 7 days before today: four on the first row, three on the second.
    constexpr float ChipHeight = 140, Gap = 24;
    constexpr float ChipWidth = (RowWidth - 3 * Gap) / 4;
    GameObject* grid = Row(card, "Days", 2 * ChipHeight + Gap);
    for (int i = 0; i < WDaily::DayChips; ++i) {
        const int row = i / 4, column = i % 4, inRow = row == 0 ? 4 : 3;
        const float rowWidth = inRow * ChipWidth + (inRow - 1) * Gap;
        const float x = -rowWidth / 2 + ChipWidth / 2 + column * (ChipWidth + Gap);
        const float y = row == 0 ? (ChipHeight + Gap) / 2 : -(ChipHeight + Gap) / 2;
        GameObject* chip = ui::Centred(grid, "Day" + std::to_string(i + 1), {x, y}, {ChipWidth, ChipHeight});
        // The chip's face fills the button (its shadow outside it); the whole button takes the tap.
        window->dayFaces[static_cast<std::size_t>(i)] = ui::Background(chip, app::WindowArt::Chip(), app::WindowArt::CardMargin);
        ui::TapPicture(chip, nullptr, false, engine::Color::Clear());
        auto* button = chip->AddComponent<engine::Button>();
        button->pressedScale = 0.95f;
        window->days[static_cast<std::size_t>(i)] = button;
        GameObject* name = ui::Fill(chip, "Name");
        ui::Rt(name)->Stretch(14, 10, 14, 10);
        auto* text = ui::Label(name, 32, true, palette::Cocoa);
        window->dayNames[static_cast<std::size_t>(i)] = text;
        OnPress(button, window, [i](WDaily& w) { w.Play(i + 1); });
    }

    engine::Button* more = app::BuildButton(card, "MoreLevels", "fresh_moreLevels", false, {RowWidth, ButtonHeight});
    OnPress(more, window, [](WDaily& w) {
        w.CloseWindow();
        if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::MoreLevels);
    });

    app::AddWindow(layer, UIWindow::WindowType::Daily, frame, *window);
    return window;
}

// ---- More levels -----------------------------------------------------------------

WMoreLevels* BuildMoreLevels(const app::WindowLayer& layer, FreshPlay& fresh) {
    app::ReplaceWindow(layer, UIWindow::WindowType::MoreLevels);
    app::WindowFrame frame = app::BuildWindowFrame(layer, "MoreLevels", "fresh_moreLevels", {CardWidth, 0});
    auto* window = frame.root->AddComponent<WMoreLevels>();
    window->fresh = &fresh;
    GameObject* caption = Row(frame.card, "Caption", 112);
    ui::Words(caption, "fresh_moreCaption", 40, false, palette::Cocoa)->wrap = true;
    for (int i = 0; i < 3; ++i) {
        const Difficulty d = Difficulties[i];
        GameObject* row = Row(frame.card, std::string(LevelGen::NameOf(d)) + "Row", ButtonHeight);
        engine::Button* play = app::BuildButton(row, i == 0 ? "Easy" : i == 1 ? "Medium" : "Hard", DifficultyKey(d), true, {460, ButtonHeight});
        auto* rt = ui::Rt(play->gameObject());
        rt->anchorMin = rt->anchorMax = {0, 0.5f};
        rt->anchoredPosition = {230, 0};
        OnPress(play, window, [i](WMoreLevels& w) { w.Play(i); });
        GameObject* count = ui::Placed(row, "Count", {1, 0.5f}, {0, 0}, {RowWidth - 460 - 32, ButtonHeight});
        auto* text = ui::Label(count, 36, false, palette::Cocoa, engine::TextAlign::MiddleLeft);
        text->wrap = true;
        window->counts[static_cast<std::size_t>(i)] = text;
    }
    app::AddWindow(layer, UIWindow::WindowType::MoreLevels, frame, *window);
    return window;
}

// ---- Play a code -----------------------------------------------------------------

WPlayCode* BuildPlayCode(const app::WindowLayer& layer, FreshPlay& fresh) {
    app::ReplaceWindow(layer, UIWindow::WindowType::PlayCode);
    app::WindowFrame frame = app::BuildWindowFrame(layer, "PlayCode", "fresh_playCode", {CardWidth, 0});
    auto* window = frame.root->AddComponent<WPlayCode>();
    window->fresh = &fresh;
    const app::WindowArt& art = app::WindowArt::Get();
    GameObject* caption = Row(frame.card, "Caption", 112);
    ui::Words(caption, "fresh_codeCaption", 40, false, palette::Cocoa)->wrap = true;

    GameObject* go = Row(frame.card, "Field", 132);
    ui::Background(go, art.line, 0);
    ui::TapPicture(go, nullptr, false, engine::Color::Clear());  // the whole field takes the tap
    GameObject* text = ui::Node(go, "Text");
    ui::Rt(text)->Stretch(40, 0, 40, 0);
    auto* typed = ui::Label(text, 52, true, palette::Cocoa);
    typed->bestFit = false;
    GameObject* hint = ui::Node(go, "Placeholder");
    ui::Rt(hint)->Stretch(40, 0, 40, 0);
    auto* placeholder = ui::Words(hint, "fresh_codePlaceholder", 40, false, palette::Cocoa.WithAlpha(0.55f));
    GameObject* caret = ui::Node(text, "Caret");
    ui::Rt(caret)->sizeDelta = {5, 64};
    auto* bar = caret->AddComponent<engine::Image>();
    bar->color = palette::Raspberry;
    bar->raycastTarget = false;
    bar->SetEnabled(false);
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = typed;
    field->placeholder = placeholder;
    field->caret = bar;
    field->characterLimit = static_cast<int>(LevelGen::LevelCode::LongestCode() * 2);
    window->field = field;
    field->onSubmit.Connect(engine::Signal<const std::string&>::Handler::Owned(window, [h = engine::Handle<WPlayCode>(window)](const std::string&) {
        if (h) h->Submit();
    }));

    // Why a code is refused: in the warning red, after a cross, never by colour alone.
    GameObject* refusal = Row(frame.card, "Refusal", 104);
    window->reason = ui::Label(refusal, 38, true, palette::Refused);
    window->reason->wrap = true;
    refusal->SetActive(false);
    window->refusal = refusal;

    GameObject* buttons = Row(frame.card, "Buttons", ButtonHeight);
    auto* row = buttons->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childAlignment = engine::TextAlign::MiddleCenter;
    engine::Button* paste = app::BuildButton(buttons, "Paste", "fresh_paste", false, {(RowWidth - 24) * 0.42f, ButtonHeight});
    OnPress(paste, window, [](WPlayCode& w) { w.Paste(); });
    engine::Button* open = app::BuildButton(buttons, "Open", "fresh_open", true, {(RowWidth - 24) * 0.58f, ButtonHeight});
    OnPress(open, window, [](WPlayCode& w) { w.Submit(); });
    app::AddWindow(layer, UIWindow::WindowType::PlayCode, frame, *window);
    return window;
}

// The chip's words: "Sat 02", with a tick once solved.
std::string DayName(const CalendarDate& date, DailyRules::Status status) {
    const std::string day = (date.day < 10 ? "0" : "") + std::to_string(date.day);
    const std::string name = Text("fresh_weekdayShort" + std::to_string(date.Weekday()));
    return (status == DailyRules::Status::Open ? name : "\u2713 " + name) + "\n" + day;
}

}  // namespace

// ---- the windows' behaviour --------------------------------------------------------

void WDaily::Open() {
    Refresh();
    Window::Open();
    // Made off the frame while the player reads the window.
    if (fresh) fresh->PrepareDaily(DailyRules::Today());
}

void WDaily::Refresh() {
    if (!fresh) return;
    const DailyRules& rules = fresh->Daily();
    const std::vector<DailyRules::Day> all = rules.Days();
    if (all.empty()) return;
    const DailyRules::Day& today = all.front();
    if (todayLine)
        todayLine->text = engine::Format(Text("fresh_todayLine"), Text("fresh_weekday" + std::to_string(today.date.Weekday())),
                                         today.date.ToString(), LevelGen::DailyPuzzle::MovesOn(today.date));
    const bool solved = today.status != DailyRules::Status::Open;
    if (todaySolved) todaySolved->SetActive(solved);
    if (playLabel) {
        playLabel->SetKey(solved ? "fresh_playAgain" : "fresh_playToday");
        playLabel->Localize();
    }
    if (streakLine) {
        const int streak = rules.Streak();
        streakLine->text = streak > 0 ? engine::Format(Text("fresh_streak"), DailyRules::StreakText(streak, platform::Localization::Instance().CurrentLanguage()))
                                      : Text("fresh_noStreak");
    }
    for (std::size_t i = 0; i < days.size() && i + 1 < all.size(); ++i) {
        const DailyRules::Day& day = all[i + 1];
        if (dayNames[i]) dayNames[i]->text = DayName(day.date, day.status);
        if (dayFaces[i]) dayFaces[i]->sprite = day.status == DailyRules::Status::Open ? app::WindowArt::Chip() : app::WindowArt::ChipMint();
    }
    engine::Engine::Current().RequestFrame();
}

void WDaily::Play(int daysBefore) {
    if (!fresh) return;
    const CalendarDate date = DailyRules::Today().Plus(-daysBefore);
    CloseWindow();
    if (Status started = fresh->PlayDaily(date); !started) engine::Debug::LogError("The daily puzzle of " + date.ToString() + ": " + started.Reason());
}

void WMoreLevels::Open() {
    Refresh();
    Window::Open();
    // While the player chooses, the first level of each difficulty is made off the frame.
    if (fresh) fresh->PrepareEndless();
}

void WMoreLevels::Refresh() {
    if (!fresh) return;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const Difficulty d = Difficulties[i];
        const LevelGen::MoveRange moves = LevelGen::MovesOf(d);
        if (counts[i])
            counts[i]->text = engine::Format(Text("fresh_moreCount"), moves.fewest, moves.most, fresh->Endless().SolvedCount(d));
    }
}

void WMoreLevels::Play(int difficulty) {
    if (!fresh || difficulty < 0 || difficulty > 2) return;
    CloseWindow();
    if (Status started = fresh->PlayEndless(Difficulties[difficulty]); !started) engine::Debug::LogError("No endless level: " + started.Reason());
}

void WPlayCode::Open() {
    if (refusal) refusal->SetActive(false);
    if (field) field->SetText("");
    Window::Open();
    // Ready to type (a phone shows its keyboard).
    if (field) field->ActivateInputField();
}

void WPlayCode::Paste() {
    if (!fresh || !field) return;
    field->SetText(fresh->Clipboard().Paste());
    if (refusal) refusal->SetActive(false);
}

void WPlayCode::Submit() {
    if (!fresh || !field) return;
    const std::string typed = field->text();
    if (Status started = fresh->PlayCode(typed); !started) {
        if (reason) reason->text = "\u2715 " + FreshPlay::Explain(started.Error().reason);
        if (refusal) refusal->SetActive(true);
        engine::Engine::Current().RequestFrame();
        return;
    }
    CloseWindow();
}

FreshWindows BuildFreshWindows(const app::WindowLayer& layer, FreshPlay& fresh) {
    return {BuildDaily(layer, fresh), BuildMoreLevels(layer, fresh), BuildPlayCode(layer, fresh)};
}

// ---- the menu's shortcuts ------------------------------------------------------------

namespace {

// Shows the streak on the daily shortcut each time the menu shows it.
class DailyEntry : public engine::Component {
public:
    FreshPlay* fresh = nullptr;
    engine::Handle<engine::GameObject> badge;
    engine::Handle<engine::Text> count;

protected:
    void OnEnable() override {
        const int streak = fresh ? fresh->Daily().Streak() : 0;
        if (badge) badge->SetActive(streak > 0);
        if (count) count->text = std::to_string(streak);
    }
};

engine::Button* Shortcut(GameObject* menu, const std::string& name, engine::SpritePtr tile, const std::string& key, Vec2 at,
                         UIWindow::WindowType type) {
    constexpr float Size = 150;
    GameObject* go = ui::Centred(menu, name, at, {Size, Size});
    ui::TapPicture(go, std::move(tile));
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    GameObject* label = ui::Placed(go, "Label", {0.5f, 0}, {0, -48}, {230, 46});
    auto* rt = ui::Rt(label);
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, -25};
    engine::Text* t = ui::Words(label, key, 32, true, palette::Cocoa);
    t->outline = true;
    t->outlineColor = palette::White.WithAlpha(0.85f);
    t->outlineWidth = 3;
    button->AddListener([type] {
        if (UIWindow* windows = UIWindow::Instance(); windows && windows->HasWindow(type)) windows->OpenWindow(type);
    });
    return button;
}

}  // namespace

void BuildMenuShortcuts(GameObject* menu, FreshPlay& fresh) {
    // Above the bonus and cake shortcuts, beside the rabbit's ears.
    constexpr float X = 412, Y = 210;
    engine::Button* daily = Shortcut(menu, "Daily", FreshArt::Get().DailyTile(), "menu_daily", {-X, Y}, UIWindow::WindowType::Daily);
    engine::Button* code = Shortcut(menu, "Code", FreshArt::Get().CodeTile(), "menu_code", {X, Y}, UIWindow::WindowType::PlayCode);
    // The streak in a raspberry chip on the calendar's corner (a number, not a colour alone).
    GameObject* badge = ui::Centred(daily->gameObject(), "Streak", {56, 60}, {84, 64});
    ui::Picture(badge, app::WindowArt::Get().primary, true);
    GameObject* number = ui::Fill(badge, "Count");
    auto* count = ui::Label(number, 36, true, palette::White);
    badge->SetActive(false);
    auto* entry = daily->gameObject()->AddComponent<DailyEntry>();
    entry->fresh = &fresh;
    entry->badge = badge;
    entry->count = count;
    if (auto* uiMenu = menu->GetComponent<UIMenu>()) {
        uiMenu->menuParts.emplace_back(daily->gameObject());
        uiMenu->menuParts.emplace_back(code->gameObject());
    }
}

}  // namespace fresh
