/*
 * Turns a label's text into a picture when its revision or the pixel density changes, and draws
 * that picture as one quad in the caller's batch. prepare() walks the command list and renders the
 * stale entries; draw() finds the entry by node id, renders it if still stale, stores the frame
 * number and adds the quad. A picture goes into the shared atlas when it fits and else into a
 * texture the entry owns, so release() has to tell the two apart. evict() goes by the frame number
 * draw() stored.
 */
#include "engine/backend/sdl/LabelCache.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/TextLayout.h"
#include "engine/backend/common/TtfTextMetrics.h"
#include "engine/backend/sdl/Atlas.h"
#include "engine/backend/sdl/DrawCommands.h"
#include "engine/backend/sdl/TextRaster.h"

namespace eng::sdl {

namespace {

std::vector<std::string> layoutLines(TTF_Font* font, const LabelStyle& style,
                                     const std::string& text) {
    auto width = [font](std::string_view line) {
        int w = 0, h = 0;
        std::string s(line);
        // An empty line, or one the font cannot measure, counts as zero wide.
        if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0f;
        return static_cast<float>(w);
    };
    // A box width of 0 or less is passed on as 0.
    return breakLines(text, style.box.width > 0 ? style.box.width : 0, width);
}

// The surface borrows the canvas's pixels: the canvas must outlive it, and freeing the surface
// leaves them alone.
SDL_Surface* toSurface(Canvas& c) {
    return SDL_CreateRGBSurfaceWithFormatFrom(c.rgba.data(), c.w, c.h, 32, c.w * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

SDL_Texture* toTexture(SDL_Renderer* renderer, Canvas& c) {
    SDL_Surface* s = toSurface(c);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

}  // namespace

LabelCache::~LabelCache() {
    clear();
}

bool LabelCache::current(const Entry& e, const Label& label, float scale) const {
    return e.set && e.revision == label.revision() && e.scale == scale;
}

// An atlas page's texture is shared with other pictures, so only the place on it is given back;
// destroying is for a texture the entry owns. The fields are reset afterwards, so a second release
// does nothing.
void LabelCache::release(Entry& e) {
    if (e.ownTexture && e.texture) SDL_DestroyTexture(e.texture);
    if (!e.ownTexture && e.place.page) atlas_.release(e.place);
    e.texture = nullptr;
    e.ownTexture = false;
    e.place = AtlasPlace{};
    e.set = false;
}

void LabelCache::followPage(Entry& e) const {
    if (!e.ownTexture && e.place.page) atlas_.uv(e.place).into(e);
}

void LabelCache::place(Entry& e, Canvas& canvas) {
    // Both sides must be within the atlas's limit. A picture that fits but finds no place falls
    // through to a texture of its own, as a bigger one does.
    const bool fits = canvas.w <= atlas_.maxSide() && canvas.h <= atlas_.maxSide();
    if (fits) {
        // Converted into the pages' layout on its way in, when that is another.
        SDL_Surface* rgba = toSurface(canvas);
        AtlasPlace spot;
        const bool placed = rgba && atlas_.place(rgba, spot);
        if (rgba) SDL_FreeSurface(rgba);
        if (placed) {
            e.place = spot;
            followPage(e);
            return;
        }
    }
    e.texture = toTexture(renderer_, canvas);
    e.ownTexture = e.texture != nullptr;
    // The picture fills its own texture, so the fractions span all of it.
    e.u0 = e.v0 = 0;
    e.du = e.dv = 1;
}

void LabelCache::render(Entry& e, const Label& label, float scale, TtfTextMetrics& fonts) {
    // The old place is given back before the entry is overwritten, since the entry holds the only
    // record of it.
    release(e);
    e = Entry{};
    e.revision = label.revision();
    e.scale = scale;
    const LabelStyle& style = label.style();
    // Lines are broken at the layout's size, so the picture has the lines the layout measured.
    auto* layoutFont = static_cast<TTF_Font*>(fonts.font(style.font, style.size));
    auto* font = static_cast<TTF_Font*>(fonts.font(style.font, style.size * scale));
    // Set before the early returns, so a label with no text or no font counts as current and is
    // not tried again until its revision or the scale changes.
    e.set = true;
    if (!layoutFont || !font || label.getString().empty()) return;
    std::vector<std::string> lines = layoutLines(layoutFont, style, label.getString());
    int blockWidth =
        style.box.width > 0 ? static_cast<int>(std::lround(style.box.width * scale)) : 0;
    TextImage img = rasterText(font, lines, style, scale, blockWidth);
    if (img.canvas.w == 0 || img.canvas.h == 0) return;
    place(e, img.canvas);
    e.w = img.canvas.w;
    e.h = img.canvas.h;
    e.blockX = img.blockX;
    e.blockY = img.blockY;
    e.blockW = img.blockW;
    e.blockH = img.blockH;
}

void LabelCache::prepare(const DrawList& list, float pixelsPerUnit, TtfTextMetrics& fonts,
                         size_t from) {
    if (pixelsPerUnit <= 0) return;
    const std::vector<DrawCommand>& commands = list.commands();
    for (size_t i = from; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        // A faded-out label is not drawn (a title's buttons wait unseen for their opening): its
        // text is set when it first shows.
        const auto* label = c.kind == DrawKind::Label && c.opacity > 0
                                ? dynamic_cast<const Label*>(c.node)
                                : nullptr;
        if (!label) continue;
        Entry& e = entries_[label->id()];
        if (!current(e, *label, pixelsPerUnit)) render(e, *label, pixelsPerUnit, fonts);
    }
}

void LabelCache::draw(const DrawCommand& c, const Affine& toFrame, float pixelsPerUnit,
                      TtfTextMetrics& fonts, GeometryBatch& batch, uint64_t frame) {
    const auto* label = dynamic_cast<const Label*>(c.node);
    if (!label || pixelsPerUnit <= 0) return;
    Entry& e = entries_[label->id()];
    // Not prepared (a list drawn without prepare()): its old place was not drawn on this frame.
    if (!current(e, *label, pixelsPerUnit)) render(e, *label, pixelsPerUnit, fonts);
    e.lastUsed = frame;
    // Fetched again at each draw, because the texture kept in the entry may no longer be the
    // page's.
    followPage(e);
    if (!e.texture) return;

    // The text block sits in the content by the alignment; without a box the content is the
    // measured text, so the block is centred on it.
    const LabelStyle& style = label->style();
    // Picture sizes are in pixels and the quad is built in design units. At 2 pixels a unit, a
    // block 100 wide in content 60 wide gives bw 50 and bx 5; with blockX 4 the picture starts at
    // 5 - 2 = 3, left of the block by its margin.
    const float k = 1 / pixelsPerUnit;
    const float bw = e.blockW * k, bh = e.blockH * k;
    const float cw = c.size.width, ch = c.size.height;
    float bx = style.box.width > 0 ? 0 : (cw - bw) / 2;
    float by = (ch - bh) / 2;  // bottom of the block, y up
    if (style.box.height > 0) {
        if (style.vAlign == VAlign::Top) by = ch - bh;
        if (style.vAlign == VAlign::Bottom) by = 0;
    }
    const float left = bx - e.blockX * k, top = by + bh + e.blockY * k;
    const float right = left + e.w * k, bottom = top - e.h * k;

    const Affine m = toFrame * c.transform;
    Quad q;
    q.pos[0] = m.apply({left, bottom});
    q.pos[1] = m.apply({right, bottom});
    q.pos[2] = m.apply({right, top});
    q.pos[3] = m.apply({left, top});
    // An upright label at its natural size lands on whole pixels, texel for pixel.
    const bool upright = std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f &&
                         std::fabs(m.a - pixelsPerUnit) < 1e-3f &&
                         std::fabs(m.d + pixelsPerUnit) < 1e-3f;
    // All four corners move by the same amount, so the size stays: a top left corner at (10.3,
    // 20.6) shifts by (-0.3, 0.4) to (10, 21). Turned or scaled labels are left alone, as their
    // texels do not match pixels anyway.
    if (upright) {
        Vec2 shift{std::round(q.pos[3].x) - q.pos[3].x, std::round(q.pos[3].y) - q.pos[3].y};
        for (Vec2& p : q.pos) p += shift;
    }
    // Corners run from bottom left round to top left; v grows downwards in the picture, so the
    // bottom ones take v0 + dv.
    q.uv[0] = {e.u0, e.v0 + e.dv};
    q.uv[1] = {e.u0 + e.du, e.v0 + e.dv};
    q.uv[2] = {e.u0 + e.du, e.v0};
    q.uv[3] = {e.u0, e.v0};
    q.color = commandColor(c);
    batch.add(e.texture, SDL_BLENDMODE_BLEND, q);
}

void LabelCache::evict(uint64_t frame, uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The sum is on the left because frame - keepFrames would wrap round in the first frames.
        // With 120 to keep, a label last drawn in frame 100 stays through frame 220 and goes at
        // 221.
        if (it->second.lastUsed + keepFrames < frame) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void LabelCache::clear() {
    for (auto& [id, e] : entries_) release(e);
    entries_.clear();
}

}  // namespace eng::sdl
