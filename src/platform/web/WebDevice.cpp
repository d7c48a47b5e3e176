// A browser's devices: the page's fetch, storage, animation frames,
// visibility, sound unlocking and vibration.
#include <SDL.h>
#include <emscripten.h>
#include <fcntl.h>

#include <deque>
#include <map>
#include <memory>

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Device.h"
#include "platform/FileDevice.h"
#include "platform/Files.h"
#include "platform/IGamesPlatform.h"
#include "platform/JobRunner.h"
#include "platform/web/WebClipboard.h"
#include "platform/web/WebHttpClient.h"
#include "platform/web/WebNotifications.h"

// What the page does when the game's storage changed: it copies the data
// folder into IndexedDB (see the page's script).
EM_JS(void, quenby_store_changed, (), {
    if (Module.quenbyStore) Module.quenbyStore.changed();
});

// Whether the player has touched (or clicked, or typed in) the page yet.
EM_JS(int, quenby_page_touched, (), { return Module.quenbyTouched ? 1 : 0; });

EM_JS(int, quenby_can_vibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });
EM_JS(void, quenby_vibrate, (int ms), {
    try { navigator.vibrate(ms); } catch (e) {}
});

// A file handed to the player: the browser downloads it.
EM_JS(void, quenby_download, (const char* name, const char* text), {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([UTF8ToString(text)], { type: 'application/json' }));
    a.download = UTF8ToString(name);
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
});

// The browser's file picker; the answer comes through quenby_page_picked.
EM_JS(void, quenby_pick, (int handle), {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    let answered = false;
    const answer = (name, text, error) => {
        if (answered) return;
        answered = true;
        input.remove();
        Module.ccall('quenby_page_picked', null, ['number', 'string', 'string', 'string'], [handle, name, text, error]);
    };
    input.addEventListener('change', () => {
        const file = input.files && input.files[0];
        if (!file) return answer('', '', 'no file was chosen');
        if (file.size > 16 * 1024 * 1024) return answer(file.name, '', 'the file is far larger than any save');
        file.text().then((text) => answer(file.name, text, ''), () => answer(file.name, '', 'the file cannot be read'));
    });
    input.addEventListener('cancel', () => answer('', '', 'no file was chosen'));
    input.style.display = 'none';
    document.body.append(input);
    input.click();
});

// The page's life: hidden and shown, left; sound may only start after a
// touch, and keeps quiet while the page is hidden.
EM_JS(void, quenby_watch_page, (), {
    const audio = () => Module.SDL2 && Module.SDL2.audioContext;
    let touched = false;
    const wake = (e) => {
        if (!e.isTrusted) return;
        touched = true;
        Module.quenbyTouched = true;
        const a = audio();
        if (a && a.state === 'suspended' && !document.hidden) a.resume();
    };
    for (const kind of ['pointerdown', 'touchend', 'mousedown', 'keydown'])
        document.addEventListener(kind, wake, { capture: true, passive: true });
    document.addEventListener('visibilitychange', () => {
        const a = audio();
        if (a) {
            if (document.hidden) a.suspend();
            else if (touched) a.resume();
        }
        Module.ccall('quenby_page_visible', null, ['number'], [document.hidden ? 0 : 1]);
    });
    window.addEventListener('pagehide', () => Module.ccall('quenby_page_left', null, [], []));
});

// Brings in what SDL's audio calls from emscripten's JavaScript (library.js).
extern "C" void quenby_page_library();

namespace platform::device {

namespace {

// The page's files: a folder flush hands the folder to the page's storage,
// and the folder's lock is the page's own (the origin's Web Lock, taken before
// the game starts), so the game's lock is only a descriptor to hold.
class PageStorage : public PosixFileDevice {
public:
    int SyncFolder(const std::filesystem::path&) override {
        quenby_store_changed();
        return 0;
    }
    int LockFolder(const std::filesystem::path& folder) override { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }
};

// No threads in a page: jobs run on the main thread between frames, one a
// turn, and only once the player has touched the page. Before that they would
// hold up the first screens, and what a game hands off (making its sounds)
// cannot be heard before a touch anyway.
class BetweenFrames : public IJobRunner {
public:
    BetweenFrames() : _state(std::make_shared<State>()) {}
    ~BetweenFrames() override { _state->jobs.clear(); }

    void Run(std::function<void()> job) override {
        _state->jobs.push_back(std::move(job));
        if (!_state->called) Call(_state);
    }

private:
    struct State {
        std::deque<std::function<void()>> jobs;
        bool called = false;
    };
    static void Call(const std::shared_ptr<State>& state, int afterMs = 0) {
        state->called = true;
        emscripten_async_call(&Turn, new std::weak_ptr<State>(state), afterMs);
    }
    static void Turn(void* arg) {
        std::unique_ptr<std::weak_ptr<State>> weak(static_cast<std::weak_ptr<State>*>(arg));
        auto state = weak->lock();
        if (!state) return;
        state->called = false;
        if (state->jobs.empty()) return;
        if (!quenby_page_touched()) {
            Call(state, 100);
            return;
        }
        auto job = std::move(state->jobs.front());
        state->jobs.pop_front();
        job();
        if (!state->jobs.empty() && !state->called) Call(state);
    }
    std::shared_ptr<State> _state;
};

class PageVibrator : public Vibrator::Device {
public:
    bool HasVibrator() override { return quenby_can_vibrate() != 0; }
    void Vibrate(int milliseconds) override { quenby_vibrate(milliseconds); }
};

std::map<int, std::function<void(Result<PickedFile>)>>& Picks() {
    static std::map<int, std::function<void(Result<PickedFile>)>> picks;
    return picks;
}

struct Loop {
    std::function<bool()> frame;
    std::function<void()> finished;
    bool over = false;
};
Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void End() {
    Loop& loop = TheLoop();
    if (loop.over) return;
    loop.over = true;
    emscripten_cancel_main_loop();
    if (loop.finished) loop.finished();
    quenby_store_changed();
    EM_ASM({
        if (Module.quenbyEnded) Module.quenbyEnded();
    });
}

// The game's own frame timer: how long each frame that stepped the engine
// took, kept by the page (quenby.frames, the last thousand) for the benchmark.
void Tick() {
    Loop& loop = TheLoop();
    if (loop.over) return;
    const double started = emscripten_get_now();
    const int before = engine::Engine::Current().frameCount();
    if (!loop.frame()) {
        End();
        return;
    }
    if (engine::Engine::Current().frameCount() != before) {
        EM_ASM({
            const f = window.quenby && window.quenby.frames;
            if (f) { f.push($0); if (f.length > 1000) f.shift(); }
        }, emscripten_get_now() - started);
    }
}

void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

}  // namespace

const char* Name() { return "web"; }

void Prepare(int, char**) {
    quenby_page_library();
    FileDevice::Install(std::make_unique<PageStorage>());
}

void OfferFile(const std::string& name, const std::string& text, std::function<void(Result<std::string>)> done) {
    quenby_download(name.c_str(), text.c_str());
    engine::Engine::Current().scheduler().PostToMainThread([done = std::move(done)] { done(Result<std::string>(std::string())); });
}

void PickFile(std::function<void(Result<PickedFile>)> done) {
    static int next = 1;
    int handle = next++;
    Picks()[handle] = std::move(done);
    quenby_pick(handle);
}

void Restart() {
    // Nothing of this run may save over what the next start is to read.
    TheLoop().over = true;
    emscripten_cancel_main_loop();
    EM_ASM({
        if (Module.quenbyRestart) Module.quenbyRestart();
        else location.reload();
    });
}

std::unique_ptr<Vibrator::Device> MakeVibrator() { return std::make_unique<PageVibrator>(); }

std::unique_ptr<IClipboard> MakeClipboard() { return std::make_unique<web::WebClipboard>(); }

bool LoopSleeps() { return false; }

std::shared_ptr<IHttpClient> MakeHttpClient() { return std::make_shared<web::WebHttpClient>(); }

std::unique_ptr<IJobRunner> MakeJobRunner() { return std::make_unique<BetweenFrames>(); }

std::shared_ptr<ILocalNotifications> MakeNotifications(const std::filesystem::path&, bool show, std::optional<int> launch) {
    auto device = std::make_shared<web::WebNotifications>(launch);
    (void)show;  // a page's notifications show only where the player allowed them
    return device;
}

std::unique_ptr<IGamesPlatform> MakeGamesPlatform(const std::filesystem::path&) { return nullptr; }

void RunFrames(std::function<bool()> frame, std::function<void()> finished) {
    TheLoop().frame = std::move(frame);
    TheLoop().finished = std::move(finished);
    quenby_watch_page();
    // 0: the browser's animation frames. Does not return: main's frame stays.
    emscripten_set_main_loop(&Tick, 0, 1);
}

}  // namespace platform::device

// A hidden page gets no animation frames, so what the game does on going to
// the background (the notifications it schedules) runs at once, in a frame of
// its own; so does the end when the page is left.
extern "C" EMSCRIPTEN_KEEPALIVE void quenby_page_visible(int visible) {
    using namespace platform::device;
    if (TheLoop().over || !TheLoop().frame) return;
    Push(visible ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND);
    if (!visible) {
        Tick();
        Tick();
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void quenby_page_left() {
    using namespace platform::device;
    if (TheLoop().over || !TheLoop().frame) return;
    Push(SDL_QUIT);
    for (int i = 0; i < 4 && !TheLoop().over; ++i) Tick();
    End();
}

// The page's canvas has a new size in device pixels (resized, rotated, zoomed).
extern "C" EMSCRIPTEN_KEEPALIVE void quenby_page_resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    for (Uint32 id = 1; id < 8; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            SDL_SetWindowSize(window, width, height);
            return;
        }
    }
}

// The file the player picked, or why there is none; answered in the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void quenby_page_picked(int handle, const char* name, const char* text, const char* error) {
    using namespace platform::device;
    auto it = Picks().find(handle);
    if (it == Picks().end()) return;
    auto done = std::move(it->second);
    Picks().erase(it);
    Result<PickedFile> picked = error && *error ? Result<PickedFile>(Error(error)) : Result<PickedFile>(PickedFile{name, text});
    engine::Engine::Current().scheduler().PostToMainThread([done = std::move(done), picked = std::move(picked)] { done(picked); });
}
