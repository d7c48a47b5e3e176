/*
 * Routes a notice to the installed handler as unresolved text keys, or turns it into English words
 * on standard error when no handler is set.
 */
#include "database/PlayerDataNotice.h"

#include <cstdio>

#include "engine/Format.h"
#include "platform/Localization.h"

namespace Scripts::Database {

namespace {
PlayerDataNotice::Show& Installed() {
    // Created on first use, so a call made during static initialisation still finds a constructed,
    // empty handler.
    static PlayerDataNotice::Show show;
    return show;
}
}  // namespace

void PlayerDataNotice::Tell(const Sentences& notice) {
    if (notice.empty()) return;
    if (Installed()) {
        Installed()(notice);
        return;
    }
    std::fprintf(stderr, "Quenby: %s\n", Words(notice, "English").c_str());
}

std::string PlayerDataNotice::Words(const Sentences& notice, const std::string& language) {
    const platform::Localization& texts = platform::Localization::Instance();
    std::string words;
    for (const Sentence& s : notice) {
        std::string sentence = texts.Get(s.key, language);
        // The part is itself a text key, looked up in the same language before it fills the
        // sentence.
        if (!s.partKey.empty()) sentence = engine::Format(sentence, texts.Get(s.partKey, language));
        words += (words.empty() ? "" : " ") + sentence;
    }
    return words;
}

void PlayerDataNotice::SetShow(Show show) { Installed() = std::move(show); }

}  // namespace Scripts::Database
