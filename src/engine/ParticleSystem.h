#pragma once
// Particles (confetti, fireworks) drawn in whichever tree the system sits in:
// under a Canvas in canvas units with the user interface, elsewhere in world
// units with the sprites (by sortingOrder). Positions are kept relative to the
// system's object, so moving it moves its particles. Simulated in frame phase 4
// with game time, after the animators; every random choice comes from its own
// engine::Random, seeded from `seed` when set (the same seed gives the same
// particles), else from Random::Shared(), at each Play.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Render.h"

namespace engine {

struct Affine;

class ParticleSystem : public Component {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 0;
    };

    // Emission
    float duration = 1;      // one cycle, in seconds
    bool loop = false;       // cycles again after each one (bursts too)
    float rateOverTime = 0;  // particles per second while a cycle runs
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    Vec2 emitterSize;        // particles start anywhere in this box around the object
    bool playOnEnable = true;

    // Motion (units per second; degrees)
    Range lifetime{1, 1};
    Range startSpeed{1, 1};
    float direction = 90;    // 0 is +x, 90 is up
    float spread = 360;      // width of the cone of directions
    Vec2 gravity;            // acceleration, units per second squared
    float drag = 0;          // fraction of the velocity lost per second

    // Looks
    Range startSize{1, 1};       // the longer side of the sprite
    float endSizeFactor = 1;     // size at the end of life, relative to the start
    Range startRotation{0, 0};
    Range spin{0, 0};            // degrees per second
    // (life 0..1, alpha) points, linearly joined; none means fully opaque.
    std::vector<std::pair<float, float>> alphaOverLifetime;
    std::vector<SpritePtr> sprites;  // each particle picks one; none draws squares
    std::vector<Color> colors;       // each particle picks one tint; none is white
    int sortingOrder = 0;            // world drawing only

    std::optional<std::uint64_t> seed;

    // Starts a cycle (a stopped system starts over; a playing one goes on).
    void Play();
    // Stops emitting; particles in the air live out their lives.
    void Stop();
    void Clear();
    bool isPlaying() const { return _emitting; }
    // Emitting, or particles still in the air.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Adds this many particles at once, as a burst does.
    void Emit(int count);

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        Color color;
        int sprite = -1;
    };
    const std::vector<Particle>& particles() const { return _particles; }

    void Advance(float seconds);
    static bool AdvanceAll(float deltaTime);  // whether any was alive
    static bool AnyAlive();
    // Appends the particles as triangles; `toScreen` maps the system's local units to screen pixels.
    void AppendDrawCommands(const Affine& toScreen, float alpha, bool clipped, Rect clip,
                            std::vector<DrawCommand>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Pick(Range r) { return _random.Range(r.min, r.max); }
    float AlphaAt(float life) const;
    void EmitBursts(double from, double to, bool includeFrom);
    static std::vector<ParticleSystem*>& Enabled();

    Random _random;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _cycleStart = false;  // bursts at time 0 still to come
    bool _reseed = false;      // seeded at the first emission, so fields set after Play count
    double _time = 0;          // in the current cycle
    double _rateCarry = 0;
};

}  // namespace engine
