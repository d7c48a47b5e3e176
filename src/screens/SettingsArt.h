#pragma once
// The pictures of the settings family: the settings window's switches, row
// badges, language flags and arrows, the sign-in badges, the language
// window's panels and the rating offer's stars. Drawn at twice the size they
// are shown, painted when first asked for and kept in <data>/cache/settings-art.bin.
#include <filesystem>
#include <string>

#include "engine/Render.h"
#include "platform/PictureBook.h"

class SettingsArt {
public:
    enum class Badge { Sound, Music, Vibration, Contrast, Language, Mail, Rate, CloudIn, CloudOut };
    static constexpr int BadgeCount = 9;

    // Canvas units each is drawn for.
    static constexpr float TrackWidth = 192, TrackHeight = 88;  // room beside the knob for the longest word
    static constexpr float KnobSize = 88;  // with its shadow; the ball is 72 across
    static constexpr float BadgeSize = 104;
    static constexpr float FlagWidth = 168, FlagHeight = 112;  // with a shadow margin of 8
    static constexpr float ArrowSize = 132;
    static constexpr float StarsWidth = 560, StarsHeight = 150;

    explicit SettingsArt(std::filesystem::path cacheFile);
    static SettingsArt& Get();
    static std::string CacheKey();

    engine::SpritePtr TrackOn();
    engine::SpritePtr TrackOff();
    engine::SpritePtr Knob();
    engine::SpritePtr BadgeOf(Badge badge);
    // The same badge switched off: grey, its sign struck through (sound, music).
    engine::SpritePtr BadgeOff(Badge badge);
    // The flag of a language as the tables name it; a globe for one without a flag of its own.
    engine::SpritePtr Flag(const std::string& language);
    // A round candy button with a chevron pointing left (or right).
    engine::SpritePtr Arrow(bool right);
    // The language window's panels (nine-slice, corners 28; show with pixelsPerUnitMultiplier 0.5).
    engine::SpritePtr PanelSelected();
    engine::SpritePtr PanelDefault();
    // The pill behind the language's name (nine-slice, round ends).
    engine::SpritePtr NameChip();
    // The tick on the chosen language.
    engine::SpritePtr Tick();
    // Five gold stars in an arc, over the rating offer.
    engine::SpritePtr Stars();

    platform::PictureBook& book() { return _book; }

private:
    platform::PictureBook _book;
};
