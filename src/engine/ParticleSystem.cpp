#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

std::vector<ParticleSystem*>& ParticleSystem::Enabled() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

bool ParticleSystem::AdvanceAll(float deltaTime) {
    // Works on a copy, so a system that enters or leaves the list during the loop cannot
    // invalidate the iteration.
    auto snapshot = Enabled();
    bool alive = false;
    for (ParticleSystem* p : snapshot)
        if (p->isActiveAndEnabled() && p->IsAlive()) {
            // Judged before the step, so the step in which the last particle dies still reports
            // true.
            alive = true;
            p->Advance(deltaTime);
        }
    return alive;
}

bool ParticleSystem::AnyAlive() {
    for (const ParticleSystem* p : Enabled())
        if (p->isActiveAndEnabled() && p->IsAlive()) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    Enabled().push_back(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // A hidden system is gone, not paused: showing it again starts over.
    _emitting = false;
    _particles.clear();
}

// Does nothing while already emitting, so a repeated call neither restarts the cycle nor reseeds.
// Particles left from an earlier run stay.
void ParticleSystem::Play() {
    if (_emitting) return;
    _reseed = true;
    _emitting = true;
    _cycleStart = true;
    _time = 0;
    _rateCarry = 0;
}

void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
    if (_reseed && count > 0) {
        _reseed = false;
        _random.Seed(seed ? *seed : Random::Shared().generator()());
    }
    // At the cap the remaining particles are dropped, not postponed. The picks below share one
    // random stream, so reordering them or adding one changes what a given seed produces.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        Particle p;
        p.position = {Pick({-emitterSize.x / 2, emitterSize.x / 2}), Pick({-emitterSize.y / 2, emitterSize.y / 2})};
        float angle = (direction + Pick({-spread / 2, spread / 2})) * math::Pi / 180.0f;
        float speed = Pick(startSpeed);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The lower bound keeps the age / lifetime division in drawing away from zero.
        p.lifetime = std::max(1e-3f, Pick(lifetime));
        p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.spin = Pick(spin);
        p.color = colors.empty() ? Color::White() : colors[static_cast<std::size_t>(_random.Range(0, static_cast<int>(colors.size())))];
        p.sprite = sprites.empty() ? -1 : _random.Range(0, static_cast<int>(sprites.size()));
        _particles.push_back(p);
    }
}

// The window is open at from and closed at to, so a burst on the border of two steps fires once.
// includeFrom closes the lower end for the first window of a cycle; otherwise a burst at time 0
// would never fire.
void ParticleSystem::EmitBursts(double from, double to, bool includeFrom) {
    for (const Burst& b : bursts) {
        double at = b.time;
        if ((at > from || (includeFrom && at >= from)) && at <= to) Emit(b.count);
    }
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    const float dt = seconds;
    // With drag 2 and a step of 0.1 s, 0.8 of the velocity remains. The floor at 0 makes a long
    // step halt particles instead of reversing them.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    // Expired particles go before emission, which frees their places under maxParticles.
    std::erase_if(_particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : _particles) {
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    if (!_emitting) return;
    double from = _time;
    double to = _time + dt;
    const double cycle = std::max(0.0f, duration);
    // One pass per cycle touched. With a looping duration of 1, _time 0.9 and a step of 0.3, the
    // first pass covers 0.9 to 1.0 and the second 0 to 0.2. The limit bounds the work when the
    // duration is tiny compared with the step.
    for (int guard = 0; guard < 1000; ++guard) {
        double end = std::min(to, cycle);
        EmitBursts(from, end, _cycleStart);
        _cycleStart = false;
        // Fractions carry over between steps: at 10 per second and steps of 0.016 s the carry
        // grows by 0.16, reaches 1.12 on the seventh step, emits one particle and keeps 0.12.
        _rateCarry += rateOverTime * std::max(0.0, end - from);
        int n = static_cast<int>(std::floor(_rateCarry));
        _rateCarry -= n;
        Emit(n);
        if (to < cycle) {
            _time = to;
            return;
        }
        if (!loop || cycle <= 0) {
            _emitting = false;
            _time = cycle;
            return;
        }
        to -= cycle;
        from = 0;
        _time = 0;
        _cycleStart = true;
    }
}

// Points must be in rising order of life; outside them the end values hold. With (0.5, 1) and (1,
// 0), life 0.75 gives t = 0.5 and alpha 0.5.
float ParticleSystem::AlphaAt(float life) const {
    const auto& c = alphaOverLifetime;
    if (c.empty()) return 1;
    if (life <= c.front().first) return c.front().second;
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (life > c[i].first) continue;
        float span = c[i].first - c[i - 1].first;
        float t = span > 0 ? (life - c[i - 1].first) / span : 1;
        return math::Lerp(c[i - 1].second, c[i].second, t);
    }
    return c.back().second;
}

void ParticleSystem::AppendDrawCommands(const Affine& toScreen, float alpha, bool clipped, Rect clip,
                                        std::vector<DrawCommand>& out) const {
    if (_particles.empty() || alpha <= 0) return;
    const std::size_t first = out.size();
    auto commandFor = [&](const TexturePtr& texture) -> DrawCommand& {
        for (std::size_t i = first; i < out.size(); ++i)
            if (out[i].texture == texture) return out[i];
        DrawCommand cmd;
        cmd.what = "particles";
        cmd.source = gameObject()->name();
        cmd.sourceId = instanceId();
        cmd.texture = texture;
        cmd.clipped = clipped;
        cmd.clip = clip;
        cmd.vertices.reserve(_particles.size() * 4);
        cmd.indices.reserve(_particles.size() * 6);
        out.push_back(std::move(cmd));
        return out.back();
    };
    for (const Particle& p : _particles) {
        float life = p.age / p.lifetime;
        Color color = p.color;
        color.a *= AlphaAt(life) * alpha;
        if (color.a <= 0) continue;
        const Sprite* sp = p.sprite >= 0 ? sprites[static_cast<std::size_t>(p.sprite)].get() : nullptr;
        float size = p.size * math::Lerp(1.0f, endSizeFactor, life);
        float hw = size / 2, hh = size / 2;
        Rect uv{0, 0, 1, 1};
        if (sp && sp->texture) {
            uv = sp->uv;
            float w = sp->texture->width() * uv.width, h = sp->texture->height() * uv.height;
            if (w > h && w > 0) hh = hw * h / w;
            else if (h > 0) hw = hh * w / h;
        }
        DrawCommand& cmd = commandFor(sp && sp->texture ? sp->texture : Texture::White());
        float r = p.rotation * math::Pi / 180.0f;
        float c = std::cos(r), s = std::sin(r);
        Vec2 ax{c * hw, s * hw}, ay{-s * hh, c * hh};
        Vec2 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay, p.position - ax + ay};
        float u0 = uv.x, u1 = uv.x + uv.width, vTop = uv.y, vBottom = uv.y + uv.height;
        Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
        int base = static_cast<int>(cmd.vertices.size());
        for (int i = 0; i < 4; ++i) {
            Vec3 q = toScreen.Apply(Vec3{corners[i]});
            cmd.vertices.push_back(Vertex{q.x, q.y, color, uvs[i].x, uvs[i].y});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(base + i);
    }
}

}  // namespace engine
