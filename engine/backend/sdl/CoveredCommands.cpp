#include "engine/backend/sdl/CoveredCommands.h"

#include <algorithm>

namespace eng::sdl {

namespace {

bool coversFrame(const DrawCommand& c, const Affine& toFrame, int frameW, int frameH) {
    const Affine m = toFrame * c.transform;
    // Turned quads are left to be drawn: the case is rare and its corners need more care.
    if (m.b != 0 || m.c != 0) return false;
    const Vec2 a = m.apply({0, 0}), b = m.apply({c.size.width, c.size.height});
    return std::min(a.x, b.x) <= 0 && std::max(a.x, b.x) >= static_cast<float>(frameW) &&
           std::min(a.y, b.y) <= 0 && std::max(a.y, b.y) >= static_cast<float>(frameH);
}

}  // namespace

size_t firstUncovered(const std::vector<DrawCommand>& commands, const Affine& toFrame, int frameW,
                      int frameH, const std::function<bool(std::string_view)>& opaque) {
    for (size_t i = commands.size(); i-- > 1;) {
        const DrawCommand& c = commands[i];
        // Full opacity and normal blending: the frame's pixels become the picture's exactly.
        if (c.kind != DrawKind::Sprite || c.opacity != 255 || c.additive || c.clip) continue;
        if (coversFrame(c, toFrame, frameW, frameH) && opaque(c.texture)) return i;
    }
    return 0;
}

}  // namespace eng::sdl
