// Sprites and filled rectangles: one quad each, the content rectangle through the command's
// transform, so rotation and mirroring come out exactly.
#include <algorithm>
#include <cmath>
#include <utility>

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

namespace {

void contentCorners(const Affine& m, float w, float h, Vec2 out[4]) {
    out[0] = m.apply({0, 0});
    out[1] = m.apply({w, 0});
    out[2] = m.apply({w, h});
    out[3] = m.apply({0, h});
}

}  // namespace

void drawSprite(const DrawCommand& c, const Affine& toFrame, TextureCache& textures,
                GeometryBatch& batch) {
    const Texture& t = textures.get(c.texture);
    if (!t.texture || t.width <= 0 || t.height <= 0) return;
    Quad q;
    contentCorners(toFrame * c.transform, c.size.width, c.size.height, q.pos);
    float u0 = c.texRect.minX() / t.width, u1 = c.texRect.maxX() / t.width;
    // Image rows run downwards: the content's bottom edge is the rectangle's last row.
    float vBottom = c.texRect.maxY() / t.height, vTop = c.texRect.minY() / t.height;
    if (c.flipX) std::swap(u0, u1);
    if (c.flipY) std::swap(vBottom, vTop);
    q.uv[0] = {u0, vBottom};
    q.uv[1] = {u1, vBottom};
    q.uv[2] = {u1, vTop};
    q.uv[3] = {u0, vTop};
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
