// quenby-artsheet: every picture of the game's art families on one PNG.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/dev/ArtSheet.h"
#include "platform/Application.h"

// Reads the options left to right, then checks the scale, sets the data folder if one was given,
// and writes the sheet. The output path goes to standard output on success, while complaints go to
// standard error. The exit status is 2 for a bad command line and 1 for a failed write.
int main(int argc, char** argv) {
    std::string out = "artsheet.png", only, data;
    float scale = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "quenby-artsheet: " << a << " needs a value\n";
                std::exit(2);
            }
            // Advances the loop's own index, so the value is not read again as an option.
            return argv[++i];
        };
        if (a == "--out") out = value();
        else if (a == "--scale") scale = std::strtof(value().c_str(), nullptr);
        else if (a == "--only") only = value();
        else if (a == "--data-dir") data = value();
        else {
            std::cerr << "usage: quenby-artsheet [--out FILE.png] [--scale S] [--only SECTION] [--data-dir DIR]\n"
                         "  S: screen pixels per canvas unit (1: a 1080-wide phone, 2: the pixels drawn)\n";
            return a == "--help" ? 0 : 2;
        }
    }
    // Written as a negation so that NaN is refused too; text that is no number parses as 0 and
    // also ends here.
    if (!(scale > 0.1f && scale <= 4)) {
        std::cerr << "quenby-artsheet: --scale is between 0.1 and 4\n";
        return 2;
    }
    if (!data.empty()) platform::Application::SetPersistentDataPath(data);
    if (Status written = app::ArtSheet::Write(out, scale, only); !written) {
        std::cerr << "quenby-artsheet: " << written.Reason() << "\n";
        return 1;
    }
    std::cout << out << "\n";
    return 0;
}
