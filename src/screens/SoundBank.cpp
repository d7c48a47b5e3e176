#include "screens/SoundBank.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/JobRunner.h"
#include "platform/SoundPlayer.h"
#include "platform/WavFile.h"
#include "screens/AudioClips.h"

namespace {

std::filesystem::path ClipFile(const std::filesystem::path& folder, const std::string& name) { return folder / (name + ".wav"); }

struct Made {
    std::string name;
    platform::synth::Buffer samples;
};

}  // namespace

std::filesystem::path SoundBank::DefaultFolder() {
    return std::filesystem::path(platform::Application::persistentDataPath()) / "cache" / "sounds";
}

SoundBank::~SoundBank() { Stop(); }

void SoundBank::Stop() {
    // The flag goes up before the reset, or the wait would last until every clip was rendered and
    // written. A second call finds jobs empty and changes nothing.
    _stop->store(true);
    jobs.reset();  // waits for a job already running; it stops between clips
}

void SoundBank::OnDestroy() { Stop(); }

void SoundBank::Start() {
    if (folder.empty()) folder = DefaultFolder();
    if (KeptIsCurrent()) StartRoutine(LoadKept());
    else MakeAll();
}

bool SoundBank::KeptIsCurrent() const {
    platform::FileBytes key = platform::ReadFile(folder / KeyFile, 4096);
    if (!key || std::string(key.bytes.begin(), key.bytes.end()) != AudioClips::CacheKey()) return false;
    // With an error code, a path that cannot be checked counts as missing instead of throwing.
    std::error_code ec;
    for (const AudioClips::Clip& clip : AudioClips::All())
        if (!std::filesystem::is_regular_file(ClipFile(folder, clip.name), ec)) return false;
    return true;
}

engine::Routine SoundBank::LoadKept() {
    for (const AudioClips::Clip& clip : AudioClips::All()) {
        co_await engine::NextFrame();
        bool loaded = platform::SoundPlayer::Get().RegisterClipFile(clip.name, ClipFile(folder, clip.name));
        if (!loaded) {
            // MakeAll registers every name again, those loaded here included; _ready stays false
            // until it is done.
            MakeAll();
            co_return;
        }
    }
    _ready = true;
    Ready();
}

void SoundBank::MakeAll() {
    if (!jobs) jobs = platform::device::MakeJobRunner();
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    engine::Handle<SoundBank> self(this);
    auto stop = _stop;
    std::filesystem::path where = folder;
    auto made = std::make_shared<std::vector<Made>>();
    // A job a clip: where the jobs share the main thread (a browser) each frame makes one.
    for (const AudioClips::Clip& clip : AudioClips::All()) {
        jobs->Run([stop, made, name = clip.name] {
            if (stop->load()) return;
            made->push_back({name, AudioClips::Render(name)});
        });
    }
    jobs->Run([&scheduler, self, stop, where, made] {
        std::string trouble;  // told on the main thread, where the log lives
        if (stop->load()) return;
        // Kept for the next start; the key goes last, so a half-written set is never taken for a whole one.
        std::error_code ec;
        std::filesystem::create_directories(where, ec);
        std::filesystem::remove(where / KeyFile, ec);
        bool kept = !ec;
        for (const Made& m : *made) {
            if (stop->load()) return;
            if (Status written = platform::WavFile::Write(ClipFile(where, m.name), m.samples.samples(), platform::synth::SampleRate, 2);
                !written) {
                trouble = "Sounds are not kept: " + written.Reason();
                kept = false;
                break;
            }
        }
        if (kept && !platform::WriteFileAtomic(where / KeyFile, AudioClips::CacheKey()))
            trouble = "Sounds are not kept: " + (where / KeyFile).string();
        if (stop->load()) return;
        scheduler.PostToMainThread([self, made, trouble] {
            if (!trouble.empty()) engine::Debug::LogWarning(trouble);
            SoundBank* bank = self.get();
            if (!bank) return;
            platform::ISoundPlayer& player = platform::SoundPlayer::Get();
            for (const Made& m : *made) player.RegisterClip(m.name, m.samples.samples(), platform::synth::SampleRate, 2);
            bank->_ready = true;
            Ready();
        });
    });
}
