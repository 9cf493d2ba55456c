#pragma once
// What a player sees as things, for the dump's "nodes" list: every visible button, label and
// picture of the open windows and every occupied cell of the board, in drawing order (back to
// front), with its drawn bounds in world units (y up) after all transforms and clips.
//
// Any node a window names with setName() appears under that name, so new things need nothing
// here; an unnamed picture or button goes by its picture's file name, an unnamed label as
// "label". Board cells are "cell X,Y".
#include <string>
#include <vector>

#include "engine/Types.h"

struct SeenNode {
    std::string window;  // the window's class name, or "CLightMap" for the board
    std::string name;
    std::string kind;  // "button", "label", "picture" or "cell"
    eng::Rect rect;
    // Named by the code (or a cell), not after its picture file or as "label"; not in the dump.
    bool ownName = false;
};

// Read from the last frame's draw list: call it between frames, as the script runner does.
std::vector<SeenNode> seenNodes();
