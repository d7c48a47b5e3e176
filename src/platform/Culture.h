#pragma once
// How a culture writes dates and times: its patterns (in the custom-format
// letters d, dd, dddd, M, MM, MMMM, yyyy, H, HH, h, hh, mm, ss, tt, 'literal')
// and its day and month names. A few cultures are built in: the fixed "de-DE"
// the game stores moments in, and the device cultures of the game's languages.
#include <array>
#include <string>

namespace platform {

struct Culture {
    std::string name;            // "de-DE"
    std::string shortDate;       // "dd.MM.yyyy"
    std::string longTime;        // "HH:mm:ss"
    std::string longDate;        // "dddd, d. MMMM yyyy"
    std::array<std::string, 7> days;     // Sunday first
    std::array<std::string, 12> months;  // as written after a day number
    std::string am = "AM";
    std::string pm = "PM";

    // The general ("G") form: short date, a space, long time.
    std::string General() const { return shortDate + " " + longTime; }

    // A built-in culture by name ("ru-RU"); the language alone ("ru") finds its
    // first one; anything else gives "en-US".
    static const Culture& Find(const std::string& name);
    static const Culture& German();  // "de-DE"
    // The device's culture (from its preferred locale) unless set; empty name returns to it.
    static const Culture& Device();
    static void SetDevice(const std::string& name);
};

}  // namespace platform
