#include "engine/backend/sdl/GeometryBatch.h"

namespace eng::sdl {

namespace {

bool sameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

}  // namespace

void GeometryBatch::setClip(const std::optional<SDL_Rect>& clip) {
    if (clipKnown_ && sameRect(clip, clip_)) return;
    flush();
    clip_ = clip;
    clipKnown_ = true;
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

void GeometryBatch::add(SDL_Texture* texture, SDL_BlendMode blend, const Quad& quad) {
    if (!vertices_.empty() && (texture != texture_ || blend != blend_)) flush();
    texture_ = texture;
    blend_ = blend;
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        SDL_Vertex v;
        v.position = {quad.pos[i].x, quad.pos[i].y};
        v.color = quad.color;
        v.tex_coord = {quad.uv[i].x, quad.uv[i].y};
        vertices_.push_back(v);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::flush() {
    if (vertices_.empty()) return;
    // Textures are shared by normal and additive users, so the blending is set per call.
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, blend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++calls_;
    vertices_.clear();
    indices_.clear();
}

void GeometryBatch::reset() {
    flush();
    clipKnown_ = false;
    clip_.reset();
}

}  // namespace eng::sdl
