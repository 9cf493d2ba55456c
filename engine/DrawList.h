#pragma once
// Drawing is data: each frame the scene graph is flattened into a DrawList, in drawing order
// (global level, then tree order: local z, then creation order). A backend only consumes it;
// tests and the headless backend inspect it. Commands point at their nodes (a label's text and
// style are read through its node): use the list before the tree changes again, as the frame
// loop does by drawing right after the step. The App stamps every command a node pushes with
// that node's drawing level and the clip in force for it. Clips come from
// Node::clipForChildren() (a scroll view's window); draw() reads currentClip and
// currentGlobalZ but leaves them alone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace eng {

class Node;
class Sprite;
class Label;
class ParticleSystem;

enum class DrawKind { Sprite, Label, Particles, Rect };

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    const Node* node = nullptr;
    // The drawn quad's space (origin bottom-left, y up) to world design units. For a sprite the
    // quad is its picture (a trimmed sheet frame sits inside the content); otherwise the content.
    Affine transform;
    Size size;                 // quad size, design units
    std::string_view texture;  // Sprite and Particles: asset name of the image
    Rect texRect;              // Sprite: image pixels, top-left origin
    bool flipX = false, flipY = false, additive = false;
    bool texRotated = false;   // Sprite: texRect is stored turned 90 degrees clockwise
    Color3B color;             // displayed colour (cascaded)
    uint8_t opacity = 255;     // displayed opacity (cascaded)
    std::optional<Rect> clip;  // world rectangle that clips this command (scroll views)
    float globalZ = 0;
    // What the command reads through its node (a label's text and style, a sprite's image,
    // moving particles), as a revision: with the node's id and the fields above, equal values
    // draw the same pixels. The App compares them between frames without touching old nodes.
    uint64_t nodeId = 0;
    uint64_t content = 0;
};

class DrawList {
  public:
    void clear() { commands_.clear(); }
    void push(DrawCommand c) { commands_.push_back(std::move(c)); }
    // A fresh command at the end, filled in place (the cheaper way for every-frame drawing).
    DrawCommand& add() { return commands_.emplace_back(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& mutableCommands() { return commands_; }
    size_t size() const { return commands_.size(); }
    // Clip rectangle applied to commands pushed from now on (scroll views set and restore it).
    std::optional<Rect> currentClip;
    float currentGlobalZ = 0;
    // Grows whenever a frame's list draws something else than the frame before; a backend that
    // already shows this revision has nothing new to present.
    uint64_t revision() const { return revision_; }
    void markChanged() { ++revision_; }

  private:
    std::vector<DrawCommand> commands_;
    uint64_t revision_ = 0;
};

}  // namespace eng
