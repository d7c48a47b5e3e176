#pragma once
// The settings window's ways out of the game: the store page to rate it, a
// feedback mail, and the language window. The store page and the feedback
// address are settings ("storePage", "feedbackMail"; their defaults are build
// settings); addresses are opened by the device, never through a shell.
#include <string>

class SettingApi {
public:
    static constexpr const char* MailSubject = "[FEEDBACK]Quenby Rope Puzzle";

    // The store page of the game.
    static std::string APP_LINK();
    static std::string FeedbackAddress();

    // The simple connectivity check first; then, with the window, the
    // "modals_redirectToStore" question before the store page opens.
    static void RateUs(bool withWindow);
    static void RateUs() { RateUs(true); }
    static void PlatformRate();
    // Opens the language window at once.
    static void LanguageSelector();
    // The simple connectivity check, the "modals_redirectToMail" question, then the mail app.
    static void SendMail();

    // Standard URL escaping (a space as "+"), then every "+" as "%20".
    static std::string MyEscapeURL(const std::string& text);
    // "mailto:" + address + "?subject=" + the escaped subject + "&body=" + the escaped (empty) body.
    static std::string MailLink(const std::string& address);
    // Letters, digits and ._%+- before one "@", a dotted host name after it:
    // nothing that could add a header or a second address to the link.
    static bool IsPlainMailAddress(const std::string& address);
};
