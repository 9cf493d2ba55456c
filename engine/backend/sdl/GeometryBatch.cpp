/*
 * Gathers quads as vertices and indices and hands them to SDL in one call when the texture,
 * blending or clip changes. add drops what lies outside, cuts long quads up and passes the rest to
 * addPiece. Since quads wait here, flush has to run before the frame is presented or anything else
 * draws, or the order is lost.
 */
#include "engine/backend/sdl/GeometryBatch.h"

#include <algorithm>

#include "engine/backend/sdl/QuadSplit.h"

namespace eng::sdl {

namespace {

bool sameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

}  // namespace

void GeometryBatch::setClip(const std::optional<SDL_Rect>& clip) {
    // While clipKnown_ is false even an equal clip is sent to SDL, as after reset().
    if (clipKnown_ && sameRect(clip, clip_)) return;
    // The waiting quads were added under the old clip, so they are drawn before it changes.
    flush();
    clip_ = clip;
    clipKnown_ = true;
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

// No pixel centre of the frame (or of the clip) lies inside the quad's bounds.
bool GeometryBatch::outside(const Quad& quad) const {
    float x0 = quad.pos[0].x, x1 = x0, y0 = quad.pos[0].y, y1 = y0;
    for (const Vec2& p : quad.pos) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    float left = 0, top = 0, right = frameW_, bottom = frameH_;
    if (clip_) {
        left = std::max(left, static_cast<float>(clip_->x));
        top = std::max(top, static_cast<float>(clip_->y));
        right = std::min(right, static_cast<float>(clip_->x + clip_->w));
        bottom = std::min(bottom, static_cast<float>(clip_->y + clip_->h));
    }
    // Touching an edge counts as outside: in a frame 100 wide, a quad starting at x = 100 is
    // dropped. Bounds are tested, not the quad itself, so a rotated one near a corner may be kept
    // though nothing of it shows.
    return x1 <= left || y1 <= top || x0 >= right || y0 >= bottom;
}

void GeometryBatch::add(SDL_Texture* texture, SDL_BlendMode blend, const Quad& quad) {
    if (outside(quad)) return;
    if (longestEdge_ <= 0) {
        addPiece(texture, blend, quad);
        return;
    }
    splitQuad(quad, longestEdge_, [&](const Quad& piece) {
        // A long quad partly in view can have pieces wholly out of it, so each is tested again.
        if (!outside(piece)) addPiece(texture, blend, piece);
    });
}

void GeometryBatch::addPiece(SDL_Texture* texture, SDL_BlendMode blend, const Quad& quad) {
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
    // Two triangles sharing the diagonal from corner 0 to 2; a second quad has base 4 and adds 4,
    // 5, 6, 4, 6, 7.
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
