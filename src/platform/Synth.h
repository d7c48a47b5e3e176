#pragma once
// Building blocks for sounds made in code, the way CairoCanvas is for
// pictures: a stereo buffer to mix into, oscillators, envelopes, filters, a
// small room reverb and level measures. Everything is deterministic: noise
// comes from a seeded generator, so the same code gives the same samples.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::synth {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2 * Pi;

// Frames in `seconds` at the sample rate (rounded to the nearest frame).
std::size_t FramesOf(double seconds);
// Equal temperament from MIDI note numbers (69 = A4 = 440 Hz).
double NoteHz(double midi);
double DbToGain(double db);
double GainToDb(double gain);

// A table sine: phase in cycles (any value; only the fraction counts).
float Sine(double cycles);

// One channel of samples, the material voices are rendered into.
using Mono = std::vector<float>;

// Stereo samples, interleaved left and right.
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(std::size_t frames) : _samples(2 * frames, 0.0f) {}
    static Buffer Seconds(double seconds) { return Buffer(FramesOf(seconds)); }

    std::size_t frames() const { return _samples.size() / 2; }
    double seconds() const { return static_cast<double>(frames()) / SampleRate; }
    std::vector<float>& samples() { return _samples; }
    const std::vector<float>& samples() const { return _samples; }
    float& left(std::size_t frame) { return _samples[2 * frame]; }
    float& right(std::size_t frame) { return _samples[2 * frame + 1]; }
    float left(std::size_t frame) const { return _samples[2 * frame]; }
    float right(std::size_t frame) const { return _samples[2 * frame + 1]; }
    void Resize(std::size_t frames) { _samples.resize(2 * frames, 0.0f); }

    // Adds a mono voice from frame `at` on, panned (-1 left .. 1 right) at equal power.
    // Frames past the end make the buffer longer.
    void Mix(const Mono& voice, std::size_t at, float gain = 1, float pan = 0);
    void Mix(const Buffer& other, std::size_t at, float gain = 1);

    float Peak() const;
    void Scale(float gain);
    // Linear ramps at the ends, so nothing starts or stops with a click.
    void FadeIn(double seconds);
    void FadeOut(double seconds);
    // For a loop of `loopFrames`: what rings on past its end (a reverb tail,
    // a note held over) is added onto its start, and the buffer cut there.
    void WrapInto(std::size_t loopFrames);
    // Crossfades the last `seconds` into the first ones and shortens the buffer
    // by as much: a loop whose end flows into its start (noise beds, hums).
    void CrossfadeLoop(double seconds);

private:
    std::vector<float> _samples;
};

// Seeded white noise in -1..1.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : _state(seed ? seed : 1u) {}
    float Next();
    // 0..1.
    float Uniform() { return 0.5f * (Next() + 1.0f); }

private:
    std::uint32_t _state;
};

// The usual second-order filters (the audio EQ cookbook's).
class Biquad {
public:
    static Biquad LowPass(double hz, double q = 0.7071);
    static Biquad HighPass(double hz, double q = 0.7071);
    static Biquad BandPass(double hz, double q);
    static Biquad Peak(double hz, double q, double db);
    static Biquad HighShelf(double hz, double db);

    float Process(float x);
    void Run(Mono& samples);

private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// A first-order low pass whose corner may move from sample to sample.
class OnePole {
public:
    float Process(float x, double hz);

private:
    double _y = 0;
};

// A linear fade over the voice's last `seconds`, so it never stops mid-swing.
void FadeTail(Mono& voice, double seconds = 0.01);

// Attack, decay to a sustain level, held until `length`, then released.
float Adsr(double t, double attack, double decay, double sustain, double length, double release);
// A percussive envelope: a short linear attack, then an exponential fall with time constant `tau`.
float Strike(double t, double attack, double tau);

// One partial of an additive voice: frequency ratio, level, decay time constant.
struct Partial {
    double ratio;
    double level;
    double tau;
};
// A struck voice made of partials (bells, bars, plucks): `seconds` long, faded out at the end.
Mono Additive(double hz, std::span<const Partial> partials, double seconds, double attack = 0.002);

// Two-operator FM: a carrier at hz with a modulator at hz * ratio whose index
// falls from `indexStart` to `indexEnd` with time constant `indexTau`; the
// amplitude follows `Strike(attack, tau)`.
struct FmVoice {
    double ratio = 1;
    double indexStart = 1;
    double indexEnd = 0;
    double indexTau = 0.1;
    double attack = 0.003;
    double tau = 0.4;
};
Mono Fm(double hz, const FmVoice& voice, double seconds);

// A small stereo room (parallel combs and series all-passes per side). Returns
// only the wet signal, the same length as the input plus `tailSeconds`.
struct RoomSettings {
    double size = 0.6;     // 0..1, the length of the tail
    double damping = 0.4;  // 0..1, how fast highs die
    double width = 1;      // 0: mono tail, 1: full stereo
};
Buffer Room(const Buffer& dry, const RoomSettings& settings, double tailSeconds);

// What a sound measures: its sample peak, and its loudness as the loudest
// 400 ms stretch (mean square of both channels after a 100 Hz high pass and a
// presence shelf, so rumble counts less and the ear's range more).
struct Levels {
    double peakDb = -200;
    double loudnessDb = -200;
    double dcOffset = 0;
};
Levels Measure(const Buffer& buffer);

// Scales the buffer to the loudness asked for; then, if the peak would pass
// `ceilingDb`, bends the loudest samples softly under it.
void Normalize(Buffer& buffer, double loudnessDb, double ceilingDb = -1.0);

// The step from a loop's last frame to its first, over the largest step the
// sound takes in the few milliseconds either side of the seam: near 1 or
// below, the seam is an ordinary step of the sound there and makes no click.
double SeamJump(const Buffer& loop);

}  // namespace platform::synth
