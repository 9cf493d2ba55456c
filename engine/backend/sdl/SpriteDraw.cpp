// Sprites and filled rectangles: one quad each, the content rectangle through the command's
// transform, so rotation and mirroring come out exactly.
#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/DrawCommands.h"

namespace eng::sdl {

SDL_Color commandColor(const DrawCommand& c) {
    return SDL_Color{c.color.r, c.color.g, c.color.b, c.opacity};
}

std::optional<SDL_Rect> clipInFrame(const DrawCommand& c, const Affine& toFrame) {
    if (!c.clip) return std::nullopt;
    Vec2 a = toFrame.apply(c.clip->origin);
    Vec2 b = toFrame.apply({c.clip->maxX(), c.clip->maxY()});
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Span heldSpan(float start, float length, float lo, float hi) {
    if (length <= 0) return start >= lo && start <= hi ? Span{} : Span{1, 0};
    return {std::max(0.0f, (lo - start) / length), std::min(1.0f, (hi - start) / length)};
}

namespace {

void contentCorners(const Affine& m, float w, float h, Vec2 out[4]) {
    out[0] = m.apply({0, 0});
    out[1] = m.apply({w, 0});
    out[2] = m.apply({w, h});
    out[3] = m.apply({0, h});
}

// The part of the command's quad that shows held pixels, as spans of its width (s, left to
// right) and height (u, bottom to top).
bool heldQuad(const DrawCommand& c, const Texture& t, Span& s, Span& u) {
    const Rect& r = c.texRect;
    const float x0 = t.held.x, x1 = x0 + t.held.w, y0 = t.held.y, y1 = y0 + t.held.h;
    if (c.texRotated) {
        u = heldSpan(r.minX(), r.size.height, x0, x1);
        s = heldSpan(r.minY(), r.size.width, y0, y1);
    } else {
        s = heldSpan(r.minX(), r.size.width, x0, x1);
        u = heldSpan(r.minY(), r.size.height, y0, y1).flipped();
    }
    if (c.flipX) s = s.flipped();
    if (c.flipY) u = u.flipped();
    return !s.empty() && !u.empty();
}

// Where a point of the picture (s, t: 0..1 from its bottom-left) lies in the texture. A frame
// stored turned 90 degrees clockwise has the picture's left edge along the stored rectangle's top.
Vec2 pictureToTexture(const DrawCommand& c, const Texture& t, float s, float u) {
    if (c.flipX) s = 1 - s;
    if (c.flipY) u = 1 - u;
    const Rect& r = c.texRect;
    if (c.texRotated) return {t.u(r.minX() + u * r.size.height), t.v(r.minY() + s * r.size.width)};
    return {t.u(r.minX() + s * r.size.width), t.v(r.minY() + (1 - u) * r.size.height)};
}

}  // namespace

void drawSprite(const DrawCommand& c, const Affine& toFrame, TextureCache& textures,
                GeometryBatch& batch) {
    const Texture& t = textures.get(c.texture);
    if (!t.texture || t.width <= 0 || t.height <= 0) return;
    Span s, u;
    if (!heldQuad(c, t, s, u)) return;
    const Affine m = toFrame * c.transform;
    const float w = c.size.width, h = c.size.height;
    const Vec2 corners[4] = {{s.lo, u.lo}, {s.hi, u.lo}, {s.hi, u.hi}, {s.lo, u.hi}};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        q.pos[i] = m.apply({corners[i].x * w, corners[i].y * h});
        q.uv[i] = pictureToTexture(c, t, corners[i].x, corners[i].y);
    }
    q.color = commandColor(c);
    batch.add(t.texture, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, q);
}

void drawRect(const DrawCommand& c, const Affine& toFrame, GeometryBatch& batch) {
    Quad q;
    contentCorners(toFrame * c.transform, c.size.width, c.size.height, q.pos);
    q.color = commandColor(c);
    batch.add(nullptr, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, q);
}

}  // namespace eng::sdl
