#pragma once
// What the player is told, once and in plain words, when something happened
// to their saved game: a file that did not read was set aside, the previous
// save was used, or the cloud copy was. The log says the same with paths, but
// the log is off in play. A notice is a list of sentences by text key, put
// into words when it is shown, so it reads in the player's language even
// though the saved game loads before the language is chosen. Until the game
// shows notices (through SetShow), they go to standard error in English.
#include <functional>
#include <string>
#include <vector>

namespace Scripts::Database {

class PlayerDataNotice {
public:
    struct Sentence {
        std::string key;      // the sentence's text key
        std::string partKey;  // the text key of what fills its {0}, if any
    };
    using Sentences = std::vector<Sentence>;
    using Show = std::function<void(const Sentences& notice)>;

    static void Tell(const Sentences& notice);
    // The notice in words, in that language of the text table ("English").
    static std::string Words(const Sentences& notice, const std::string& language);
    // How notices reach the player from now on; null puts standard error back.
    static void SetShow(Show show);
};

}  // namespace Scripts::Database
