#include "app/tools/ToolMessage.h"

#include <algorithm>

#include "app/tools/ToolArt.h"
#include "engine/RectTransform.h"
#include "engine/TweenShortcuts.h"

namespace app {

void ToolMessage::Show(const Scripts::Generator::SaveReport& report) {
    if (!card) return;
    using Kind = Scripts::Generator::SaveReport::Kind;
    const ToolArt& art = ToolArt::Get();
    if (badge) badge->sprite = report.kind == Kind::Saved ? art.saved : report.kind == Kind::AskToReplace ? art.question : art.refused;
    if (text) text->text = report.message;
    if (detail) {
        // The whole folder is in the log; the card names its last parts, once: in the
        // command that plays the level when there is one, else on a line of its own.
        std::string folder = ShortFolder(report.folder, 34);
        std::string play = report.play;
        const auto at = report.folder.empty() ? std::string::npos : play.find(report.folder);
        if (at != std::string::npos) play.replace(at, report.folder.size(), folder);
        if (report.folder.empty() || at != std::string::npos) detail->text = play;
        else detail->text = "in " + folder + (play.empty() ? "" : "\n" + play);
    }
    // The sentence and its small print stack, each as tall as its lines; the card grows to hold them.
    const bool hasDetail = detail && !detail->text.empty();
    if (detail) detail->gameObject()->SetActive(hasDetail);
    float height = Padding;
    if (auto* rect = text ? text->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
        rect->anchoredPosition.y = -height;
        rect->sizeDelta.y = text->WrappedHeight(rect->sizeDelta.x);
        height += rect->sizeDelta.y;
    }
    if (auto* rect = hasDetail ? detail->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
        height += Gap;
        rect->anchoredPosition.y = -height;
        rect->sizeDelta.y = detail->WrappedHeight(rect->sizeDelta.x);
        height += rect->sizeDelta.y;
    }
    height = std::max(height + Padding, MinHeight);
    if (auto* rect = card->GetComponent<engine::RectTransform>()) rect->sizeDelta.y = height;
    // The badge sits by the first line, or in the middle of a one-line card.
    if (auto* rect = badge ? badge->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        rect->anchoredPosition.y = -(hasDetail ? Padding + 10 : (height - rect->sizeDelta.y) / 2);
    card->SetActive(true);
    card->transform().SetLocalScale({0.92f, 0.92f, 1});
    engine::Tweens::Scale(card->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
}

std::string ToolMessage::ShortFolder(const std::string& folder, std::size_t most) {
    if (folder.size() <= most) return folder;
    const std::string ellipsis = "\xE2\x80\xA6";
    // Whole trailing parts while they fit, else the tail of the last one.
    std::size_t cut = folder.size();
    for (;;) {
        std::size_t slash = folder.rfind('/', cut == 0 ? 0 : cut - 1);
        if (slash == std::string::npos || folder.size() - slash + 1 > most) break;
        cut = slash;
    }
    if (cut == folder.size()) return ellipsis + folder.substr(folder.size() - (most - 1));
    return ellipsis + folder.substr(cut);
}

void ToolMessage::Clear() {
    if (card) card->SetActive(false);
}

}  // namespace app
