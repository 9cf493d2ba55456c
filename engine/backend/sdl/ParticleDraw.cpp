// Particles: each a square of its size turned by its spin, around its position in the system's
// own space, all through the system's transform; one batch for the whole system.
#include <algorithm>
#include <cmath>

#include "engine/Particles.h"
#include "engine/backend/sdl/DrawCommands.h"

namespace eng::sdl {

namespace {

uint8_t channel(float v, uint8_t node) {
    float c = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(node);
    return static_cast<uint8_t>(std::lround(c));
}

}  // namespace

void drawParticles(const DrawCommand& c, const Affine& toFrame, TextureCache& textures,
                   GeometryBatch& batch) {
    const auto* system = dynamic_cast<const ParticleSystem*>(c.node);
    if (!system) return;
    const Texture& t = textures.get(c.texture);
    const Affine m = toFrame * c.transform;
    const SDL_BlendMode blend = c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    constexpr float kDegrees = 3.14159265358979f / 180;
    // The held part of the picture, as fractions of the particle's square (x right, y up);
    // without a picture the squares are plain colour.
    Span s, u;
    if (t.texture) {
        s = heldSpan(0, static_cast<float>(t.width), t.held.x, t.held.x + t.held.w);
        u = heldSpan(0, static_cast<float>(t.height), t.held.y, t.held.y + t.held.h).flipped();
        if (s.empty() || u.empty()) return;
    }
    const Vec2 square[4] = {{s.lo, u.lo}, {s.hi, u.lo}, {s.hi, u.hi}, {s.lo, u.hi}};
    Vec2 corners[4];
    Quad q;
    for (int i = 0; i < 4; ++i) {
        corners[i] = square[i] - Vec2{0.5f, 0.5f};
        if (t.texture) q.uv[i] = {t.u(square[i].x * t.width), t.v((1 - square[i].y) * t.height)};
    }
    for (const Particle& p : system->particles()) {
        if (p.size <= 0) continue;
        // Spin is clockwise, as node rotation is.
        const float cs = std::cos(-p.rotation * kDegrees), sn = std::sin(-p.rotation * kDegrees);
        for (int i = 0; i < 4; ++i) {
            Vec2 k = corners[i] * p.size;
            Vec2 local{p.pos.x + k.x * cs - k.y * sn, p.pos.y + k.x * sn + k.y * cs};
            q.pos[i] = m.apply(local);
        }
        q.color = SDL_Color{channel(p.color.r, c.color.r), channel(p.color.g, c.color.g),
                            channel(p.color.b, c.color.b), channel(p.color.a, c.opacity)};
        if (q.color.a == 0) continue;
        batch.add(t.texture, blend, q);
    }
}

}  // namespace eng::sdl
