#include "screens/AudioClips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

#include "screens/AudioClipsHash.h"

namespace {

using namespace platform::synth;

// ---- instruments ----------------------------------------------------------------

// A candy marimba: a warm bar with a short bright knock on top.
Mono Marimba(double hz, double seconds = 1.2) {
    const Partial p[] = {{1, 1.0, 0.34}, {2.0, 0.04, 0.2}, {3.98, 0.26, 0.05}, {9.2, 0.07, 0.014}};
    return Additive(hz, p, seconds, 0.002);
}

// A glockenspiel bar: the free bar's partials, bright and clean.
Mono Glock(double hz, double seconds = 1.5, double decay = 1.0) {
    const Partial p[] = {{1, 1.0, 0.7 * decay}, {2.76, 0.28, 0.22 * decay}, {5.40, 0.1, 0.09 * decay}, {8.93, 0.04, 0.04 * decay}};
    return Additive(hz, p, seconds, 0.0015);
}

// A small hand bell: a hum an octave down, the strike, a soft minor third and
// fifth, pairs a hair apart so it shimmers as it rings.
Mono Bell(double hz, double seconds, double decay = 1.0) {
    const Partial p[] = {{0.5, 0.35, 1.5 * decay},   {0.5015, 0.2, 1.3 * decay}, {1.0, 1.0, 1.1 * decay},  {1.0025, 0.45, 0.9 * decay},
                         {1.19, 0.28, 0.75 * decay}, {1.5, 0.22, 0.6 * decay},   {2.0, 0.3, 0.45 * decay}, {2.62, 0.12, 0.25 * decay},
                         {3.3, 0.05, 0.15 * decay}};
    return Additive(hz, p, seconds, 0.003);
}

// A soft electric piano: FM whose brightness fades as the note rings, with a small tine.
Mono Keys(double hz, double seconds) {
    Mono body = Fm(hz, FmVoice{1, 2.0, 0.25, 0.22, 0.004, 0.8}, seconds);
    Mono tine = Fm(hz, FmVoice{7, 1.0, 0, 0.02, 0.001, 0.05}, std::min(seconds, 0.3));
    for (std::size_t i = 0; i < tine.size(); ++i) body[i] += 0.12f * tine[i];
    return body;
}

// A round pad: three soft triangles a few cents apart, slow in, slow out, darkened.
Mono Pad(double hz, double held, double release = 0.9, double attack = 0.45) {
    Mono out(FramesOf(held + release), 0.0f);
    const double cents[] = {-7, 0, 6};
    for (double c : cents) {
        double f = hz * std::pow(2.0, c / 1200), phase = 0.37 * (c + 7) / 13;
        for (std::size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / SampleRate;
            float tri = Sine(phase) - Sine(3 * phase) / 9 + Sine(5 * phase) / 25 + 0.12f * Sine(2 * phase);
            out[i] += Adsr(t, attack, 0.6, 0.8, held, release) * tri / 3;
            phase += f / SampleRate;
        }
    }
    Biquad::LowPass(1900, 0.6).Run(out);
    return out;
}

// A plucked round bass.
Mono Bass(double hz, double held) {
    Mono out(FramesOf(held + 0.1), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        float tone = Sine(phase) + 0.32f * Sine(2 * phase) + 0.1f * Sine(3 * phase);
        float off = t < held ? 1.0f : static_cast<float>(1 - (t - held) / 0.1);
        out[i] = Strike(t, 0.006, 0.5) * off * tone;
        phase += hz / SampleRate;
    }
    Biquad::LowPass(900).Run(out);
    return out;
}

// A soft kick: a short fall in pitch, no click.
Mono Kick() {
    Mono out(FramesOf(0.35), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        out[i] = Strike(t, 0.002, 0.1) * Sine(phase);
        phase += (46 + 72 * std::exp(-t / 0.028)) / SampleRate;
    }
    FadeTail(out);
    return out;
}

// A shaker grain: bright noise in a quick swell and fall.
Mono Shaker(Noise& noise, double level = 1) {
    Mono out(FramesOf(0.09), 0.0f);
    Biquad hp = Biquad::HighPass(5500), lp = Biquad::LowPass(11000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        float env = t < 0.012 ? static_cast<float>(t / 0.012) : static_cast<float>(std::exp(-(t - 0.012) / 0.024));
        out[i] = static_cast<float>(level) * env * lp.Process(hp.Process(noise.Next()));
    }
    FadeTail(out);
    return out;
}

// A soft wooden tock for the back beat.
Mono Tock(Noise& noise) {
    Mono out(FramesOf(0.15), 0.0f);
    Biquad band = Biquad::BandPass(2500, 2);
    double a = 0, b = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        out[i] = 0.6f * Strike(t, 0.0006, 0.012) * Sine(a) + 0.5f * Strike(t, 0.0006, 0.03) * Sine(b) +
                 0.3f * Strike(t, 0.0004, 0.006) * band.Process(noise.Next());
        a += 1250.0 / SampleRate;
        b += 620.0 / SampleRate;
    }
    FadeTail(out);
    return out;
}

// A candy pop: a tone that springs up in pitch and is gone.
Mono Pop(double fromHz, double toHz, double tau, double seconds) {
    Mono out(FramesOf(seconds), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        double f = fromHz + (toHz - fromHz) * (1 - std::exp(-t / 0.018));
        out[i] = Strike(t, 0.0012, tau) * (Sine(phase) + 0.22f * Sine(2 * phase));
        phase += f / SampleRate;
    }
    FadeTail(out);
    return out;
}

// Soft high air, for sparkle under chimes.
Mono Shimmer(Noise& noise, double seconds, double attack, double tau) {
    Mono out(FramesOf(seconds), 0.0f);
    Biquad band = Biquad::BandPass(8500, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        out[i] = Strike(t, attack, tau) * band.Process(noise.Next());
    }
    FadeTail(out);
    return out;
}

std::size_t At(double seconds) { return FramesOf(seconds); }

// The dry sound with a room around it.
Buffer WithRoom(const Buffer& dry, double size, float wet, double tail) {
    Buffer out = dry;
    out.Resize(dry.frames() + FramesOf(tail));
    out.Mix(Room(dry, RoomSettings{size, 0.45, 1}, tail), 0, wet);
    return out;
}

// ---- the interface's sounds ------------------------------------------------------

Buffer ButtonClick() {
    Mono v(FramesOf(0.09), 0.0f);
    Noise noise(11);
    Biquad hp = Biquad::HighPass(2500);
    double phase = 0, body = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        v[i] = Strike(t, 0.0008, 0.012) * Sine(phase) + 0.5f * Strike(t, 0.001, 0.024) * Sine(body) +
               0.1f * Strike(t, 0.0003, 0.002) * hp.Process(noise.Next());
        phase += (700 + 900 * std::exp(-t / 0.008)) / SampleRate;
        body += 430.0 / SampleRate;
    }
    Biquad::LowPass(7000).Run(v);
    FadeTail(v);
    Buffer b;
    b.Mix(v, 0);
    return WithRoom(b, 0.2, 0.12, 0.15);
}

Buffer DotPlaced() {
    Buffer b;
    b.Mix(Pop(300, 780, 0.045, 0.25), 0);
    b.Mix(Glock(NoteHz(91), 0.4, 0.2), At(0.012), 0.12f, 0.2f);
    return WithRoom(b, 0.3, 0.15, 0.3);
}

// The rope lets go: a rubbery twang that wobbles as it settles.
Buffer BandBounce() {
    Mono v(FramesOf(0.9), 0.0f);
    const Partial p[] = {{1, 1.0, 0.24}, {2, 0.45, 0.13}, {3, 0.22, 0.075}, {4, 0.1, 0.05}, {5, 0.05, 0.035}};
    double phases[5] = {0, 0, 0, 0, 0}, thump = 0;
    const double f0 = NoteHz(55);
    for (std::size_t i = 0; i < v.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        double f = f0 * (1 + 0.12 * std::exp(-t / 0.025)) * (1 + 0.03 * std::exp(-t / 0.15) * std::sin(TwoPi * 8.5 * t));
        float s = 0;
        for (int k = 0; k < 5; ++k) {
            s += static_cast<float>(p[k].level) * Strike(t, 0.002, p[k].tau) * Sine(phases[k]);
            phases[k] += p[k].ratio * f / SampleRate;
        }
        v[i] = s + 0.3f * Strike(t, 0.001, 0.03) * Sine(thump);
        thump += 90.0 / SampleRate;
    }
    Biquad::LowPass(4000).Run(v);
    FadeTail(v, 0.05);
    Buffer b;
    b.Mix(v, 0);
    return WithRoom(b, 0.3, 0.12, 0.3);
}

Buffer HintBell() {
    Buffer b;
    b.Mix(Bell(NoteHz(81), 2.6), 0, 1, -0.1f);
    b.Mix(Glock(NoteHz(93), 1.0, 0.6), At(0.004), 0.1f, 0.25f);
    return WithRoom(b, 0.7, 0.3, 1.2);
}

Buffer RewardTaken() {
    Buffer b;
    const int notes[] = {79, 84, 88, 91};
    const float pans[] = {-0.5f, -0.15f, 0.15f, 0.5f}, levels[] = {0.8f, 0.8f, 0.85f, 1.0f};
    for (int i = 0; i < 4; ++i) b.Mix(Glock(NoteHz(notes[i]), 1.1), At(0.06 * i), levels[i], pans[i]);
    Noise noise(23);
    b.Mix(Shimmer(noise, 0.9, 0.05, 0.22), At(0.14), 0.05f);
    return WithRoom(b, 0.6, 0.35, 1.0);
}

Buffer CakePartAdded() {
    Buffer b;
    b.Mix(Pop(200, 390, 0.06, 0.3), 0, 0.9f);
    b.Mix(Marimba(NoteHz(84), 0.8), At(0.05), 0.7f, -0.2f);
    b.Mix(Marimba(NoteHz(91), 0.8), At(0.13), 0.75f, 0.2f);
    b.Mix(Glock(NoteHz(103), 0.6, 0.4), At(0.13), 0.06f, 0.3f);
    return WithRoom(b, 0.5, 0.28, 0.8);
}

Buffer CakeLastPartAdded() {
    Buffer b;
    const int run[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) b.Mix(Marimba(NoteHz(run[i]), 1.0), At(0.055 * i), 0.7f, -0.4f + 0.2f * static_cast<float>(i));
    for (int n : {84, 88, 91}) b.Mix(Glock(NoteHz(n), 1.8), At(0.32), 0.45f, (n - 88) / 8.0f);
    b.Mix(Glock(NoteHz(96), 1.4), At(0.36), 0.2f, 0.4f);
    b.Mix(Bass(NoteHz(48), 0.8), At(0.32), 0.35f);
    Noise noise(31);
    b.Mix(Shimmer(noise, 1.4, 0.08, 0.35), At(0.3), 0.05f);
    return WithRoom(b, 0.75, 0.4, 1.4);
}

Buffer ShopEntered() {
    Buffer b;
    b.Mix(Bell(NoteHz(83), 1.2, 0.45), 0, 0.8f, -0.25f);
    b.Mix(Bell(NoteHz(88), 1.4, 0.5), At(0.16), 0.9f, 0.25f);
    // A few coins' worth of tiny chimes.
    Noise pick(41);
    const int coins[] = {96, 100, 98, 103, 101, 105};
    for (int i = 0; i < 6; ++i) {
        double at = 0.22 + 0.045 * i + 0.015 * pick.Uniform();
        b.Mix(Glock(NoteHz(coins[i]), 0.35, 0.15), At(at), 0.07f, pick.Next() * 0.6f);
    }
    return WithRoom(b, 0.55, 0.3, 0.9);
}

// The level is solved: a quick run up, a warm chord and a sparkle.
Buffer LevelCompleted() {
    Buffer b;
    const int run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        b.Mix(Marimba(NoteHz(run[i]), 0.7), At(0.09 * i), 0.7f, -0.3f + 0.15f * static_cast<float>(i));
        b.Mix(Glock(NoteHz(run[i] + 12), 0.6, 0.4), At(0.09 * i), 0.12f, 0.2f);
    }
    const double hit = 0.27;
    b.Mix(Marimba(NoteHz(84), 1.4), At(hit), 0.9f, 0.1f);
    b.Mix(Glock(NoteHz(96), 1.6), At(hit), 0.3f, 0.25f);
    for (int n : {60, 64, 67, 72}) b.Mix(Keys(NoteHz(n), 1.6), At(hit), 0.16f, (n - 66) / 14.0f);
    for (int n : {60, 64, 67}) b.Mix(Pad(NoteHz(n), 0.9, 0.8, 0.15), At(hit), 0.12f, (n - 64) / 8.0f);
    b.Mix(Bass(NoteHz(48), 1.0), At(hit), 0.45f);
    b.Mix(Kick(), At(hit), 0.35f);
    const int sparkle[] = {88, 91, 96};
    for (int i = 0; i < 3; ++i) b.Mix(Glock(NoteHz(sparkle[i]), 0.9, 0.6), At(0.45 + 0.05 * i), 0.18f, 0.5f - 0.3f * static_cast<float>(i));
    Noise noise(53);
    b.Mix(Shimmer(noise, 1.2, 0.1, 0.3), At(0.4), 0.04f);
    return WithRoom(b, 0.75, 0.35, 1.4);
}

// A whole pack is done: a little tune of three bars, then the chord rings out.
Buffer PackEnd() {
    Buffer b;
    const double e = 0.2;  // an eighth note
    struct N {
        double at;
        int midi;
        double length;
    };
    const N tune[] = {{0, 79, 1}, {1, 76, 1}, {2, 79, 1}, {3, 84, 1}, {4, 81, 1}, {5, 84, 1}, {6, 83, 1}, {7, 79, 1}, {8, 84, 2}, {10, 88, 2}};
    for (const N& n : tune) {
        b.Mix(Marimba(NoteHz(n.midi), 0.5 + n.length * e), At(n.at * e), 0.7f, -0.1f);
        b.Mix(Glock(NoteHz(n.midi + 12), 0.8, 0.5), At(n.at * e), 0.1f, 0.25f);
    }
    struct Chord {
        double at;
        int notes[3];
        int bass;
    };
    const Chord chords[] = {{0, {60, 64, 67}, 48}, {4, {60, 65, 69}, 41}, {6, {59, 62, 67}, 43}, {8, {60, 64, 67}, 48}};
    for (const Chord& c : chords) {
        for (double beat = c.at; beat < (c.at == 0 ? 4 : c.at + 2); beat += 2)
            for (int n : c.notes) b.Mix(Keys(NoteHz(n), 0.35), At(beat * e + e), 0.09f, (n - 64) / 10.0f);
        b.Mix(Bass(NoteHz(c.bass), c.at == 0 ? 0.75 : 0.36), At(c.at * e), 0.4f);
    }
    Noise noise(61);
    for (int i = 0; i < 12; ++i) b.Mix(Shaker(noise, i % 2 ? 1.0 : 0.6), At(i * e), 0.05f, 0.3f);
    for (int i : {0, 4, 8}) b.Mix(Kick(), At(i * e), 0.3f);
    // The last chord: bells, keys, pad and a low C, with a sparkle running up.
    const double last = 12 * e;
    for (int n : {84, 88, 91}) b.Mix(Glock(NoteHz(n), 2.2), At(last), 0.32f, (n - 88) / 8.0f);
    b.Mix(Bell(NoteHz(84), 2.4, 0.8), At(last), 0.3f);
    for (int n : {60, 64, 67, 72}) b.Mix(Keys(NoteHz(n), 2.0), At(last), 0.14f, (n - 66) / 14.0f);
    for (int n : {60, 64, 67}) b.Mix(Pad(NoteHz(n), 1.2, 1.0, 0.2), At(last), 0.11f, (n - 64) / 8.0f);
    b.Mix(Bass(NoteHz(36), 1.4), At(last), 0.45f);
    b.Mix(Kick(), At(last), 0.35f);
    const int run[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) b.Mix(Glock(NoteHz(run[i]), 1.0, 0.6), At(last + 0.25 + 0.06 * i), 0.14f, -0.4f + 0.2f * static_cast<float>(i));
    b.Mix(Shimmer(noise, 1.8, 0.15, 0.45), At(last + 0.2), 0.04f);
    return WithRoom(b, 0.8, 0.38, 1.6);
}

// ---- the background tune -----------------------------------------------------------
//
// F major at 104 beats a minute, 48 bars that come back round to the start:
// intro, A, B, A', a lighter bridge, A'', outro. Marimba sings the tune,
// soft keys play on the off-beats, a pad and a round bass hold the chords,
// a glockenspiel sprinkles arpeggios, and a shaker, a tock and a soft kick
// keep time without pushing.

constexpr double Bpm = 104;
constexpr double Beat = 60.0 / Bpm;
constexpr int Bars = 48;

struct ChordName {
    int root;  // pitch class, 0 = C
    bool minor;
};

std::vector<ChordName> Progression() {
    const ChordName F{5, false}, Bb{10, false}, C{0, false}, Dm{2, true}, Gm{7, true}, Am{9, true};
    const std::vector<ChordName> intro = {F, Bb, F, C}, a = {F, Dm, Bb, C, F, Dm, Gm, C}, b = {Bb, C, Am, Dm, Gm, C, F, F},
                                 bridge = {Dm, Bb, F, C, Dm, Bb, Gm, C}, outro = {Bb, C, F, C};
    std::vector<ChordName> all;
    for (const auto* part : {&intro, &a, &b, &a, &bridge, &a, &outro}) all.insert(all.end(), part->begin(), part->end());
    return all;
}

std::vector<int> ChordTones(ChordName c) { return {c.root, (c.root + (c.minor ? 3 : 4)) % 12, (c.root + 7) % 12}; }

// The chord's tones as the keys and pad voice them: close, around the E above middle C.
std::vector<int> Voicing(ChordName c, int centre = 64) {
    std::vector<int> notes;
    for (int pc : ChordTones(c)) {
        int n = pc + 12 * ((centre - pc) / 12);
        if (n < centre - 6) n += 12;
        if (n > centre + 6) n -= 12;
        notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

int BassNote(int pitchClass) { return 40 + (pitchClass - 4 + 12) % 12; }

// Tunes are written as scale steps of F major, eight eighth notes a bar:
// "5" the fifth, "1'" an octave up, "6," an octave down, "-" holds, "." rests.
struct TuneNote {
    double beat;    // from the start of its phrase
    double beats;   // how long it is held
    int midi;
};

std::vector<TuneNote> ParseTune(const std::string& text) {
    static const int steps[] = {0, 2, 4, 5, 7, 9, 11};
    std::vector<TuneNote> notes;
    std::istringstream in(text);
    std::string token;
    int slot = 0;
    while (in >> token) {
        if (token == "|") continue;
        double beat = slot * 0.5;
        ++slot;
        if (token == "-") {
            if (!notes.empty()) notes.back().beats += 0.5;
            continue;
        }
        if (token == ".") continue;
        int degree = token[0] - '1';
        int octave = 0;
        for (char c : token.substr(1)) octave += c == '\'' ? 1 : c == ',' ? -1 : 0;
        notes.push_back({beat, 0.5, 65 + steps[degree] + 12 * octave});
    }
    return notes;
}

const char* const TuneA =
    "5 - 6 5 3 - 1 - | 3 - 2 1 6, - - - | 1 - 2 - 3 - 5 - | 6 - 5 - - - . . | "
    "5 - 6 5 3 - 1 - | 3 - 2 1 6, - 1 - | 2 - 3 2 1 - 6, - | 5, - - - . . . .";
const char* const TuneB =
    "6 - 5 - 6 - 1' - | 2' - 1' - 6 - 5 - | 3 - 5 - 6 - 5 3 | 2 - 1 - 6, - - - | "
    "6, - 1 - 2 - 3 - | 5 - 3 - 2 - 1 - | 3 - - 2 1 - - - | . . 5, 6, 1 - 2 -";
const char* const TuneA2 =
    "5 - 6 5 3 5 1' - | 6 - 5 3 2 - 1 - | 1 - 2 3 5 - 6 5 | 6 - - 5 2' - 1' - | "
    "1' - 6 5 3 - 5 - | 6 - 5 3 2 - 1 2 | 3 - 2 1 6, - 1 - | 2 - - - . . . .";
const char* const TuneBridge =
    "6 - - - 5 - - - | 6 - - - 1' - - - | 5 - - - 3 - - - | 2 - - - - - . . | "
    "6 - - - 1' - - - | 2' - - - 1' - 6 - | 5 - - - 6 - 5 - | 2 - - - 3 - 5 -";
const char* const TuneOutro = "6 - 5 - 3 - - - | 2 - 3 - 5 - - - | 1 - - - - - - - | . . . . . . . .";

// Notes repeat all through the tune; each sound is made once and reused.
class VoiceCache {
public:
    const Mono& Get(int instrument, int midi, double seconds, const std::function<Mono()>& make) {
        auto key = std::make_tuple(instrument, midi, static_cast<int>(std::lround(seconds * 100)));
        auto it = _made.find(key);
        if (it == _made.end()) it = _made.emplace(key, make()).first;
        return it->second;
    }

private:
    std::map<std::tuple<int, int, int>, Mono> _made;
};

Buffer Ambient() {
    const std::vector<ChordName> chords = Progression();
    const double bar = 4 * Beat;
    const std::size_t loop = FramesOf(Bars * bar);
    Buffer dry(loop), send(loop);
    VoiceCache cache;
    Noise humanize(71), grains(73);
    // A few milliseconds early or late and a little softer or louder, as hands play.
    auto when = [&](double seconds) { return At(std::max(0.0, seconds + 0.004 * humanize.Next())); };
    auto soft = [&](float level) { return level * (1.0f + 0.08f * humanize.Next()); };
    auto put = [&](const Mono& v, double seconds, float level, float pan, float reverb) {
        std::size_t at = when(seconds);
        float l = soft(level);
        dry.Mix(v, at, l, pan);
        if (reverb > 0) send.Mix(v, at, l * reverb, pan);
    };

    const Mono kick = Kick();
    enum Section { Intro, A, B, A2, Bridge, A3, Outro };
    auto sectionOf = [](int barIndex) {
        if (barIndex < 4) return Intro;
        if (barIndex < 12) return A;
        if (barIndex < 20) return B;
        if (barIndex < 28) return A2;
        if (barIndex < 36) return Bridge;
        if (barIndex < 44) return A3;
        return Outro;
    };

    // The tune, phrase by phrase.
    struct Phrase {
        int firstBar;
        const char* tune;
        bool bells;  // sung by the glockenspiel (the bridge) rather than the marimba
        bool doubled;
    };
    const Phrase phrases[] = {{4, TuneA, false, false},       {12, TuneB, false, false}, {20, TuneA2, false, false},
                              {28, TuneBridge, true, false},   {36, TuneA2, false, true}, {44, TuneOutro, false, false}};
    for (const Phrase& p : phrases) {
        for (const TuneNote& n : ParseTune(p.tune)) {
            double start = p.firstBar * bar + n.beat * Beat;
            double hold = std::min(1.6, n.beats * Beat + 0.6);
            if (p.bells) {
                put(cache.Get(1, n.midi + 12, 2.2, [&] { return Glock(NoteHz(n.midi + 12), 2.2, 1.6); }), start, 0.22f, 0.1f, 0.5f);
                put(cache.Get(4, n.midi, hold + 0.9, [&] { return Pad(NoteHz(n.midi), hold, 0.9, 0.08); }), start, 0.12f, -0.1f, 0.4f);
            } else {
                put(cache.Get(0, n.midi, hold, [&] { return Marimba(NoteHz(n.midi), hold); }), start, 0.5f, -0.08f, 0.25f);
                if (p.doubled)
                    put(cache.Get(1, n.midi + 12, 1.2, [&] { return Glock(NoteHz(n.midi + 12), 1.2, 0.8); }), start, 0.08f, 0.3f, 0.4f);
            }
        }
    }

    for (int i = 0; i < Bars; ++i) {
        const ChordName c = chords[static_cast<std::size_t>(i)];
        const Section s = sectionOf(i);
        const double t0 = i * bar;
        const std::vector<int> voicing = Voicing(c);
        const bool groove = s == A || s == B || s == A2 || s == A3;

        // Pad: the whole bar, under everything but the busiest parts.
        if (s != A) {
            float level = s == Intro || s == Bridge || s == Outro ? 0.1f : 0.055f;
            for (int n : voicing)
                put(cache.Get(2, n, bar, [&] { return Pad(NoteHz(n), bar + 0.05, 1.0); }), t0, level, (n - 64) / 12.0f, 0.45f);
        }
        // Keys on the off-beats.
        if (groove) {
            for (int beat = 0; beat < 4; ++beat)
                for (int n : voicing)
                    put(cache.Get(3, n, 0.3, [&] { return Keys(NoteHz(n), 0.3); }), t0 + (beat + 0.5) * Beat, 0.055f,
                        (n - 64) / 10.0f, 0.25f);
        }
        // Bass: the root on one, the fifth (or the root again) on three.
        {
            int root = BassNote(c.root), fifth = root + 7 > 52 ? root - 5 : root + 7;
            if (s == Bridge || s == Intro) {
                put(cache.Get(5, root, 3.6 * Beat, [&] { return Bass(NoteHz(root), 3.6 * Beat); }), t0, 0.42f, 0, 0);
            } else {
                put(cache.Get(5, root, 1.4 * Beat, [&] { return Bass(NoteHz(root), 1.4 * Beat); }), t0, 0.45f, 0, 0);
                int third = i % 2 ? fifth : root;
                put(cache.Get(5, third, 0.9 * Beat, [&] { return Bass(NoteHz(third), 0.9 * Beat); }), t0 + 2 * Beat, 0.4f, 0, 0);
                if (s != Outro)
                    put(cache.Get(5, root, 0.4 * Beat, [&] { return Bass(NoteHz(root), 0.4 * Beat); }), t0 + 3.5 * Beat, 0.3f, 0, 0);
            }
        }
        // Glockenspiel arpeggios: up the chord in the intro, the B part and the bridge.
        if (s == Intro || s == B || s == Bridge || s == A3) {
            std::vector<int> up = Voicing(c, 76);
            up.push_back(up.front() + 12);
            const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
            for (int k = 0; k < 8; ++k) {
                if (s == A3 && k % 2 == 1) continue;
                if (s == B && k % 4 == 3) continue;
                int n = up[static_cast<std::size_t>(pattern[k])];
                float level = (k % 2 ? 0.045f : 0.065f) * (s == A3 ? 0.8f : 1.0f);
                put(cache.Get(1, n, 1.0, [&] { return Glock(NoteHz(n), 1.0, 0.7); }), t0 + k * 0.5 * Beat, level,
                    0.45f - 0.12f * static_cast<float>(k % 4), 0.55f);
            }
        }
        // Time: a shaker from the intro's third bar, a tock on two and four and a soft kick in the groove.
        if (!(s == Intro && i < 2)) {
            for (int k = 0; k < 8; ++k) {
                float level = (k % 2 ? 0.05f : 0.03f) * (s == Bridge || s == Outro ? 0.6f : 1.0f);
                put(Shaker(grains), t0 + k * 0.5 * Beat, level, 0.35f, 0.1f);
            }
        }
        if (groove) {
            put(kick, t0, 0.3f, 0, 0);
            put(kick, t0 + 2 * Beat, 0.24f, 0, 0);
            Mono tock = Tock(grains);
            put(tock, t0 + Beat, 0.08f, -0.25f, 0.15f);
            put(tock, t0 + 3 * Beat, 0.08f, -0.25f, 0.15f);
        }
    }

    Buffer wet = Room(send, RoomSettings{0.78, 0.5, 1}, 3.0);
    dry.Mix(wet, 0, 0.5f);
    // What rings on past the last bar sounds over the first: the loop has no seam.
    dry.WrapInto(loop);
    return dry;
}

// ---- the furnace --------------------------------------------------------------------

// A warm bed for the oven: low rumble, a soft hum that breathes, and crackles.
// Hums are whole numbers of cycles over the loop and the noise is crossfaded
// over its seam, so it goes round without a click.
Buffer FurnaceBed(double crackleRate, float crackleLevel, float humLevel, std::uint32_t seed) {
    const double length = 6.0, fade = 0.5;
    Buffer b = Buffer::Seconds(length + fade);
    Noise noise(seed), pick(seed + 1);
    Biquad lowL = Biquad::LowPass(260), lowR = Biquad::LowPass(240);
    double brownL = 0, brownR = 0, h1 = 0, h2 = 0;
    for (std::size_t i = 0; i < b.frames(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        brownL = 0.995 * brownL + 0.05 * noise.Next();
        brownR = 0.995 * brownR + 0.05 * noise.Next();
        float breath = static_cast<float>(0.75 + 0.25 * std::sin(TwoPi * t / 3.0));
        float hum = humLevel * breath * (Sine(h1) + 0.4f * Sine(h2));
        b.left(i) = lowL.Process(static_cast<float>(brownL)) * 0.6f + hum;
        b.right(i) = lowR.Process(static_cast<float>(brownR)) * 0.6f + hum;
        h1 += 100.0 / SampleRate;
        h2 += 150.0 / SampleRate;
    }
    // Crackles: little bright bursts at random moments, here and there across the fire.
    for (double t = 0.05; t < length + fade - 0.1;) {
        t += -std::log(std::max(1e-4f, pick.Uniform())) / crackleRate;
        Mono c(FramesOf(0.03), 0.0f);
        Biquad band = Biquad::BandPass(1800 + 2400 * pick.Uniform(), 1.5);
        double tau = 0.002 + 0.006 * pick.Uniform();
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = Strike(static_cast<double>(i) / SampleRate, 0.0012, tau) * band.Process(noise.Next());
        // Warm embers, not a sizzle.
        Biquad::LowPass(6500).Run(c);
        FadeTail(c, 0.005);
        b.Mix(c, At(t), crackleLevel * (0.4f + 0.6f * pick.Uniform()), pick.Next() * 0.8f);
    }
    b.Resize(FramesOf(length + fade));
    b.CrossfadeLoop(fade);
    return b;
}

// Baking: a lively fire.
Buffer FurnaceWorking() { return FurnaceBed(7.0, 0.8f, 0.05f, 81); }
// Done and waiting: embers, now and then a crackle.
Buffer FurnaceNotWorking() { return FurnaceBed(1.5, 0.4f, 0.03f, 91); }

struct Maker {
    AudioClips::Clip clip;
    Buffer (*make)();
};

const std::vector<Maker>& Makers() {
    static const std::vector<Maker> makers = {
        {{"ButtonClick", false, -27}, ButtonClick},
        {{"BandBounce", false, -23}, BandBounce},
        {{"DotPlaced", false, -23}, DotPlaced},
        {{"HintBell", false, -22}, HintBell},
        {{"RewardTaken", false, -20}, RewardTaken},
        {{"CakePartAdded", false, -21}, CakePartAdded},
        {{"CakeLastPartAdded", false, -19}, CakeLastPartAdded},
        {{"ShopEntered", false, -21}, ShopEntered},
        {{"LevelCompleted", false, -18}, LevelCompleted},
        {{"PackEnd", false, -18}, PackEnd},
        {{AudioClips::Ambient, true, -26}, Ambient},
        {{AudioClips::FurnaceWorking, true, -29}, FurnaceWorking},
        {{AudioClips::FurnaceNotWorking, true, -34}, FurnaceNotWorking},
    };
    return makers;
}

}  // namespace

const std::vector<AudioClips::Clip>& AudioClips::All() {
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> all;
        for (const Maker& m : Makers()) all.push_back(m.clip);
        return all;
    }();
    return clips;
}

const AudioClips::Clip* AudioClips::Find(const std::string& name) {
    for (const Clip& c : All())
        if (c.name == name) return &c;
    return nullptr;
}

platform::synth::Buffer AudioClips::Render(const std::string& name) {
    for (const Maker& m : Makers()) {
        if (m.clip.name != name) continue;
        Buffer b = m.make();
        // A one-shot starts and ends on silence; a loop's ends already meet.
        if (!m.clip.loop) {
            b.FadeIn(0.0005);
            b.FadeOut(0.02);
        }
        Normalize(b, m.clip.loudnessDb);
        return b;
    }
    return {};
}

std::string AudioClips::CacheKey() { return std::string("sounds ") + QUENBY_AUDIO_CLIPS_HASH; }
