#include "app/dev/ArtSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "economy/CakeArt.h"
#include "economy/FurnaceArt.h"
#include "economy/LootboxArt.h"
#include "economy/RewardArt.h"
#include "economy/SkinArt.h"
#include "screens/MenuArt.h"
#include "screens/SettingsArt.h"
#include "screens/PackArt.h"
#include "platform/CairoCanvas.h"
#include "platform/CairoFont.h"
#include "platform/PictureBook.h"
#include "platform/Palette.h"

namespace app {

namespace {

using engine::Color;

cairo_surface_t* Surface(const engine::Texture& t) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.width(), t.height());
    platform::RgbaToCairo(t.pixels().data(), t.width(), t.height(), s);
    return s;
}

// Part of a texture (pixels) stretched onto a box of the sheet.
void Blit(cairo_t* cr, cairo_surface_t* s, engine::Rect from, engine::Rect to) {
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, to.x, to.y, to.width, to.height);
    cairo_clip(cr);
    cairo_translate(cr, to.x, to.y);
    cairo_scale(cr, to.width / from.width, to.height / from.height);
    cairo_set_source_surface(cr, s, -from.x, -from.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A sprite in a box, nine-sliced as the interface draws it (borders at half their pixels).
void DrawSprite(cairo_t* cr, const engine::Sprite& sprite, engine::Rect box, float scale) {
    cairo_surface_t* s = Surface(*sprite.texture);
    const float w = static_cast<float>(sprite.texture->width()), h = static_cast<float>(sprite.texture->height());
    const float l = sprite.borderLeft, r = sprite.borderRight, t = sprite.borderTop, b = sprite.borderBottom;
    if (l + r + t + b <= 0) {
        Blit(cr, s, {0, 0, w, h}, box);
    } else {
        const float k = 0.5f * scale;
        const float xs[] = {0, l, w - r, w}, ys[] = {0, t, h - b, h};
        const float dx[] = {box.x, box.x + l * k, box.xMax() - r * k, box.xMax()};
        const float dy[] = {box.y, box.y + t * k, box.yMax() - b * k, box.yMax()};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                Blit(cr, s, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
    }
    cairo_surface_destroy(s);
}

// A straight rope as the board lays it: one texture repeat every 2.5 widths.
void DrawRope(cairo_t* cr, const engine::Material& rope, engine::Rect box) {
    cairo_surface_t* s = Surface(*rope.texture);
    const double tw = rope.texture->width(), th = rope.texture->height();
    const double width = box.height, repeat = width * 2.5;
    cairo_save(cr);
    platform::RoundedRectanglePath(cr, box, box.height / 2);
    cairo_clip(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, repeat / tw, width / th);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double size, Color color, bool centred) {
    if (cairo_font_face_t* face = platform::CairoFont::Bold()) cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, centred ? x - e.width / 2 - e.x_bearing : x, y);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_show_text(cr, text.c_str());
}

ArtSheet::Section SkinSection() {
    SkinArt& art = SkinArt::Get();
    ArtSheet::Section ropes{"Rope skins: the board's piece, the tile preview, the locked look", {}};
    for (int id = 0; id < SkinArt::RopeCount; ++id) {
        ropes.entries.push_back(ArtSheet::Entry::OfRope("rope " + std::to_string(id), art.Rope(id), {220, 34}));
        ropes.entries.push_back(ArtSheet::Entry::Of("preview", art.Preview(Reward::Prize::Rope, id), {128, 128}));
        ropes.entries.push_back(ArtSheet::Entry::Of("locked", art.Locked(Reward::Prize::Rope, id), {128, 128}));
    }
    return ropes;
}

ArtSheet::Section PegSection() {
    SkinArt& art = SkinArt::Get();
    ArtSheet::Section pegs{"Peg skins: on the board, the tile preview, the locked look", {}};
    for (int id = 0; id < SkinArt::PegCount; ++id) {
        // On a 1080-wide screen a peg is 0.6 world units, about 103 canvas units.
        pegs.entries.push_back(ArtSheet::Entry::Of("peg " + std::to_string(id), art.Peg(id), {103, 103}));
        pegs.entries.push_back(ArtSheet::Entry::Of("preview", art.Preview(Reward::Prize::Point, id), {128, 128}));
        pegs.entries.push_back(ArtSheet::Entry::Of("locked", art.Locked(Reward::Prize::Point, id), {128, 128}));
    }
    return pegs;
}

ArtSheet::Section TileSection() {
    SkinArt& art = SkinArt::Get();
    ArtSheet::Section tiles{"Skin tiles", {}};
    tiles.entries.push_back(ArtSheet::Entry::Of("tile", art.Tile(), {220, 220}));
    tiles.entries.push_back(ArtSheet::Entry::Of("in use", art.TileSelected(), {220, 220}));
    tiles.entries.push_back(ArtSheet::Entry::Of("check", art.Check(), {56, 56}));
    tiles.entries.push_back(ArtSheet::Entry::Of("lock", art.Lock(), {56, 56}));
    // A tile as the window will lay it out: the chip, the preview and its mark.
    auto chip = art.Tile();
    tiles.entries.push_back(ArtSheet::Entry::Stack("owned, in use",
                                                   {{art.TileSelected(), {0, 0, 1, 1}},
                                                    {art.Preview(Reward::Prize::Rope, 3), {0.2f, 0.18f, 0.6f, 0.6f}},
                                                    {art.Check(), {0.66f, 0.04f, 0.3f, 0.3f}}},
                                                   {220, 220}));
    tiles.entries.push_back(ArtSheet::Entry::Stack("not owned",
                                                   {{chip, {0, 0, 1, 1}},
                                                    {art.Locked(Reward::Prize::Point, 9), {0.2f, 0.18f, 0.6f, 0.6f}},
                                                    {art.Lock(), {0.62f, 0.58f, 0.3f, 0.3f}}},
                                                   {220, 220}));
    return tiles;
}

ArtSheet::Section RewardSection() {
    RewardArt& art = RewardArt::Get();
    ArtSheet::Section s{"Prizes: at a counter's size and the reward window's; the new badge, the rays", {}};
    for (Reward::Prize p : {Reward::Prize::Candie, Reward::Prize::Cake, Reward::Prize::Hint, Reward::Prize::None})
        s.entries.push_back(ArtSheet::Entry::Of(Reward::ToString(p), art.Prize(p, RewardArt::Size::Counter), {64, 64}));
    for (Reward::Prize p : {Reward::Prize::Candie, Reward::Prize::Cake, Reward::Prize::Hint, Reward::Prize::None})
        s.entries.push_back(ArtSheet::Entry::Of(Reward::ToString(p), art.Prize(p, RewardArt::Size::Window), {200, 200}));
    s.entries.push_back(ArtSheet::Entry::Of("new", art.NewBadge(), {96, 96}));
    s.entries.push_back(ArtSheet::Entry::Of("rays", art.Rays(), {240, 240}));
    s.entries.push_back(ArtSheet::Entry::Stack("a skin won",
                                               {{art.Rays(), {0, 0, 1, 1}},
                                                {SkinArt::Get().Preview(Reward::Prize::Point, 5), {0.2f, 0.2f, 0.6f, 0.6f}},
                                                {art.NewBadge(), {0.62f, 0.12f, 0.3f, 0.3f}}},
                                               {240, 240}));
    return s;
}

ArtSheet::Section CandySection() {
    PackArt& art = PackArt::Get();
    ArtSheet::Section s{"Pack candies", {}};
    for (int i = 0; i < CandyIconCount; ++i) {
        auto icon = static_cast<CandyIcon>(i);
        s.entries.push_back(ArtSheet::Entry::Of(std::string(CandyIconName(icon)), art.Candy(icon), {160, 160}));
    }
    return s;
}

ArtSheet::Section PackSection() {
    PackArt& art = PackArt::Get();
    ArtSheet::Section s{"Pack panels, states, level buttons, the bonus purchase", {}};
    const struct {
        BackColor color;
        CandyIcon icon;
        PackStatus status;
        const char* title;
        const char* progress;
    } panels[] = {{BackColor::Blue, CandyIcon::LicoriceValley, PackStatus::Completed, "Licorice Valley", ""},
                  {BackColor::Green, CandyIcon::MarshmallowHighlands, PackStatus::Running, "Marshmallow Highlands", "12/40"},
                  {BackColor::Red, CandyIcon::CaramelKingdom, PackStatus::Closed, "Caramel Kingdom", ""},
                  {BackColor::Pink, CandyIcon::CupcakeCity, PackStatus::Closed, "Cupcake City", ""}};
    for (const auto& p : panels) {
        // As the panel lays them out: the candy on one side, the title on the other.
        const bool left = p.color == BackColor::Blue || p.color == BackColor::Pink;
        const float iconX = left ? 0.06f : 0.74f, statusX = left ? 0.2f : 0.66f, textX = left ? 0.62f : 0.38f;
        // A closed pack's candy is at half alpha.
        ArtSheet::Entry e = ArtSheet::Entry::Stack(std::string("panel ") + (left ? "(candy left)" : "(candy right)"),
                                                   {{art.Panel(p.color), {0, 0, 1, 1}},
                                                    {art.IconWell(), {iconX - 0.02f, 0.02f, 0.24f, 0.96f}},
                                                    {art.Candy(p.icon), {iconX, 0.12f, 0.2f, 0.76f}, p.status == PackStatus::Closed ? 0.5f : 1},
                                                    {art.Status(p.status), {statusX, 0.52f, 0.1f, 0.38f}}},
                                                   {800, 220});
        e.words.push_back({p.title, {textX, 0.42f}, 48, platform::palette::Cocoa.WithAlpha(p.status == PackStatus::Closed ? 0.55f : 1)});
        if (*p.progress) e.words.push_back({p.progress, {textX, 0.72f}, 40, platform::palette::Raspberry});
        s.entries.push_back(std::move(e));
    }
    s.entries.push_back(ArtSheet::Entry::Of("completed", art.Status(PackStatus::Completed), {88, 88}));
    s.entries.push_back(ArtSheet::Entry::Of("running", art.Status(PackStatus::Running), {88, 88}));
    s.entries.push_back(ArtSheet::Entry::Of("closed", art.Status(PackStatus::Closed), {88, 88}));
    s.entries.push_back(ArtSheet::Entry::Of("gift", art.GiftMarker(), {72, 72}));
    const struct {
        LevelButtonStatusState state;
        const char* label;
        const char* number;
        engine::Color color;
    } levels[] = {{LevelButtonStatusState::Completed, "completed", "4", platform::palette::Cocoa},
                  {LevelButtonStatusState::Current, "current", "5", engine::Color::White()},
                  {LevelButtonStatusState::Closed, "closed", "6", platform::palette::Cocoa.WithAlpha(0.5f)}};
    for (const auto& l : levels) {
        ArtSheet::Entry e = ArtSheet::Entry::Of(l.label, art.LevelButton(l.state), {168, 168});
        e.words.push_back({l.number, {0.5f, 0.44f}, 64, l.color});
        if (l.state == LevelButtonStatusState::Current) e.layers.push_back({art.GiftMarker(), {0.66f, 0.0f, 0.36f, 0.36f}});
        // A closed level's padlock, where the level list puts it.
        if (l.state == LevelButtonStatusState::Closed) e.layers.push_back({art.LevelLock(), {0.607f, 0.583f, 0.381f, 0.381f}});
        e.sprite = nullptr;
        e.layers.insert(e.layers.begin(), {art.LevelButton(l.state), {0, 0, 1, 1}});
        s.entries.push_back(std::move(e));
    }
    for (bool can : {true, false}) {
        ArtSheet::Entry e = ArtSheet::Entry::Of(can ? "purchase" : "not enough cakes", art.PurchaseButton(can), {300, 120});
        e.words.push_back({"7", {0.6f, 0.44f}, 52, can ? engine::Color::White() : platform::palette::Cocoa.WithAlpha(0.6f)});
        s.entries.push_back(std::move(e));
    }
    return s;
}

ArtSheet::Section MenuSection() {
    MenuArt& art = MenuArt::Get();
    ArtSheet::Section s{"Menu: the logo, the top bar's counters, the bottom bar", {}};
    s.entries.push_back(ArtSheet::Entry::Of("logo", art.Logo(), {MenuArt::LogoWidth, MenuArt::LogoHeight}));
    const struct {
        Bank::Currency currency;
        const char* number;
        float width;
    } chips[] = {{Bank::Currency::Candies, "1250", 300}, {Bank::Currency::Cake, "3", 230}, {Bank::Currency::Hint, "12", 240}};
    for (const auto& chip : chips) {
        ArtSheet::Entry e = ArtSheet::Entry::Of(Bank::ToString(chip.currency), art.CounterChip(chip.currency), {chip.width, MenuArt::ChipHeight});
        e.words.push_back({chip.number, {(118 + (chip.width - 118 - 44) / 2) / chip.width, 0.52f}, 48, platform::palette::Cocoa});
        s.entries.push_back(std::move(e));
    }
    const char* names[] = {"play", "shop", "settings", "skins", "lootbox", "furnace", "cakes", "bonus"};
    std::vector<ArtSheet::Layer> bar{{art.BarPlate(), {0, 0, 1, 1}}};
    for (int i = 0; i < MenuArt::BarButtonCount; ++i) {
        auto b = static_cast<MenuArt::BarButton>(i);
        float w = b == MenuArt::BarButton::Play ? 2 * MenuArt::ButtonUnits : MenuArt::ButtonUnits;
        s.entries.push_back(ArtSheet::Entry::Of(names[i], art.Button(b), {w, MenuArt::ButtonUnits}));
    }
    // The bar as the menu lays it out, on a 1080-wide screen.
    const MenuArt::BarButton row[] = {MenuArt::BarButton::Settings, MenuArt::BarButton::Lootbox, MenuArt::BarButton::Play,
                                      MenuArt::BarButton::Furnace, MenuArt::BarButton::Shop};
    float x = 0.05f;
    for (MenuArt::BarButton b : row) {
        float w = (b == MenuArt::BarButton::Play ? 2 * MenuArt::ButtonUnits : MenuArt::ButtonUnits) * 0.82f / 1040;
        bar.push_back({art.Button(b), {x, 0.18f, w, 0.64f}});
        x += w + 0.04f;
    }
    s.entries.push_back(ArtSheet::Entry::Stack("the bottom bar", bar, {1040, 220}));
    // The rabbit as the menu puts it together: ears behind the head, the paw raised.
    const float R = MenuArt::RabbitUnits, E = MenuArt::EarUnits / R, P = MenuArt::PawUnits / R;
    using Part = MenuArt::RabbitPart;
    s.entries.push_back(ArtSheet::Entry::Stack("the rabbit", {{art.Rabbit(Part::LeftEar), {0.33f - E / 2, -0.28f, E, E}},
                                                              {art.Rabbit(Part::RightEar), {0.67f - E / 2, -0.28f, E, E}},
                                                              {art.Rabbit(Part::Body), {0, 0, 1, 1}},
                                                              {art.Rabbit(Part::Paw), {0.72f - P / 2, 0.46f, P, P}}},
                                                {R, R}));
    s.entries.push_back(ArtSheet::Entry::Stack("blinking", {{art.Rabbit(Part::Body), {0, 0, 1, 1}}, {art.Rabbit(Part::Blink), {0, 0, 1, 1}}},
                                               {R / 2, R / 2}));
    s.entries.push_back(ArtSheet::Entry::Stack("a pop-up hint", {{art.Bubble(), {0, 0, 1, 0.78f}}, {art.BubbleTail(), {0.42f, 0.74f, 0.16f, 0.26f}}},
                                               {360, 140}));
    s.entries.push_back(ArtSheet::Entry::Of("no hints left", art.PlusBadge(), {72, 72}));
    return s;
}

ArtSheet::Section SettingsSection() {
    SettingsArt& art = SettingsArt::Get();
    ArtSheet::Section s{"Settings: switch, badges, flags, arrows, language panels, stars", {}};
    const float w = SettingsArt::TrackWidth, h = SettingsArt::TrackHeight, k = SettingsArt::KnobSize / w;
    for (bool on : {true, false}) {
        ArtSheet::Entry e = ArtSheet::Entry::Stack(on ? "switch on" : "switch off",
                                                   {{on ? art.TrackOn() : art.TrackOff(), {0, 0, 1, 1}},
                                                    {art.Knob(), {on ? 1 - k : 0, 0, k, 1}}},
                                                   {w, h});
        e.words.push_back({on ? "ON" : "OFF", {on ? 0.28f : 0.74f, 0.52f}, 34, on ? engine::Color::White() : platform::palette::Cocoa});
        s.entries.push_back(std::move(e));
    }
    const char* badges[] = {"sound", "music", "vibration", "contrast", "language", "mail", "rate", "sign in", "signed in"};
    for (int i = 0; i < SettingsArt::BadgeCount; ++i)
        s.entries.push_back(ArtSheet::Entry::Of(badges[i], art.BadgeOf(static_cast<SettingsArt::Badge>(i)),
                                                {SettingsArt::BadgeSize, SettingsArt::BadgeSize}));
    for (const char* lang : {"English", "Russian", "Spanish", "French", "German", "another"})
        s.entries.push_back(ArtSheet::Entry::Of(lang, art.Flag(lang), {SettingsArt::FlagWidth, SettingsArt::FlagHeight}));
    s.entries.push_back(ArtSheet::Entry::Of("back", art.Arrow(false), {SettingsArt::ArrowSize, SettingsArt::ArrowSize}));
    s.entries.push_back(ArtSheet::Entry::Of("forward", art.Arrow(true), {SettingsArt::ArrowSize, SettingsArt::ArrowSize}));
    s.entries.push_back(ArtSheet::Entry::Of("chosen language", art.PanelSelected(), {520, 132}));
    s.entries.push_back(ArtSheet::Entry::Of("another language", art.PanelDefault(), {520, 132}));
    ArtSheet::Entry chip = ArtSheet::Entry::Of("language name", art.NameChip(), {220, 84});
    chip.words.push_back({"English", {0.5f, 0.5f}, 42, platform::palette::Raspberry});
    s.entries.push_back(std::move(chip));
    s.entries.push_back(ArtSheet::Entry::Of("tick", art.Tick(), {80, 80}));
    s.entries.push_back(ArtSheet::Entry::Of("stars", art.Stars(), {SettingsArt::StarsWidth, SettingsArt::StarsHeight}));
    return s;
}

ArtSheet::Section LootboxSection() {
    LootboxArt& art = LootboxArt::Get();
    ArtSheet::Section s{"Lootbox: a box closed, opened and rare; the advert badge; a box claimed", {}};
    s.entries.push_back(ArtSheet::Entry::Of("closed", art.BoxPicture(LootboxArt::Box::Closed), {240, 240}));
    s.entries.push_back(ArtSheet::Entry::Of("opened", art.BoxPicture(LootboxArt::Box::Opened), {240, 240}));
    s.entries.push_back(ArtSheet::Entry::Of("rare", art.BoxPicture(LootboxArt::Box::Rare), {240, 240}));
    s.entries.push_back(ArtSheet::Entry::Of("advert", art.AdBadge(), {72, 72}));
    s.entries.push_back(ArtSheet::Entry::Stack("claimed: 2 hints",
                                               {{RewardArt::Get().Rays(), {0, 0, 1, 1}, 0.8f},
                                                {RewardArt::Get().Prize(Reward::Prize::Hint, RewardArt::Size::Window), {0.18f, 0.14f, 0.64f, 0.64f}}},
                                               {240, 240}));
    s.entries.back().words.push_back({"2", {0.72f, 0.8f}, 56, platform::palette::Cocoa});
    return s;
}

ArtSheet::Section FurnaceSection() {
    FurnaceArt& art = FurnaceArt::Get();
    ArtSheet::Section s{"Furnace: idle, baking, done", {}};
    s.entries.push_back(ArtSheet::Entry::Of("idle", art.Furnace(FurnaceArt::State::Idle), {FurnaceArt::Units, FurnaceArt::Units}));
    s.entries.push_back(ArtSheet::Entry::Of("baking", art.Furnace(FurnaceArt::State::Baking), {FurnaceArt::Units, FurnaceArt::Units}));
    s.entries.push_back(ArtSheet::Entry::Of("done", art.Furnace(FurnaceArt::State::Done), {FurnaceArt::Units, FurnaceArt::Units}));
    return s;
}

ArtSheet::Section CakeSection() {
    CakeArt& art = CakeArt::Get();
    ArtSheet::Section s{"Cakes: the eight, complete; one being built; the complete badge, the progress dots", {}};
    const int layers[CakeArt::CakeCount] = {4, 4, 5, 5, 6, 6, 7, 8};
    auto cake = [&](int index, int count, int open, const std::string& label) {
        const CakeArt::CakePicture& picture = art.Cake(index, count);
        std::vector<ArtSheet::Layer> stack{{picture.stand, {0, 0, 1, 1}}};
        for (int k = 0; k < open; ++k) stack.push_back({picture.layers[static_cast<std::size_t>(k)].sprite, picture.layers[static_cast<std::size_t>(k)].at});
        if (open == count) stack.push_back({art.CompleteBadge(), {0.74f, 0.02f, 0.24f, 0.24f}});
        s.entries.push_back(ArtSheet::Entry::Stack(label, stack, {280, 280}));
    };
    for (int i = 0; i < CakeArt::CakeCount; ++i) cake(i, layers[i], layers[i], "cake " + std::to_string(i) + ", " + std::to_string(layers[i]) + " layers");
    for (int open = 0; open <= 5; ++open) cake(2, 5, open, std::to_string(open) + " of 5");
    s.entries.push_back(ArtSheet::Entry::Of("complete", art.CompleteBadge(), {120, 120}));
    s.entries.push_back(ArtSheet::Entry::Of("lit", art.ProgressDot(true), {56, 56}));
    s.entries.push_back(ArtSheet::Entry::Of("unlit", art.ProgressDot(false), {56, 56}));
    return s;
}

}  // namespace

ArtSheet::Entry ArtSheet::Entry::Of(std::string label, engine::SpritePtr sprite, engine::Vec2 size) {
    Entry e;
    e.label = std::move(label);
    e.sprite = std::move(sprite);
    e.size = size;
    return e;
}

ArtSheet::Entry ArtSheet::Entry::OfRope(std::string label, engine::MaterialPtr rope, engine::Vec2 size) {
    Entry e;
    e.label = std::move(label);
    e.rope = std::move(rope);
    e.size = size;
    return e;
}

ArtSheet::Entry ArtSheet::Entry::Stack(std::string label, std::vector<Layer> layers, engine::Vec2 size) {
    Entry e;
    e.label = std::move(label);
    e.layers = std::move(layers);
    e.size = size;
    return e;
}

std::vector<ArtSheet::Section> ArtSheet::Sections(const std::string& only) {
    std::vector<Section> all;
    platform::PictureBook::Batch skins(SkinArt::Get().boardBook());
    platform::PictureBook::Batch tiles(SkinArt::Get().tilesBook());
    auto add = [&](Section s) {
        if (only.empty() || s.title.rfind(only, 0) == 0) all.push_back(std::move(s));
    };
    platform::PictureBook::Batch rewards(RewardArt::Get().book());
    platform::PictureBook::Batch packs(PackArt::Get().book());
    platform::PictureBook::Batch menu(MenuArt::Get().book());
    platform::PictureBook::Batch settings(SettingsArt::Get().book());
    platform::PictureBook::Batch lootbox(LootboxArt::Get().book());
    platform::PictureBook::Batch furnace(FurnaceArt::Get().book());
    platform::PictureBook::Batch cakes(CakeArt::Get().book());
    add(MenuSection());
    add(SettingsSection());
    add(RewardSection());
    add(LootboxSection());
    add(FurnaceSection());
    add(CakeSection());
    add(CandySection());
    add(PackSection());
    add(SkinSection());
    add(PegSection());
    add(TileSection());
    return all;
}

Status ArtSheet::Write(const std::string& pngPath, float scale, const std::string& only) {
    const std::vector<Section> sections = Sections(only);
    const double margin = 48 * scale, gap = 28 * scale, labelSpace = 34 * scale, titleSpace = 70 * scale;
    const double width = 1600 * scale;
    // Lay out first to know the height.
    struct Placed {
        const Entry* entry;
        engine::Rect box;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<std::string, double>> titles;
    double y = margin;
    for (const Section& s : sections) {
        titles.push_back({s.title, y + 40 * scale});
        y += titleSpace;
        double x = margin, rowHeight = 0;
        for (const Entry& e : s.entries) {
            double w = e.size.x * scale, h = e.size.y * scale;
            if (x + w > width - margin && x > margin) {
                x = margin;
                y += rowHeight + labelSpace + gap;
                rowHeight = 0;
            }
            placed.push_back({&e, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)}});
            x += std::max(w, 120.0 * scale) + gap;
            rowHeight = std::max(rowHeight, h);
        }
        y += rowHeight + labelSpace + gap * 2;
    }
    const int W = static_cast<int>(width), H = static_cast<int>(y + margin);
    platform::CairoCanvas c(W, H);
    cairo_t* cr = c.cr();
    c.SetLinearGradient({0, 0}, {0, static_cast<float>(H)},
                        {{0.0f, platform::palette::BackgroundTop}, {0.55f, platform::palette::BackgroundMiddle}, {1.0f, platform::palette::BackgroundBottom}});
    cairo_paint(cr);
    for (const auto& [title, ty] : titles) Label(cr, title, margin, ty, 30 * scale, platform::palette::Cocoa, false);
    for (const Placed& p : placed) {
        const Entry& e = *p.entry;
        if (e.sprite) DrawSprite(cr, *e.sprite, p.box, scale);
        if (e.rope) DrawRope(cr, *e.rope, p.box);
        for (const Layer& l : e.layers) {
            if (!l.sprite) continue;
            cairo_push_group(cr);
            DrawSprite(cr, *l.sprite,
                       {p.box.x + l.at.x * p.box.width, p.box.y + l.at.y * p.box.height, l.at.width * p.box.width, l.at.height * p.box.height},
                       scale);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, l.alpha);
        }
        for (const auto& w : e.words) {
            // Centred on the point like the interface's middle alignment.
            if (cairo_font_face_t* face = platform::CairoFont::Bold()) cairo_set_font_face(cr, face);
            cairo_set_font_size(cr, w.size * scale);
            cairo_text_extents_t ext;
            cairo_text_extents(cr, w.text.c_str(), &ext);
            double x = p.box.x + w.at.x * p.box.width, y = p.box.y + w.at.y * p.box.height;
            cairo_move_to(cr, w.centred ? x - ext.width / 2 - ext.x_bearing : x, y - ext.height / 2 - ext.y_bearing);
            cairo_set_source_rgba(cr, w.color.r, w.color.g, w.color.b, w.color.a);
            cairo_show_text(cr, w.text.c_str());
        }
        Label(cr, e.label, p.box.x + p.box.width / 2, p.box.yMax() + 24 * scale, 17 * scale, platform::palette::Cocoa.WithAlpha(0.8f), true);
    }
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, pngPath.c_str()) != CAIRO_STATUS_SUCCESS)
        return Error("cannot write the sheet to " + pngPath);
    return Ok{};
}

}  // namespace app
