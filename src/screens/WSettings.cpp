#include "frame/Events.h"
#include "screens/WSettings.h"

#include <sstream>

#include "database/AndroidServiceSave.h"
#include "database/CloudSave.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scheduler.h"
#include "frame/EventManager.h"
#include "platform/ContrastSetting.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "platform/PlayerPrefs.h"
#include "platform/SoundPlayer.h"
#include "screens/DialogModal.h"
#include "screens/SettingApi.h"
#include "screens/ToggleSwitch.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "screens/UVibration.h"
#include "screens/Utilities.h"
#include "shared/Variables.h"

namespace {

// When there is no modal layer or no dialog, the question is dropped and ok never runs, so a
// caller must not count on an answer.
void Ask(const char* key, std::function<void()> ok) {
    UIModal* modals = UIModal::Instance();
    if (DialogModal* dialog = modals ? modals->dialogModal.get() : nullptr) dialog->OpenModal(std::move(ok), nullptr, key);
}

}  // namespace

// For sound, music and haptic the text is also the preferences key: changing one here would lose
// the players' stored choice.
std::string WSettings::ToString(TogglesType type) {
    switch (type) {
        case TogglesType::Sound: return "Sound";
        case TogglesType::Music: return "Music";
        case TogglesType::Haptic: return "Haptic";
        case TogglesType::HighContrast: return platform::ContrastSetting::PrefsKey;
    }
    // Reached only by a number cast to the type from outside its list: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

std::string WSettings::ToString(Languages language) {
    switch (language) {
        case Languages::English: return "English";
        case Languages::Russian: return "Russian";
        case Languages::Spanish: return "Spanish";
        case Languages::French: return "French";
        case Languages::German: return "German";
    }
    return std::to_string(static_cast<int>(language));
}

// ---- the switches --------------------------------------------------------------------

float WSettings::GetVolume(TogglesType type) {
    // The contrast choice is turned into 1 or 0, so IsOn can use the same threshold for every
    // switch.
    if (type == TogglesType::HighContrast) return platform::ContrastSetting::IsOn() ? ON_VOLUME : OFF_VOLUME;
    return platform::PlayerPrefs::GetFloat(ToString(type), defaultVolume);
}

// The contrast store keeps only on or off, so a level between is lost: 0.5 is stored as on and
// read back as 1.
void WSettings::SaveVolume(TogglesType type, float value) {
    if (type == TogglesType::HighContrast) platform::ContrastSetting::Set(value > 0.001f);
    else platform::PlayerPrefs::SetFloat(ToString(type), value);
}

// VolumeChanged is raised before the value is stored, so a listener has to use the value it is
// handed; GetVolume may still give the old one. Haptic and contrast raise no signal.
void WSettings::SetDeviceVolume(TogglesType type, float value) {
    platform::ISoundPlayer& player = platform::SoundPlayer::Get();
    switch (type) {
        case TogglesType::Sound:
            player.SetSoundVolume(value);
            VolumeChanged(type, value);
            break;
        case TogglesType::Music:
            player.SetMusicVolume(value);
            VolumeChanged(type, value);
            break;
        case TogglesType::Haptic:
            // Only switching on vibrates, as a sample of what was chosen; switching off goes
            // straight to the store.
            if (value > 0) UVibration::Vibrate(SwitchOnVibration);
            break;
        case TogglesType::HighContrast: break;  // the look follows the stored choice
    }
    SaveVolume(type, value);
}

void WSettings::OnToggleClick(bool isOn, TogglesType type) {
    const float value = isOn ? ON_VOLUME : OFF_VOLUME;
    SetDeviceVolume(type, value);
    std::ostringstream line;
    line << ToString(type) << " Setted to" << value;
    engine::Debug::Log(line.str());
}

// ---- the window ----------------------------------------------------------------------

void WSettings::Connect(const engine::Handle<engine::Button>& button, void (WSettings::*action)()) {
    // A button that is not set is passed over. Each connected one is noted with its action,
    // because OnDisable needs the same pair to disconnect it.
    if (engine::Button* b = button.get()) {
        b->onClick.Connect(this, action);
        _connected.emplace_back(button, action);
    }
}

void WSettings::OnEnable() {
    Window::OnEnable();
    googlePlayServicesButton.SetUp(*this);
    Connect(mailBtn, &WSettings::OnMail);
    Connect(rateUsBtn, &WSettings::OnRate);
    Connect(languageBtn, &WSettings::OnLanguageSelector);
    Connect(arrowRight, &WSettings::ChangeLocalizationForward);
    Connect(arrowLeft, &WSettings::ChangeLocalizationBack);
    Connect(DEV_unlockAll, &WSettings::UnlockAll);
    Connect(DEV_cheatCurrencies, &WSettings::CheatCurrencies);
    _subscriptions.Connect(platform::Localization::Instance().LanguageChanged, this, &WSettings::OnLocalize);
    for (const auto& handle : toggles) {
        ToggleSwitch* toggle = handle.get();
        if (!toggle) continue;
        // The stored state goes in before the handler is connected, so opening the window does not
        // count as a press: no vibration and no second write to the preferences.
        toggle->SetWithoutNotify(IsOn(toggle->type));
        _subscriptions.Connect(toggle->valueChanged, this, &WSettings::OnToggleClick);
    }
    // The language may have changed while the window was disabled and not listening, so the flag
    // is chosen afresh.
    ShowIcon(CurrentIcon());
}

// The handles are resolved again because a button may have gone since OnEnable. The list is
// emptied so that the next OnEnable starts with no old pairs.
void WSettings::OnDisable() {
    _subscriptions.StopAll();
    for (auto& [button, action] : _connected)
        if (engine::Button* b = button.get()) b->onClick.Disconnect(this, action);
    _connected.clear();
    googlePlayServicesButton.Release();
    Window::OnDisable();
}

void WSettings::OnMail() { SettingApi::SendMail(); }

void WSettings::OnRate() { SettingApi::RateUs(); }

void WSettings::OnLanguageSelector() {
    if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::LanguageSelector, true);
}

// ---- the language --------------------------------------------------------------------

int WSettings::CurrentIcon() const {
    // The answer is 0 for an empty list too, so a caller must check icons before it uses the
    // result as an index.
    const std::string& current = platform::Localization::Instance().CurrentLanguage();
    int found = 0;
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i].lang == current) found = static_cast<int>(i);
    return found;
}

// Only an empty list is caught here; otherwise the index must lie within icons, as the results of
// CurrentIcon and ChangeLocalizationBy do.
void WSettings::ShowIcon(int index) {
    engine::Image* image = flagIcon.get();
    if (!image || icons.empty()) return;
    image->sprite = icons[static_cast<std::size_t>(index)].flag;
}

void WSettings::ChangeLocalizationBy(int step) {
    if (icons.empty()) return;
    const int n = static_cast<int>(icons.size());
    // The remainder of a negative number is negative in C++, hence the added n. With 5 icons, back
    // from 0: -1 % 5 is -1, plus 5 is 4, the last icon. Forward from 4: 5 % 5 is 0, the first.
    const int next = ((CurrentIcon() + step) % n + n) % n;
    ShowIcon(next);
    platform::Localization::Instance().SetLanguage(icons[static_cast<std::size_t>(next)].lang);
    engine::Debug::Log("Locaize");
}

void WSettings::ChangeLocalizationForward() { ChangeLocalizationBy(1); }

void WSettings::ChangeLocalizationBack() { ChangeLocalizationBy(-1); }

void WSettings::OnLocalize() { ShowIcon(CurrentIcon()); }

// ---- the developer buttons -------------------------------------------------------------

void WSettings::UnlockAll() {
    auto* local = Database.LocalDatabase();
    if (!local) return;
    auto& progress = local->ProgressContainer();
    for (const auto& pack : Scripts::Database::GlobalDatabase::PacksData()) {
        if (!progress.GetByID(pack.PackID)) progress.OpenPack(pack.PackID, pack.IsBonus);
        if (auto* record = progress.GetByID(pack.PackID)) {
            record->isOpened = true;
            record->completed = pack.TotalLevels;
        }
    }
    local->Save();
    events::Publish<events::UpdateAmount>();
}

void WSettings::CheatCurrencies() {
    auto* local = Database.LocalDatabase();
    if (!local) return;
    auto& wallet = local->UserDataContainer();
    wallet.AddCurrencyValue(Bank::Currency::Cake, 999);
    wallet.AddCurrencyValue(Bank::Currency::Candies, 9999);
    wallet.AddCurrencyValue(Bank::Currency::Hint, 999);
    local->Save();
    events::Publish<events::UpdateAmount>();
}

// ---- the sign-in button ------------------------------------------------------------------

platform::IGamesPlatform* WSettings::GooglePlayServicesButton::Platform() {
    // A gap anywhere in the chain gives null, which callers read as no platform. It is looked up
    // on every call, so no pointer is kept that could go stale.
    CloudSave* cloud = CloudSave::Instance();
    AndroidServiceSave* service = cloud ? cloud->AndroidCloud() : nullptr;
    return service ? service->client() : nullptr;
}

// The owner is set first because the press handler is built from it. Release must follow before
// the next SetUp, or the handler in _press would be replaced while still connected.
void WSettings::GooglePlayServicesButton::SetUp(WSettings& owner) {
    _owner = &owner;
    // Without a games platform there is nothing to sign in to.
    if (engine::GameObject* box = container.get()) box->SetActive(Platform() != nullptr);
    Show();
    if (engine::Button* b = playServiceButton.get()) {
        engine::Handle<WSettings> self = _owner;
        _press = engine::Signal<>::Handler::Owned(&owner, [self] {
            if (WSettings* w = self.get()) w->googlePlayServicesButton.OnPress();
        });
        // The handler is kept in _press because Release needs this same one to disconnect it.
        b->onClick.Connect(_press);
    }
    _isInitialized = true;
}

// The owner handle stays set, so a dialog answered after the window was disabled can still ask for
// a delayed Refresh.
void WSettings::GooglePlayServicesButton::Release() {
    if (engine::Button* b = playServiceButton.get(); b && _press) b->onClick.Disconnect(_press);
    _press = {};
    _isInitialized = false;
}

// Zero or a negative delay redraws at once. A later redraw needs a living owner; without one the
// request is dropped.
void WSettings::GooglePlayServicesButton::Refresh(float delay) {
    if (delay <= 0) {
        Show();
        return;
    }
    WSettings* owner = _owner.get();
    if (!owner) return;
    engine::Handle<WSettings> self = _owner;
    engine::Engine::Current().scheduler().AfterSeconds(delay, [self] {
        if (WSettings* w = self.get()) w->googlePlayServicesButton.Show();
    }, owner);
}

void WSettings::GooglePlayServicesButton::Show() {
    platform::IGamesPlatform* games = Platform();
    // A missing platform counts as signed out, so the button then offers to connect.
    const bool signedIn = games && games->IsAuthenticated();
    if (platform::LocalizedText* label = localizationTmp.get()) label->SetKey(signedIn ? "wsettings_disconnect" : "wsettings_connect");
    if (engine::Image* image = btnImage.get()) image->sprite = signedIn ? disconnectSprite : connectSprite;
}

// The state at the moment of the press decides which question is asked; nothing changes until the
// player agrees.
void WSettings::GooglePlayServicesButton::OnPress() {
    platform::IGamesPlatform* games = Platform();
    if (!games) return;
    engine::Handle<WSettings> self = _owner;
    if (games->IsAuthenticated()) {
        Ask("modals_logout", [self] {
            // The platform is fetched again, because time has passed while the question was open.
            if (platform::IGamesPlatform* g = Platform()) g->SignOut();
            // The signed-in state is read again 0.1 seconds after the SignOut call, not straight
            // after it.
            if (WSettings* w = self.get()) w->googlePlayServicesButton.Refresh(SignOutRefreshDelay);
        });
        return;
    }
    // Only signing in needs a connection; signing out has already returned above. Offline, the
    // press ends here without a question.
    if (!Scripts::Tools::Utilities::SimpleHasConnection()) return;
    Ask("modals_login", [self] {
        CloudSave* cloud = CloudSave::Instance();
        AndroidServiceSave* service = cloud ? cloud->AndroidCloud() : nullptr;
        if (!service) return;
        // The button is redrawn when Init calls back, since the new state is not known before
        // that.
        service->Init([self] {
            if (WSettings* w = self.get()) w->googlePlayServicesButton.Refresh();
        });
    });
}
