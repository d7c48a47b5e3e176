#pragma once
// What the player is told, once and in plain words, when something happened
// to their saved game: a file that did not read was set aside, the previous
// save was used, or the cloud copy was. The log says the same with paths, but
// the log is off in play. Until the window system shows these in an info
// modal (through SetShow), they go to standard error.
#include <functional>
#include <string>

namespace Scripts::Database {

class PlayerDataNotice {
public:
    using Show = std::function<void(const std::string& text)>;

    static void Tell(const std::string& text);
    // How notices reach the player from now on; null puts standard error back.
    static void SetShow(Show show);
};

}  // namespace Scripts::Database
