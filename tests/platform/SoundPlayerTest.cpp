#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/Debug.h"
#include "platform/NullSoundPlayer.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "support/TestPaths.h"

namespace {

using platform::ISoundPlayer;
using platform::SoundChannel;

std::vector<float> Tone(float seconds, int rate = 22050, int channels = 1) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate) * channels);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i / channels) * 0.1f);
    return s;
}

class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (_old.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
    }

private:
    std::string _old;
};

bool WaitUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(SdlSoundPlayer, DummyDriverIsSilentSaysSoOnceAndStillMixes) {
    AudioDriver driver("dummy");
    engine::LogCapture log;
    platform::sdl::SdlSoundPlayer player;
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.ContainsPart("playing silently"));
    EXPECT_TRUE(player.IsSilent());
    ASSERT_TRUE(player.HasMixer());

    auto tone = Tone(0.5f);
    ASSERT_TRUE(player.RegisterClip("ambient", tone, 22050, 1));
    ASSERT_TRUE(player.RegisterClip("click", Tone(0.05f, 44100, 2), 44100, 2));
    EXPECT_TRUE(player.HasClip("click"));

    ISoundPlayer::PlayId music = player.PlayLoop("ambient");
    ASSERT_NE(music, ISoundPlayer::None);
    EXPECT_TRUE(player.IsPlaying(music));
    EXPECT_EQ(player.ClipOf(music), "ambient");

    ISoundPlayer::PlayId click = player.PlayOneShot("click");
    ASSERT_NE(click, ISoundPlayer::None);
    EXPECT_NE(click, music);
    // A one-shot plays out by itself; the loop goes on.
    EXPECT_TRUE(WaitUntil([&] { return !player.IsPlaying(click); }));
    EXPECT_EQ(player.ClipOf(click), "");
    EXPECT_TRUE(player.IsPlaying(music));

    player.SetMusicVolume(0.0f);
    EXPECT_EQ(player.MusicVolume(), 0.0f);
    EXPECT_TRUE(player.IsPlaying(music));  // muted music keeps its place
    player.Stop(music);
    EXPECT_FALSE(player.IsPlaying(music));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(SdlSoundPlayer, WithoutAnyDeviceItIsSilentOnceAndKeepsLoopsUntilStopped) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    platform::sdl::SdlSoundPlayer player;
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.ContainsPart("no audio device"));
    EXPECT_TRUE(player.IsSilent());
    EXPECT_FALSE(player.HasMixer());

    ASSERT_TRUE(player.RegisterClip("furnaceWorking", Tone(0.2f), 22050, 1));
    auto loop = player.PlayLoop("furnaceWorking", SoundChannel::Sound);
    EXPECT_TRUE(player.IsPlaying(loop));
    EXPECT_EQ(player.ClipOf(loop), "furnaceWorking");
    EXPECT_EQ(player.PlayOneShot("furnaceWorking"), ISoundPlayer::None);  // over before it began
    player.StopAll();
    EXPECT_FALSE(player.IsPlaying(loop));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(SdlSoundPlayer, OnlyOneAtATime) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    platform::sdl::SdlSoundPlayer first;
    EXPECT_THROW(platform::sdl::SdlSoundPlayer second, std::logic_error);
}

// Behaviour both players share, with and without a mixer behind them.
class SoundPlayerContract : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "Null") player = std::make_unique<platform::NullSoundPlayer>();
        else {
            driver = std::make_unique<AudioDriver>("dummy");
            player = std::make_unique<platform::sdl::SdlSoundPlayer>();
        }
    }
    engine::LogCapture log;
    std::unique_ptr<AudioDriver> driver;
    std::unique_ptr<ISoundPlayer> player;
};

TEST_P(SoundPlayerContract, UnusableSamplesAreRefusedWithAReason) {
    struct Case { std::vector<float> samples; int rate; int channels; const char* reason; };
    const Case cases[] = {
        {{}, 22050, 1, "no samples"},
        {{0.1f, 0.2f, 0.3f}, 22050, 2, "last frame"},
        {{0.1f}, 22050, 3, "channels"},
        {{0.1f}, 0, 1, "sample rate"},
    };
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_FALSE(player->RegisterClip("bad", c.samples, c.rate, c.channels)) << c.reason;
        EXPECT_TRUE(log.ContainsPart(c.reason)) << c.reason;
    }
    EXPECT_FALSE(player->HasClip("bad"));
    EXPECT_FALSE(player->RegisterClipFile("bad", "/no/such/file.wav"));
}

TEST_P(SoundPlayerContract, MissingClipPlaysNothingAndIsReportedOnce) {
    log.Clear();
    EXPECT_EQ(player->PlayOneShot("PackEnd"), ISoundPlayer::None);
    EXPECT_EQ(player->PlayLoop("PackEnd"), ISoundPlayer::None);
    EXPECT_EQ(log.Count("Sound: no clip named \"PackEnd\""), 1);
}

TEST_P(SoundPlayerContract, ReplacingAClipStopsItsPlays) {
    ASSERT_TRUE(player->RegisterClip("ambient", Tone(0.3f), 22050, 1));
    auto id = player->PlayLoop("ambient");
    ASSERT_TRUE(player->IsPlaying(id));
    ASSERT_TRUE(player->RegisterClip("ambient", Tone(0.1f), 22050, 1));
    EXPECT_FALSE(player->IsPlaying(id));
    EXPECT_TRUE(player->IsPlaying(player->PlayLoop("ambient")));
}

TEST_P(SoundPlayerContract, VolumesAreClampedAndStopAllEndsEverything) {
    player->SetMusicVolume(2.0f);
    player->SetSoundVolume(-1.0f);
    EXPECT_EQ(player->MusicVolume(), 1.0f);
    EXPECT_EQ(player->SoundVolume(), 0.0f);
    player->SetSoundVolume(std::nanf(""));
    EXPECT_EQ(player->SoundVolume(), 0.0f);

    ASSERT_TRUE(player->RegisterClip("a", Tone(0.3f), 22050, 1));
    auto music = player->PlayLoop("a", SoundChannel::Music);
    auto effect = player->PlayLoop("a", SoundChannel::Sound, 0.5f);
    player->SetVolume(music, 0.25f);
    EXPECT_TRUE(player->IsPlaying(music));
    EXPECT_TRUE(player->IsPlaying(effect));
    player->StopAll();
    EXPECT_FALSE(player->IsPlaying(music));
    EXPECT_FALSE(player->IsPlaying(effect));
    player->Stop(music);  // stopping twice is harmless
    EXPECT_FALSE(player->IsPlaying(ISoundPlayer::None));
}

// A 16-bit mono WAV file, written byte by byte.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int rate) {
    std::string out;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](std::uint16_t v) { out += static_cast<char>(v & 0xFF); out += static_cast<char>(v >> 8); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF"; u32(36 + dataBytes); out += "WAVEfmt "; u32(16); u16(1); u16(1);
    u32(static_cast<std::uint32_t>(rate)); u32(static_cast<std::uint32_t>(rate * 2)); u16(2); u16(16);
    out += "data"; u32(dataBytes);
    for (float f : samples) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(f * 32767)));
    std::ofstream(path, std::ios::binary) << out;
}

TEST_P(SoundPlayerContract, ClipFromAFile) {
    testsupport::TempDir dir;
    WriteWav(dir / "hint.wav", Tone(0.3f), 22050);
    ASSERT_TRUE(player->RegisterClipFile("HintBell", dir / "hint.wav"));
    auto id = player->PlayLoop("HintBell", SoundChannel::Sound);
    EXPECT_TRUE(player->IsPlaying(id));
    EXPECT_EQ(player->ClipOf(id), "HintBell");
}

INSTANTIATE_TEST_SUITE_P(Players, SoundPlayerContract, ::testing::Values("Null", "Sdl"),
                         [](const auto& info) { return std::string(info.param); });

TEST(NullSoundPlayer, RecordsWhatWasAskedAtTheVolumeHeard) {
    platform::NullSoundPlayer player;
    auto clip = Tone(1.0f, 22050, 2);
    ASSERT_TRUE(player.RegisterClip("ambient", clip, 22050, 2));
    ASSERT_TRUE(player.RegisterClip("ButtonClick", Tone(0.1f), 22050, 1));
    ASSERT_NE(player.FindClip("ambient"), nullptr);
    EXPECT_EQ(player.FindClip("ambient")->frames, 22050u);

    player.SetMusicVolume(0.5f);
    player.SetSoundVolume(0.8f);
    auto music = player.PlayLoop("ambient");
    auto click = player.PlayOneShot("ButtonClick", 0.5f);
    EXPECT_FLOAT_EQ(player.HeardVolume(music), 0.5f);
    EXPECT_FLOAT_EQ(player.HeardVolume(click), 0.4f);
    player.SetMusicVolume(0.0f);
    EXPECT_FLOAT_EQ(player.HeardVolume(music), 0.0f);
    EXPECT_TRUE(player.IsPlaying(music));

    player.FinishOneShots();
    EXPECT_FALSE(player.IsPlaying(click));
    EXPECT_TRUE(player.IsPlaying(music));
    player.Stop(music);

    using Kind = platform::NullSoundPlayer::Request::Kind;
    const auto& r = player.Requests();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[2].kind, Kind::Loop);
    EXPECT_EQ(r[2].clip, "ambient");
    EXPECT_EQ(r[2].channel, SoundChannel::Music);
    EXPECT_FLOAT_EQ(r[2].volume, 0.5f);
    EXPECT_EQ(r[3].kind, Kind::OneShot);
    EXPECT_EQ(r[3].channel, SoundChannel::Sound);
    EXPECT_FLOAT_EQ(r[3].volume, 0.4f);
    EXPECT_EQ(r[5].kind, Kind::Stop);
    EXPECT_EQ(r[5].clip, "ambient");
    EXPECT_EQ(player.PlayedClips(), (std::vector<std::string>{"ambient", "ButtonClick"}));
}

}  // namespace
