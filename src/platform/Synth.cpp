/*
 * Renders sounds as floating point samples at 44.1 kHz and shapes, mixes and measures them. A
 * voice is a mono vector, built by multiplying an envelope with the table sine, and Buffer::Mix
 * places it in an interleaved stereo buffer that grows as needed. Room reads such a buffer and
 * returns a separate wet one, which the caller mixes back in. Filters, noise and reverb lines
 * carry state from sample to sample, so each instance must be fed one signal in time order.
 * Normalize belongs after mixing, since it measures the whole buffer before scaling it.
 */
#include "platform/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::synth {

namespace {

constexpr int TableSize = 4096;

// The table is built on the first call and shared afterwards. It holds one entry more than
// TableSize, so that interpolation in the last cell can read its right-hand neighbour without
// wrapping.
const std::array<float, TableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, TableSize + 1> t{};
        for (int i = 0; i <= TableSize; ++i) t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(TwoPi * i / TableSize));
        return t;
    }();
    return table;
}

// Freeverb's tunings at 44.1 kHz.
constexpr std::array<int, 8> CombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> AllpassLengths = {556, 441, 341, 225};
// The right side's delay lines are this many samples longer than the left's, so the same mono
// input gives two different tails.
constexpr int StereoSpread = 23;

// A delay line that feeds back into itself. The sample is read before its slot is overwritten, so
// the delay equals the buffer length, which must be above zero. The feedback passes through a
// one-pole low pass held in _store, so highs fade faster than lows on each trip when damp is above
// 0.
class Comb {
public:
    explicit Comb(int length) : _buffer(static_cast<std::size_t>(length), 0.0f) {}
    float Process(float in, float feedback, float damp) {
        float out = _buffer[_index];
        _store = out * (1 - damp) + _store * damp;
        _buffer[_index] = in + _store * feedback;
        if (++_index == _buffer.size()) _index = 0;
        return out;
    }

private:
    std::vector<float> _buffer;
    std::size_t _index = 0;
    float _store = 0;
};

// Smears echoes in time. With a single 1 as input it gives -1 at once, then 1, 0.5, 0.25 and so
// on, one buffer length apart.
class Allpass {
public:
    explicit Allpass(int length) : _buffer(static_cast<std::size_t>(length), 0.0f) {}
    float Process(float in) {
        float held = _buffer[_index];
        _buffer[_index] = in + held * 0.5f;
        if (++_index == _buffer.size()) _index = 0;
        return held - in;
    }

private:
    std::vector<float> _buffer;
    std::size_t _index = 0;
};

// One channel of the reverb. The combs all receive the same input and are summed, then the sum
// runs through the all-passes one after another.
struct Side {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    explicit Side(int spread) {
        for (int n : CombLengths) combs.emplace_back(n + spread);
        for (int n : AllpassLengths) allpasses.emplace_back(n + spread);
    }
    float Process(float in, float feedback, float damp) {
        float out = 0;
        for (auto& c : combs) out += c.Process(in, feedback, damp);
        for (auto& a : allpasses) out = a.Process(out);
        return out;
    }
};

}  // namespace

// Zero and negative times give 0, because a negative count would turn into a huge one when cast to
// an unsigned type.
std::size_t FramesOf(double seconds) { return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * SampleRate)); }

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// The floor meets the formula: a gain of 1e-10 is exactly -200 dB, and silence never reaches the
// logarithm.
double GainToDb(double gain) { return gain <= 1e-10 ? -200.0 : 20.0 * std::log10(gain); }

float Sine(double cycles) {
    double f = cycles - std::floor(cycles);
    double x = f * TableSize;
    auto i = static_cast<std::size_t>(x);
    // For a tiny negative phase the subtraction above can round to exactly 1.0, which gives index
    // 4096. Stepping back to 4095 leaves frac at 1 and reads the last entry, so the result is
    // still right.
    if (i >= TableSize) i = TableSize - 1;
    const auto& t = SineTable();
    float frac = static_cast<float>(x - static_cast<double>(i));
    return t[i] + (t[i + 1] - t[i]) * frac;
}

// ---- the buffer -------------------------------------------------------------

void Buffer::Mix(const Mono& voice, std::size_t at, float gain, float pan) {
    if (voice.empty()) return;
    // Growing may move the samples, so it has to come before the pointer is taken.
    if (at + voice.size() > frames()) Resize(at + voice.size());
    // Maps pan -1..1 to 0..90 degrees, where the squares of cosine and sine add up to 1. The
    // factor sqrt(2) makes the centre neutral: at pan 0 both sides get 0.707 * 1.414 = 1, and hard
    // left gives 1.414 and 0.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * Pi / 4;
    const float gl = gain * static_cast<float>(std::cos(angle)) * static_cast<float>(std::sqrt(2.0));
    const float gr = gain * static_cast<float>(std::sin(angle)) * static_cast<float>(std::sqrt(2.0));
    float* out = _samples.data() + 2 * at;
    for (float v : voice) {
        *out++ += v * gl;
        *out++ += v * gr;
    }
}

void Buffer::Mix(const Buffer& other, std::size_t at, float gain) {
    if (other.frames() == 0) return;
    if (at + other.frames() > frames()) Resize(at + other.frames());
    float* out = _samples.data() + 2 * at;
    for (float v : other._samples) *out++ += v * gain;
}

float Buffer::Peak() const {
    float peak = 0;
    for (float v : _samples) peak = std::max(peak, std::fabs(v));
    return peak;
}

void Buffer::Scale(float gain) {
    for (float& v : _samples) v *= gain;
}

void Buffer::FadeIn(double seconds) {
    std::size_t n = std::min(frames(), FramesOf(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        // The first frame is silent and full level comes right after the ramp: with n = 4 the
        // gains are 0, 0.25, 0.5, 0.75.
        float g = static_cast<float>(i) / static_cast<float>(n);
        left(i) *= g;
        right(i) *= g;
    }
}

void Buffer::FadeOut(double seconds) {
    std::size_t n = std::min(frames(), FramesOf(seconds));
    std::size_t start = frames() - n;
    for (std::size_t i = 0; i < n; ++i) {
        // Counting from i + 1 makes the very last frame exactly 0: with n = 4 the gains are 0.75,
        // 0.5, 0.25, 0.
        float g = 1.0f - static_cast<float>(i + 1) / static_cast<float>(n);
        left(start + i) *= g;
        right(start + i) *= g;
    }
}

void Buffer::WrapInto(std::size_t loopFrames) {
    // A buffer shorter than the loop is padded with silence to the loop's length; a loop of 0
    // frames empties it.
    if (loopFrames == 0 || frames() <= loopFrames) {
        Resize(loopFrames);
        return;
    }
    for (std::size_t i = loopFrames; i < frames(); ++i) {
        // The remainder lets a tail longer than the loop go round several times: in a loop of 100
        // frames, frame 250 is added to frame 50.
        std::size_t j = i % loopFrames;
        left(j) += left(i);
        right(j) += right(i);
    }
    Resize(loopFrames);
}

void Buffer::CrossfadeLoop(double seconds) {
    std::size_t n = frames();
    // At most half the buffer, so the head and the tail never overlap.
    std::size_t f = std::min(FramesOf(seconds), n / 2);
    if (f == 0) return;
    // With n = 1000 and f = 100, the new last frame is 899 and frame 0 becomes almost purely old
    // frame 900, its natural successor. That is what hides the seam.
    std::size_t keep = n - f;
    // The start takes over from the end: the tail fades out over the head's fade in.
    for (std::size_t i = 0; i < f; ++i) {
        // Sine and cosine gains keep the power steady when head and tail are unrelated, as in
        // noise; a linear fade would dip in the middle.
        double a = (static_cast<double>(i) + 0.5) / static_cast<double>(f) * Pi / 2;
        float in = static_cast<float>(std::sin(a)), out = static_cast<float>(std::cos(a));
        left(i) = left(i) * in + left(keep + i) * out;
        right(i) = right(i) * in + right(keep + i) * out;
    }
    Resize(keep);
}

// ---- noise, filters, envelopes ------------------------------------------------

float Noise::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(static_cast<double>(_state) / 2147483648.0 - 1.0);
}

namespace {
// Terms shared by the filter designs below. The corner is held between 1 Hz and 49% of the sample
// rate, so sinw stays positive.
struct Cookbook {
    double w0, cosw, sinw;
    explicit Cookbook(double hz) {
        w0 = TwoPi * std::clamp(hz, 1.0, SampleRate * 0.49) / SampleRate;
        cosw = std::cos(w0);
        sinw = std::sin(w0);
    }
};
}  // namespace

// As in the other designs, the coefficients are divided by a0 here, so Process needs no division.
// q must not be 0. The gain at 0 Hz is 1.
Biquad Biquad::LowPass(double hz, double q) {
    Cookbook k(hz);
    double alpha = k.sinw / (2 * q), a0 = 1 + alpha;
    Biquad b;
    b._b0 = (1 - k.cosw) / 2 / a0;
    b._b1 = (1 - k.cosw) / a0;
    b._b2 = b._b0;
    b._a1 = -2 * k.cosw / a0;
    b._a2 = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::HighPass(double hz, double q) {
    Cookbook k(hz);
    double alpha = k.sinw / (2 * q), a0 = 1 + alpha;
    Biquad b;
    b._b0 = (1 + k.cosw) / 2 / a0;
    b._b1 = -(1 + k.cosw) / a0;
    b._b2 = b._b0;
    b._a1 = -2 * k.cosw / a0;
    b._a2 = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::BandPass(double hz, double q) {
    Cookbook k(hz);
    double alpha = k.sinw / (2 * q), a0 = 1 + alpha;
    Biquad b;
    // Scaled so that the gain at the centre frequency is 1, whatever q is.
    b._b0 = alpha / a0;
    b._b1 = 0;
    b._b2 = -alpha / a0;
    b._a1 = -2 * k.cosw / a0;
    b._a2 = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::Peak(double hz, double q, double db) {
    Cookbook k(hz);
    // A is the square root of the wanted gain, since it acts once in the numerator and once in the
    // denominator. At 0 dB both are equal and the signal passes unchanged.
    double A = std::pow(10.0, db / 40), alpha = k.sinw / (2 * q), a0 = 1 + alpha / A;
    Biquad b;
    b._b0 = (1 + alpha * A) / a0;
    b._b1 = -2 * k.cosw / a0;
    b._b2 = (1 - alpha * A) / a0;
    b._a1 = b._b1;
    b._a2 = (1 - alpha / A) / a0;
    return b;
}

// Leaves lows at gain 1 and raises highs to A * A: 4 dB gives about 1.58.
Biquad Biquad::HighShelf(double hz, double db) {
    Cookbook k(hz);
    double A = std::pow(10.0, db / 40), alpha = k.sinw / 2 * std::sqrt(2.0), s = 2 * std::sqrt(A) * alpha;
    double a0 = (A + 1) - (A - 1) * k.cosw + s;
    Biquad b;
    b._b0 = A * ((A + 1) + (A - 1) * k.cosw + s) / a0;
    b._b1 = -2 * A * ((A - 1) + (A + 1) * k.cosw) / a0;
    b._b2 = A * ((A + 1) + (A - 1) * k.cosw - s) / a0;
    b._a1 = 2 * ((A - 1) - (A + 1) * k.cosw) / a0;
    b._a2 = ((A + 1) - (A - 1) * k.cosw - s) / a0;
    return b;
}

float Biquad::Process(float x) {
    double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older values must be shifted before the newer ones are overwritten.
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

// The filter's history carries on from earlier samples, so an unrelated voice needs a fresh
// Biquad.
void Biquad::Run(Mono& samples) {
    for (float& v : samples) v = Process(v);
}

float OnePole::Process(float x, double hz) {
    // The factor stays between 0 and 1, so _y moves towards x without overshooting; at 1000 Hz it
    // is about 0.13.
    double a = 1 - std::exp(-TwoPi * std::max(hz, 1.0) / SampleRate);
    _y += a * (x - _y);
    return static_cast<float>(_y);
}

void FadeTail(Mono& voice, double seconds) {
    std::size_t tail = std::min(voice.size(), FramesOf(seconds));
    for (std::size_t i = 0; i < tail; ++i) voice[voice.size() - tail + i] *= 1.0f - static_cast<float>(i + 1) / static_cast<float>(tail);
}

// The release starts from the level reached at `length`, even in mid-attack: with attack 0.1 and
// length 0.05 it falls from 0.5. Zero attack, decay or release is fine, as the comparisons skip
// the division.
float Adsr(double t, double attack, double decay, double sustain, double length, double release) {
    auto held = [&](double u) {
        if (u < 0) return 0.0;
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < length) return static_cast<float>(held(t));
    if (t >= length + release) return 0.0f;
    return static_cast<float>(held(length) * (1 - (t - length) / release));
}

float Strike(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}

// ---- voices -----------------------------------------------------------------------

Mono Additive(double hz, std::span<const Partial> partials, double seconds, double attack) {
    Mono out(FramesOf(seconds), 0.0f);
    for (const Partial& p : partials) {
        double f = hz * p.ratio;
        if (f >= SampleRate * 0.45) continue;  // would fold back as a false tone
        double step = f / SampleRate, phase = 0;
        // Each partial stops once it has died away (60 dB under its start).
        std::size_t n = std::min(out.size(), FramesOf(attack + p.tau * 6.9));
        for (std::size_t i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / SampleRate;
            out[i] += static_cast<float>(p.level) * Strike(t, attack, p.tau) * Sine(phase);
            phase += step;
        }
    }
    FadeTail(out);
    return out;
}

Mono Fm(double hz, const FmVoice& v, double seconds) {
    Mono out(FramesOf(seconds), 0.0f);
    double carrier = 0, modulator = 0;
    const double cs = hz / SampleRate, ms = hz * v.ratio / SampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        double index = v.indexEnd + (v.indexStart - v.indexEnd) * std::exp(-t / v.indexTau);
        // The index is in radians while Sine counts cycles, hence the division by TwoPi.
        out[i] = Strike(t, v.attack, v.tau) * Sine(carrier + index * Sine(modulator) / TwoPi);
        carrier += cs;
        modulator += ms;
    }
    FadeTail(out);
    return out;
}

Buffer Room(const Buffer& dry, const RoomSettings& s, double tailSeconds) {
    Side left(0), right(StereoSpread);
    // Runs from 0.28 to 0.98. It must stay under 1, or the combs would never die away.
    const float feedback = static_cast<float>(0.28 + 0.7 * std::clamp(s.size, 0.0, 1.0));
    const float damp = static_cast<float>(0.4 * std::clamp(s.damping, 0.0, 1.0));
    // Width 1 gives 1 and 0, keeping the sides apart; width 0 gives 0.5 and 0.5, the same signal
    // on both.
    const float wet1 = static_cast<float>(0.5 + s.width / 2), wet2 = static_cast<float>((1 - s.width) / 2);
    constexpr float InputGain = 0.015f * 3;
    Buffer wet(dry.frames() + FramesOf(tailSeconds));
    for (std::size_t i = 0; i < wet.frames(); ++i) {
        // Past the end of the dry sound the reverb is fed silence, so that it rings out.
        float in = i < dry.frames() ? (dry.left(i) + dry.right(i)) * InputGain : 0.0f;
        float l = left.Process(in, feedback, damp), r = right.Process(in, feedback, damp);
        wet.left(i) = l * wet1 + r * wet2;
        wet.right(i) = r * wet1 + l * wet2;
    }
    return wet;
}

// ---- levels -----------------------------------------------------------------------

Levels Measure(const Buffer& b) {
    Levels levels;
    if (b.frames() == 0) return levels;
    levels.peakDb = GainToDb(b.Peak());
    double sum = 0;
    for (float v : b.samples()) sum += v;
    levels.dcOffset = sum / static_cast<double>(b.samples().size());

    // Mean square per frame after the weighting, then the loudest 400 ms window.
    std::vector<double> power(b.frames());
    // Each channel has its own filters, because their state belongs to one signal.
    Biquad hl = Biquad::HighPass(100), hr = Biquad::HighPass(100);
    Biquad sl = Biquad::HighShelf(1500, 4), sr = Biquad::HighShelf(1500, 4);
    for (std::size_t i = 0; i < b.frames(); ++i) {
        float l = sl.Process(hl.Process(b.left(i))), r = sr.Process(hr.Process(b.right(i)));
        power[i] = (static_cast<double>(l) * l + static_cast<double>(r) * r) / 2;
    }
    const std::size_t window = FramesOf(0.4), hop = FramesOf(0.1);
    double loudest = 0;
    for (std::size_t start = 0;; start += hop) {
        double acc = 0;
        for (std::size_t i = start; i < std::min(power.size(), start + window); ++i) acc += power[i];
        // Divides by the full window even when fewer frames are left, so a 0.1 s sound measures
        // about 6 dB lower than the same level held for 0.4 s.
        loudest = std::max(loudest, acc / static_cast<double>(window));
        if (start + window >= power.size()) break;
    }
    levels.loudnessDb = loudest <= 1e-20 ? -200 : 10 * std::log10(loudest);
    return levels;
}

void Normalize(Buffer& b, double loudnessDb, double ceilingDb) {
    Levels now = Measure(b);
    // Silence has no loudness to scale from, and the gain would be enormous.
    if (now.loudnessDb <= -199) return;
    b.Scale(static_cast<float>(DbToGain(loudnessDb - now.loudnessDb)));
    const float ceiling = static_cast<float>(DbToGain(ceilingDb));
    if (b.Peak() <= ceiling) return;
    // A soft knee 6 dB under the ceiling: samples above it are bent towards the ceiling, never past it.
    const float knee = ceiling * 0.5f, room = ceiling - knee;
    for (float& v : b.samples()) {
        float a = std::fabs(v);
        if (a <= knee) continue;
        // The curve leaves the knee with slope 1, so there is no corner. With a ceiling of 1, a
        // sample of 1.5 becomes 0.5 + 0.5 * tanh(2), about 0.98. Bending lowers the loudness a
        // little, and it is not measured again.
        float bent = knee + room * std::tanh((a - knee) / room);
        v = v < 0 ? -bent : bent;
    }
}

double SeamJump(const Buffer& loop) {
    const std::size_t n = loop.frames();
    const std::size_t k = 64;  // about 1.5 ms
    // Too short for two separate stretches of k steps, so the 0 returned here says nothing about
    // the seam.
    if (n < 2 * k + 2) return 0;
    auto step = [&](std::size_t i, std::size_t j) {
        return std::max(std::fabs(loop.left(j) - loop.left(i)), std::fabs(loop.right(j) - loop.right(i)));
    };
    double around = 0;
    for (std::size_t i = n - k; i + 1 < n; ++i) around = std::max(around, static_cast<double>(step(i, i + 1)));
    for (std::size_t i = 0; i < k; ++i) around = std::max(around, static_cast<double>(step(i, i + 1)));
    double seam = step(n - 1, 0);
    // A jump between otherwise constant stretches has nothing to compare with and gets a huge
    // value; no jump at all gives 0.
    return around <= 0 ? (seam > 0 ? 1e9 : 0) : seam / around;
}

}  // namespace platform::synth
