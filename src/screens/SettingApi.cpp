/*
 * Leads from the settings window to the store page, a feedback mail or the language window. RateUs
 * and SendMail end quietly when the connectivity check fails; a question asked through the shared
 * dialog carries the opening step as its callback. SendMail reads the address when that callback
 * runs and builds the link only if IsPlainMailAddress accepts it, because MailLink inserts the
 * address unescaped.
 */
#include "screens/SettingApi.h"

#include <cctype>

#include "engine/Debug.h"
#include "platform/Application.h"
#include "platform/Settings.h"
#include "screens/DialogModal.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "screens/Utilities.h"

#ifndef QUENBY_STORE_PAGE
#define QUENBY_STORE_PAGE ""
#endif
#ifndef QUENBY_FEEDBACK_MAIL
#define QUENBY_FEEDBACK_MAIL ""
#endif

namespace {

void Ask(const char* key, std::function<void()> ok) {
    // With no modal holder or no dialog in it, nothing is asked and ok never runs.
    UIModal* modals = UIModal::Instance();
    if (DialogModal* dialog = modals ? modals->dialogModal.get() : nullptr) dialog->OpenModal(std::move(ok), nullptr, key);
}

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool HostLabelChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

}  // namespace

std::string SettingApi::APP_LINK() {
    return platform::Settings::Current().GetString(platform::Settings::StorePage, QUENBY_STORE_PAGE);
}

std::string SettingApi::FeedbackAddress() {
    return platform::Settings::Current().GetString(platform::Settings::FeedbackMail, QUENBY_FEEDBACK_MAIL);
}

void SettingApi::RateUs(bool withWindow) {
    if (!Scripts::Tools::Utilities::SimpleHasConnection()) return;
    if (withWindow) Ask("modals_redirectToStore", [] { PlatformRate(); });
    else PlatformRate();
}

void SettingApi::PlatformRate() { platform::Application::OpenURL(APP_LINK()); }

void SettingApi::LanguageSelector() {
    if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::LanguageSelector);
}

void SettingApi::SendMail() {
    if (!Scripts::Tools::Utilities::SimpleHasConnection()) return;
    Ask("modals_redirectToMail", [] {
        const std::string address = FeedbackAddress();
        if (!IsPlainMailAddress(address)) {
            engine::Debug::LogWarning("Feedback mail: \"" + address + "\" is not a plain mail address; nothing opened");
            return;
        }
        platform::Application::OpenURL(MailLink(address));
    });
}

std::string SettingApi::MyEscapeURL(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            // The two hex digits are the byte's high and low four bits: '[' is 0x5B, so 5 and 11
            // give "%5B".
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        }
    }
    // A literal plus is already "%2B" here, so each '+' left stands for a space: "a b+c" becomes
    // "a+b%2Bc", then "a%20b%2Bc".
    std::string out;
    for (char c : escaped) {
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

std::string SettingApi::MailLink(const std::string& address) {
    return "mailto:" + address + "?subject=" + MyEscapeURL(MailSubject) + "&body=" + MyEscapeURL("");
}

bool SettingApi::IsPlainMailAddress(const std::string& address) {
    const auto at = address.find('@');
    // Refuses a missing '@', an empty name before it and a second '@'.
    if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
    for (std::size_t i = 0; i < at; ++i) {
        char c = address[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '%' && c != '+' && c != '-') return false;
    }
    // The host: labels of letters, digits and '-', joined by single dots, at least two of them.
    const std::string host = address.substr(at + 1);
    int labels = 0;
    std::size_t start = 0;
    // The equal case is needed for a trailing dot: with "a." start reaches 2, the size, and the
    // empty label found there is refused. An empty host fails the same way.
    while (start <= host.size()) {
        std::size_t dot = host.find('.', start);
        std::string label = host.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!HostLabelChar(c)) return false;
        ++labels;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // A single label such as "localhost" is refused; "mail.example" has two and passes.
    return labels >= 2;
}
