// The first launch's language from the system's.
#include <gtest/gtest.h>

#include "frame/Config.h"

TEST(FirstLaunchLanguage, TheSystemLanguageChoosesOneOfTheGamesFive) {
    struct Case {
        const char* system;
        const char* language;
    };
    // "be", "ru" and "uk" all map to Russian, while "it" and "pt", whose languages are not among
    // the results, fall back to English.
    const Case cases[] = {{"be", "Russian"}, {"ru", "Russian"}, {"uk", "Russian"}, {"fr", "French"}, {"de", "German"},
                          {"es", "Spanish"}, {"en", "English"}, {"it", "English"}, {"pt", "English"}, {"", "English"}};
    for (const Case& c : cases) EXPECT_EQ(Config::LanguageFor(c.system), c.language) << c.system;
}
