#include "database/PlayerDataNotice.h"

#include <cstdio>

namespace Scripts::Database {

namespace {
PlayerDataNotice::Show& Installed() {
    static PlayerDataNotice::Show show;
    return show;
}
}  // namespace

void PlayerDataNotice::Tell(const std::string& text) {
    if (Installed()) {
        Installed()(text);
        return;
    }
    std::fprintf(stderr, "Quenby: %s\n", text.c_str());
}

void PlayerDataNotice::SetShow(Show show) { Installed() = std::move(show); }

}  // namespace Scripts::Database
