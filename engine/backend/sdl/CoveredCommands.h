#pragma once
// A screen left under another keeps its nodes: the board stays under the stage select and the
// title. Where an opaque picture fills the whole frame, nothing drawn before it can show, and
// drawing it anyway would keep its pictures (a background, the board's pieces) held as if shown.
// Such commands are left out, so their pictures go once idle like those of any screen not shown.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"

namespace eng::sdl {

// The first command that can show: the last one that covers the whole frame (frameW x frameH
// pixels, through `toFrame`) with opaque pixels, or 0 when none does. Such a command is a sprite
// at full opacity, blended normally, unclipped and not turned, whose picture `opaque` says is
// held and has no pixel with any transparency.
size_t firstUncovered(const std::vector<DrawCommand>& commands, const Affine& toFrame, int frameW,
                      int frameH, const std::function<bool(std::string_view)>& opaque);

}  // namespace eng::sdl
