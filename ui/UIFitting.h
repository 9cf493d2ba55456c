#pragma once
// Windows on screens of other shapes. Each window lays itself out for the visible area as the
// 480 x 800 design does; on a screen of another shape that layout can reach past the visible
// area (the game's layer is scaled about its corner, not about the visible centre). Fitting
// scales such a window down about the visible centre and moves it just far enough to bring its
// whole layout on screen; a layout that already lies on screen stays exactly as it is.
#include <vector>

#include "engine/Node.h"

namespace uifit {

// The space a window's layout takes, in the window's own coordinates: every picture, button and
// label's words under it, except those in `skipped` and the pictures as large as the design's
// screen (backgrounds, backdrops, glows), which may reach past the visible area by design.
eng::Rect layoutExtent(const eng::Node& window, const std::vector<const eng::Node*>& skipped);

// The visible area in the coordinates of the window's parent.
eng::Rect visibleAreaFor(const eng::Node& window);

// Scales and places the window so that its extent lies on screen.
void fitOnScreen(eng::Node& window, const eng::Rect& extent);

}  // namespace uifit
