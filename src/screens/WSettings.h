#pragma once
// The settings window: switches for sound, music, vibration and the
// high-contrast look, the language (a flag with arrows, or the language
// window), feedback mail, the store rating and the games-platform sign-in.
//
// Each switch keeps its state as a float in the stored preferences under its
// type's name ("Sound", "Music", "Haptic"): 1 on, 0 off, absent on; above
// 0.001 counts as on. The high-contrast switch is the look's own choice
// (platform::ContrastSetting, absent off).
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Signal.h"
#include "frame/SubscriptionList.h"
#include "screens/Window.h"

class ToggleSwitch;
namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
namespace platform {
class IGamesPlatform;
class LocalizedText;
}  // namespace platform

class WSettings : public Window {
public:
    enum class TogglesType { Sound = 0, Music = 1, Haptic = 2, HighContrast = 3 };
    enum class Languages { English = 0, Russian = 1, Spanish = 2, French = 3, German = 4 };
    static std::string ToString(TogglesType type);
    static std::string ToString(Languages language);

    static constexpr float ON_VOLUME = 1.0f;
    static constexpr float OFF_VOLUME = 0.0f;
    static constexpr float defaultVolume = 1.0f;
    static constexpr int SwitchOnVibration = 100;  // milliseconds

    struct FlagIcon {
        engine::SpritePtr flag;
        std::string lang;
    };

    // The sign-in button: its label and picture say whether the player is
    // signed in to the games platform; a press asks before it signs in or out.
    class GooglePlayServicesButton {
    public:
        static constexpr float SignOutRefreshDelay = 0.1f;

        engine::Handle<engine::GameObject> container;
        engine::Handle<engine::Button> playServiceButton;
        engine::Handle<platform::LocalizedText> localizationTmp;
        engine::Handle<engine::Image> btnImage;
        engine::SpritePtr disconnectSprite;
        engine::SpritePtr connectSprite;
        bool _isInitialized = false;

        void SetUp(WSettings& owner);
        void Release();
        // Shows the state now, or that many seconds later.
        void Refresh(float delay = 0);
        void OnPress();

    private:
        friend class WSettings;
        void Show();
        static platform::IGamesPlatform* Platform();
        engine::Handle<WSettings> _owner;
        engine::Signal<>::Handler _press;
    };

    std::vector<engine::Handle<ToggleSwitch>> toggles;
    engine::Handle<engine::Button> languageBtn;
    engine::Handle<engine::Button> mailBtn;
    engine::Handle<engine::Button> rateUsBtn;
    GooglePlayServicesButton googlePlayServicesButton;
    engine::Handle<engine::Image> flagIcon;
    std::vector<FlagIcon> icons;  // in the order the arrows go round
    engine::Handle<engine::Button> arrowLeft;
    engine::Handle<engine::Button> arrowRight;
    // Only in development builds: every pack open and completed; a heap of currencies.
    engine::Handle<engine::Button> DEV_unlockAll;
    engine::Handle<engine::Button> DEV_cheatCurrencies;

    // Raised when sound or music changes (the sound layer listens).
    static inline engine::Signal<TogglesType, float> VolumeChanged;

    static float GetVolume(TogglesType type);
    static bool IsOn(TogglesType type) { return GetVolume(type) > 0.001f; }
    static void SaveVolume(TogglesType type, float value);
    // Applies a switch to the device (volumes, a vibration, the look) and stores it.
    static void SetDeviceVolume(TogglesType type, float value);

    void OnToggleClick(bool isOn, TogglesType type);
    void ChangeLocalizationForward();
    void ChangeLocalizationBack();
    void OnLanguageSelector();
    void OnLocalize();

    // What the developer buttons do.
    void UnlockAll();
    void CheatCurrencies();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The last icon of the current language; 0 when none is.
    int CurrentIcon() const;
    void ShowIcon(int index);
    void ChangeLocalizationBy(int step);
    void OnMail();
    void OnRate();
    void Connect(const engine::Handle<engine::Button>& button, void (WSettings::*action)());

    SubscriptionList _subscriptions;
    std::vector<std::pair<engine::Handle<engine::Button>, void (WSettings::*)()>> _connected;
};
