#pragma once
// What differs between the platforms the game runs on, made in one place.
// Each platform links its own implementation (platform/desktop/ for Linux,
// platform/web/ for a browser; a phone's would sit beside them), so the game
// never names a desktop or a browser class.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Vibrator.h"
#include "base/Result.h"

namespace platform {

class IClipboard;
class IHttpClient;
class IJobRunner;
class ILocalNotifications;
class IGamesPlatform;

namespace device {

// "desktop" or "web": for the log and for what a screen offers.
const char* Name();

// Before the player's data is read: the device's own file seams (the page's
// storage in a browser); the command line, for a restart.
void Prepare(int argc, char** argv);

// Hands the player a file: a browser downloads it; the desktop writes it to
// the save folder (the "saveFolder" setting, else the downloads folder).
// `done` runs in a later frame with the folder it went to (empty: the
// browser's downloads), or why it did not.
void OfferFile(const std::string& name, const std::string& text, std::function<void(Result<std::string>)> done);

// Asks the player for a file: a browser's file picker; the desktop takes the
// newest "quenby-save-*.json" in the save folder. `done` runs in a later frame
// with the file's name and text, or why there is none.
struct PickedFile {
    std::string name;
    std::string text;
};
void PickFile(std::function<void(Result<PickedFile>)> done);

// Starts the game afresh, so that it reads everything from its files as any
// start does; nothing more of this run is saved.
void Restart();

// The HTTP client the time server, the connectivity probe and the rest ask through.
std::shared_ptr<IHttpClient> MakeHttpClient();

// Where slow work runs: a worker thread where there are threads, else the
// main thread between frames, one job a frame.
std::unique_ptr<IJobRunner> MakeJobRunner();

// The notifications this device can show. `show` false: none are shown (a
// check run); `launch`: the notification the game was started from.
std::shared_ptr<ILocalNotifications> MakeNotifications(const std::filesystem::path& dataFolder, bool show,
                                                        std::optional<int> launch);

// The games platform that keeps the cloud copy; null where there is none.
std::unique_ptr<IGamesPlatform> MakeGamesPlatform(const std::filesystem::path& dataFolder);

// The clipboard a copied level code goes to: the desktop's (SDL's), the page's in a browser.
std::unique_ptr<IClipboard> MakeClipboard();

// The vibrator of a game with a window.
std::unique_ptr<Vibrator::Device> MakeVibrator();

// Whether the loop sleeps on a still screen and paces its frames itself
// (false where the page's animation frames pace it).
bool LoopSleeps();

// Runs the game's frames until `frame` returns false: a loop on the desktop,
// the page's animation frames in a browser (where this returns at once and
// the page goes on calling `frame`; `finished` runs after the last one).
void RunFrames(std::function<bool()> frame, std::function<void()> finished);

}  // namespace device
}  // namespace platform
