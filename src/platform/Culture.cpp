#include "platform/Culture.h"

#include <mutex>
#include <vector>

#include "platform/sdl/SdlDevice.h"

namespace platform {

namespace {

const std::vector<Culture>& All() {
    static const std::array<std::string, 7> enDays = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
    static const std::array<std::string, 12> enMonths = {"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
    static const std::vector<Culture> cultures = {
        {"en-US", "M/d/yyyy", "h:mm:ss tt", "dddd, MMMM d, yyyy", enDays, enMonths},
        {"en-GB", "dd/MM/yyyy", "HH:mm:ss", "dddd, d MMMM yyyy", enDays, enMonths},
        {"de-DE", "dd.MM.yyyy", "HH:mm:ss", "dddd, d. MMMM yyyy",
         {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
         {"Januar", "Februar", "M\u00e4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
          "November", "Dezember"}},
        {"ru-RU", "dd.MM.yyyy", "H:mm:ss", "dddd, d MMMM yyyy '\u0433.'",
         {"\u0432\u043e\u0441\u043a\u0440\u0435\u0441\u0435\u043d\u044c\u0435", "\u043f\u043e\u043d\u0435\u0434\u0435\u043b\u044c\u043d\u0438\u043a",
          "\u0432\u0442\u043e\u0440\u043d\u0438\u043a", "\u0441\u0440\u0435\u0434\u0430", "\u0447\u0435\u0442\u0432\u0435\u0440\u0433",
          "\u043f\u044f\u0442\u043d\u0438\u0446\u0430", "\u0441\u0443\u0431\u0431\u043e\u0442\u0430"},
         {"\u044f\u043d\u0432\u0430\u0440\u044f", "\u0444\u0435\u0432\u0440\u0430\u043b\u044f", "\u043c\u0430\u0440\u0442\u0430",
          "\u0430\u043f\u0440\u0435\u043b\u044f", "\u043c\u0430\u044f", "\u0438\u044e\u043d\u044f", "\u0438\u044e\u043b\u044f",
          "\u0430\u0432\u0433\u0443\u0441\u0442\u0430", "\u0441\u0435\u043d\u0442\u044f\u0431\u0440\u044f",
          "\u043e\u043a\u0442\u044f\u0431\u0440\u044f", "\u043d\u043e\u044f\u0431\u0440\u044f", "\u0434\u0435\u043a\u0430\u0431\u0440\u044f"}},
        {"fr-FR", "dd/MM/yyyy", "HH:mm:ss", "dddd d MMMM yyyy",
         {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
         {"janvier", "f\u00e9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\u00fbt", "septembre", "octobre",
          "novembre", "d\u00e9cembre"}},
        {"es-ES", "dd/MM/yyyy", "H:mm:ss", "dddd, d 'de' MMMM 'de' yyyy",
         {"domingo", "lunes", "martes", "mi\u00e9rcoles", "jueves", "viernes", "s\u00e1bado"},
         {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
          "noviembre", "diciembre"}},
    };
    return cultures;
}

std::mutex g_mutex;
std::string g_device;  // set by SetDevice; empty: ask the device

}  // namespace

const Culture& Culture::Find(const std::string& name) {
    const auto& all = All();
    for (const Culture& c : all)
        if (c.name == name) return c;
    std::string language = name.substr(0, name.find('-'));
    for (const Culture& c : all)
        if (c.name.compare(0, language.size() + 1, language + "-") == 0) return c;
    return all.front();
}

const Culture& Culture::German() { return Find("de-DE"); }

const Culture& Culture::Device() {
    std::string name;
    {
        std::lock_guard lock(g_mutex);
        name = g_device;
    }
    return Find(name.empty() ? sdl::PreferredLocale() : name);
}

void Culture::SetDevice(const std::string& name) {
    std::lock_guard lock(g_mutex);
    g_device = name;
}

}  // namespace platform
