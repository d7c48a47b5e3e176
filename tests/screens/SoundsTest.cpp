// The game's sounds as made: every event has one, each sits at its loudness
// under the clipping ceiling, one-shots start and end on silence, loops go
// round without a click; and they are made once, kept, and loaded after.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "platform/Files.h"
#include "platform/JobRunner.h"
#include "platform/NullSoundPlayer.h"
#include "platform/SoundPlayer.h"
#include "platform/Synth.h"
#include "platform/WavFile.h"
#include "screens/AudioClips.h"
#include "screens/SoundBank.h"
#include "support/TestPaths.h"

namespace synth = platform::synth;

TEST(Sounds, EveryClipIsLevelledUnderTheCeilingAndCleanAtItsEnds) {
    for (int i = 0; i < SoundTypeCount; ++i)
        EXPECT_NE(AudioClips::Find(AudioClips::NameOf(static_cast<SoundType>(i))), nullptr) << i;
    for (const char* loop : {AudioClips::Ambient, AudioClips::FurnaceWorking, AudioClips::FurnaceNotWorking}) {
        ASSERT_NE(AudioClips::Find(loop), nullptr);
        EXPECT_TRUE(AudioClips::Find(loop)->loop);
    }
    for (const AudioClips::Clip& clip : AudioClips::All()) {
        SCOPED_TRACE(clip.name);
        synth::Buffer b = AudioClips::Render(clip.name);
        ASSERT_GT(b.frames(), synth::FramesOf(0.05));
        synth::Levels levels = synth::Measure(b);
        EXPECT_LT(levels.peakDb, -0.9);
        EXPECT_NEAR(levels.loudnessDb, clip.loudnessDb, 1.0);
        EXPECT_LT(std::fabs(levels.dcOffset), 1e-3);
        if (clip.loop) {
            EXPECT_GT(b.seconds(), 4.0);
            EXPECT_LT(synth::SeamJump(b), 1.5);
        } else {
            // Silence at both ends: no click when it starts or stops.
            const std::size_t last = b.frames() - 1;
            EXPECT_LT(std::fabs(b.left(0)) + std::fabs(b.right(0)), 1e-3f);
            EXPECT_LT(std::fabs(b.left(last)) + std::fabs(b.right(last)), 1e-3f);
        }
    }
    // The measure itself: a full-scale sine reads 0 dB peak and -3 dB loudness;
    // a loop that stops in the middle of a swing has a seam that clicks.
    auto sine = [](double hz, std::size_t frames) {
        synth::Buffer b(frames);
        for (std::size_t i = 0; i < frames; ++i)
            b.left(i) = b.right(i) = static_cast<float>(std::sin(synth::TwoPi * hz * static_cast<double>(i) / synth::SampleRate));
        return b;
    };
    synth::Levels full = synth::Measure(sine(500, synth::FramesOf(1.0)));
    EXPECT_NEAR(full.peakDb, 0.0, 0.05);
    EXPECT_NEAR(full.loudnessDb, -3.0, 0.5);
    EXPECT_LT(synth::SeamJump(sine(100, synth::FramesOf(1.0))), 1.5);  // whole cycles
    EXPECT_GT(synth::SeamJump(sine(100, synth::FramesOf(0.9) + 110)), 10.0);
}

TEST(SoundBank, MakesTheSoundsOnceKeepsThemAndLoadsThemAtTheNextStart) {
    testsupport::TempDir dir;
    auto run = [&](const std::function<void(platform::NullSoundPlayer&)>& check) {
        auto installed = std::make_unique<platform::NullSoundPlayer>();
        platform::NullSoundPlayer& player = *installed;
        platform::SoundPlayer::Install(std::move(installed));
        {
            engine::Engine engine;
            engine::NullRenderer renderer;
            engine.SetRenderer(&renderer);
            int ready = 0;
            engine::Signal<>::Handler counter = engine::Signal<>::Handler::Anonymous([&ready] { ++ready; });
            SoundBank::Ready.Connect(counter);
            auto* bank = engine::GameObject::Create("SoundBank")->AddComponent<SoundBank>();
            bank->folder = dir.path();
            bank->jobs = std::make_unique<platform::RunAtOnceJobs>();
            // Kept ones come in one a frame.
            engine.Steps(static_cast<int>(AudioClips::All().size()) + 2);
            SoundBank::Ready.Disconnect(counter);
            EXPECT_TRUE(bank->isReady());
            EXPECT_EQ(ready, 1);
            for (const AudioClips::Clip& clip : AudioClips::All()) EXPECT_TRUE(player.HasClip(clip.name)) << clip.name;
            check(player);
        }
        platform::SoundPlayer::Uninstall();
    };
    auto fromFiles = [](platform::NullSoundPlayer& player) {
        for (const AudioClips::Clip& clip : AudioClips::All())
            if (player.FindClip(clip.name)->file.empty()) return false;
        return true;
    };
    // The first start makes them and keeps each as a file that reads back.
    run([&](platform::NullSoundPlayer& player) {
        EXPECT_FALSE(fromFiles(player));
        auto kept = platform::WavFile::Read(dir / "HintBell.wav");
        ASSERT_TRUE(kept) << kept.Reason();
        EXPECT_EQ(kept->channels, 2);
        EXPECT_EQ(kept->samples.size() / 2, player.FindClip("HintBell")->frames);
    });
    // The next one only loads them.
    run([&](platform::NullSoundPlayer& player) { EXPECT_TRUE(fromFiles(player)); });
    // Kept by other code (the key differs) or partly gone: made afresh.
    ASSERT_TRUE(platform::WriteFileAtomic(dir / SoundBank::KeyFile, std::string("sounds of another build")));
    run([&](platform::NullSoundPlayer& player) { EXPECT_FALSE(fromFiles(player)); });
    std::filesystem::remove(dir / "PackEnd.wav");
    run([&](platform::NullSoundPlayer& player) { EXPECT_FALSE(fromFiles(player)); });
    run([&](platform::NullSoundPlayer& player) { EXPECT_TRUE(fromFiles(player)); });
}

TEST(WavFile, ReadsWhatItWritesAndRefusesWhatItCannotRead) {
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    auto bytes = platform::WavFile::Encode(samples, 22050, 2);
    auto back = platform::WavFile::Decode(bytes);
    ASSERT_TRUE(back) << back.Reason();
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_EQ(back->channels, 2);
    ASSERT_EQ(back->samples.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(back->samples[i], samples[i], 1.0 / 32767);

    struct Broken {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
        std::size_t cut;
    };
    const Broken cases[] = {
        {"not RIFF", 0, 'X', 0},
        {"8-bit samples", 34, 8, 0},
        {"three channels", 22, 3, 0},
        {"a chunk past the end", 40, 0xff, 0},
        {"half a frame", 0, 'R', bytes.size() - 2},
    };
    for (const Broken& b : cases) {
        auto copy = bytes;
        copy[b.offset] = b.value;
        if (b.cut) {
            copy.resize(b.cut);
            copy[40] = static_cast<std::uint8_t>(copy.size() - 44);
        }
        EXPECT_FALSE(platform::WavFile::Decode(copy)) << b.what;
    }
}
