// Writes the game's sounds as WAV files and prints how each measures, so they
// can be listened to and balanced: length, sample peak, loudness (the loudest
// 400 ms), DC offset and, for loops, how the seam joins.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/Synth.h"
#include "platform/WavFile.h"
#include "screens/AudioClips.h"

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that comes last has no value, fails the bound test and falls through to the
        // usage text with status 2.
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else {
            std::cerr << "usage: quenby-sounds [--out DIR] [--only NAME]\n"
                         "Makes every sound of the game, prints its levels and, with --out, writes NAME.wav files.\n";
            return a == "--help" ? 0 : 2;
        }
    }
    if (!out.empty()) std::filesystem::create_directories(out);
    std::printf("%-18s %8s %8s %10s %9s %7s %8s\n", "sound", "seconds", "peak dB", "loudness", "target", "seam", "made ms");
    for (const AudioClips::Clip& clip : AudioClips::All()) {
        // The match is on the whole name; a name that fits no clip prints just the heading and
        // still exits with 0.
        if (!only.empty() && clip.name != only) continue;
        // Only the rendering is timed, not the measuring or the file writing.
        auto started = std::chrono::steady_clock::now();
        platform::synth::Buffer b = AudioClips::Render(clip.name);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        platform::synth::Levels l = platform::synth::Measure(b);
        // std::to_string gives six decimals and the cut keeps five characters, so 0.012345 shows
        // as 0.012.
        std::string seam = clip.loop ? std::to_string(platform::synth::SeamJump(b)).substr(0, 5) : "-";
        // The measured loudness stands beside the clip's own target, so a sound out of balance
        // shows in its row.
        std::printf("%-18s %8.2f %8.1f %10.1f %9.1f %7s %8.0f\n", clip.name.c_str(), b.seconds(), l.peakDb, l.loudnessDb,
                    clip.loudnessDb, seam.c_str(), ms);
        if (!out.empty()) {
            // The first failed write ends the run with 1; files written before it stay.
            if (Status written = platform::WavFile::Write(out / (clip.name + ".wav"), b.samples(), platform::synth::SampleRate, 2);
                !written) {
                std::cerr << "quenby-sounds: " << written.Reason() << "\n";
                return 1;
            }
        }
    }
    return 0;
}
