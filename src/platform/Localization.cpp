#include "platform/Localization.h"

#include <algorithm>

#include "engine/Debug.h"
#include "platform/Files.h"
#include "platform/LocalizedText.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"

namespace platform {

namespace {

// Splits at raw tabs and decodes escapes in the same pass, so an escaped tab does not end a cell.
// The result has at least one cell, even for an empty line, which lets LoadText call front()
// unchecked. A backslash before some other character yields that character, and one at the very
// end of the line stays as it is.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\t') {
            cells.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            char n = line[++i];
            cells.back() += n == 'n' ? '\n' : n == 't' ? '\t' : n;
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace

Localization& Localization::Instance() {
    static Localization service;
    return service;
}

// Builds the new table in locals and moves it into the members only after the last row has passed,
// which is what keeps the old one intact on failure.
Status Localization::LoadText(std::string_view table, const std::string& sourceName) {
    std::vector<std::string> languages;
    std::unordered_map<std::string, std::vector<std::string>> texts;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    if (table.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start <= table.size()) {
        std::size_t end = table.find('\n', start);
        std::string_view line = table.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Going one past the end stops the loop after a last line without a line break. A table
        // that ends in a line break gives one more, empty line, which is skipped.
        start = end == std::string_view::npos ? table.size() + 1 : end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        auto where = [&] { return sourceName + " line " + std::to_string(lineNumber) + ": "; };
        auto cells = SplitCells(line);
        if (languages.empty()) {
            if (cells.front() != "key" || cells.size() < 2)
                return Status::Fail(where() + "the first row must be \"key\" and the language names");
            languages.assign(cells.begin() + 1, cells.end());
            for (std::size_t i = 0; i < languages.size(); ++i)
                if (languages[i].empty() || std::find(languages.begin(), languages.begin() + static_cast<long>(i),
                                                      languages[i]) != languages.begin() + static_cast<long>(i))
                    return Status::Fail(where() + "language names must be there and differ");
            continue;
        }
        const std::string key = cells.front();
        if (key.empty()) return Status::Fail(where() + "a row without a key");
        if (cells.size() > languages.size() + 1)
            return Status::Fail(where() + "more texts than languages for \"" + key + "\"");
        if (texts.count(key)) return Status::Fail(where() + "\"" + key + "\" appears twice");
        // With two languages, a row of a key and one text has two cells: dropping the key leaves
        // one, and the resize adds an empty second. Get relies on this equal length when it
        // indexes a row.
        cells.erase(cells.begin());
        cells.resize(languages.size());  // missing cells are empty texts
        texts.emplace(key, std::move(cells));
    }
    if (languages.empty()) return Status::Fail(sourceName + ": no header row");
    _languages = std::move(languages);
    _texts = std::move(texts);
    _loaded = true;
    // A language the new table lacks is forgotten, so that CurrentLanguage chooses again.
    if (LanguageColumn() < 0) _current.clear();
    return Ok{};
}

Status Localization::LoadFile(const std::filesystem::path& file) {
    FileBytes read = ReadFile(file, kMaxMapBytes);
    if (!read) return Status::Fail(read.error);
    return LoadText(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()),
                    file.filename().string());
}

void Localization::EnsureLoaded() const {
    if (_loaded) return;
    auto* self = const_cast<Localization*>(this);
    self->_loaded = true;  // one attempt: a missing table is reported once
    auto file = Resources::Find(TablePath);
    if (!file) {
        engine::Debug::LogError(std::string("Localization: no table at ") + TablePath);
        return;
    }
    if (Status s = self->LoadFile(*file); !s) engine::Debug::LogError("Localization: " + s.Reason());
}

const std::vector<std::string>& Localization::Languages() const {
    EnsureLoaded();
    return _languages;
}

int Localization::LanguageColumn() const {
    auto it = std::find(_languages.begin(), _languages.end(), _current);
    return it == _languages.end() ? -1 : static_cast<int>(it - _languages.begin());
}

// Tries the stored preference, then DefaultLanguage, then the first column, taking only names the
// table has; with no languages at all it settles on DefaultLanguage. The choice made here is not
// written to PlayerPrefs; SetLanguage does that.
const std::string& Localization::CurrentLanguage() const {
    EnsureLoaded();
    if (_current.empty() || LanguageColumn() < 0) {
        std::string stored = PlayerPrefs::IsInstalled() ? PlayerPrefs::GetString(LanguageKey, "") : "";
        if (std::find(_languages.begin(), _languages.end(), stored) != _languages.end()) _current = stored;
        else if (std::find(_languages.begin(), _languages.end(), DefaultLanguage) != _languages.end())
            _current = DefaultLanguage;
        else _current = _languages.empty() ? DefaultLanguage : _languages.front();
    }
    return _current;
}

bool Localization::SetLanguage(const std::string& language) {
    EnsureLoaded();
    if (std::find(_languages.begin(), _languages.end(), language) == _languages.end()) {
        engine::Debug::LogWarning("Localization: no language \"" + language + "\"");
        return false;
    }
    // This must come before LocalizeAll, because the texts ask for the current language as they
    // redraw.
    _current = language;
    if (PlayerPrefs::IsInstalled()) PlayerPrefs::SetString(LanguageKey, language);
    LocalizeAll();
    LanguageChanged();
    return true;
}

bool Localization::HasKey(const std::string& key) const {
    EnsureLoaded();
    return _texts.count(key) > 0;
}

std::vector<std::string> Localization::Keys() const {
    EnsureLoaded();
    std::vector<std::string> keys;
    keys.reserve(_texts.size());
    for (const auto& [key, texts] : _texts) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string Localization::Get(const std::string& key) const { return Get(key, CurrentLanguage()); }

std::string Localization::Get(const std::string& key, const std::string& language) const {
    if (key.empty()) return EmptyText;
    EnsureLoaded();
    auto it = _texts.find(key);
    if (it == _texts.end()) return MissingKeyText(key);
    auto lang = std::find(_languages.begin(), _languages.end(), language);
    if (lang == _languages.end()) return EmptyText;
    const std::string& text = it->second[static_cast<std::size_t>(lang - _languages.begin())];
    return text.empty() ? EmptyText : text;
}

void Localization::LocalizeAll() {
    // A text may be made or destroyed while another updates; the walk goes over a copy.
    auto bound = _bound;
    // The search compares pointers before anything is dereferenced, so a text destroyed earlier in
    // the walk is passed over. One bound during the walk is not visited by it.
    for (LocalizedText* t : bound)
        if (std::find(_bound.begin(), _bound.end(), t) != _bound.end()) t->Localize();
}

void Localization::Bind(LocalizedText* text) { _bound.push_back(text); }

void Localization::Unbind(LocalizedText* text) { std::erase(_bound, text); }

}  // namespace platform
