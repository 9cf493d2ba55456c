#pragma once
// Drawing is data: each frame the scene graph is flattened into a DrawList, in drawing order
// (global level, then tree order: local z, then creation order). A backend only consumes it;
// tests and the headless backend inspect it. Commands point at their nodes, which stay alive
// until the next frame is built.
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
    // Content space (origin bottom-left of the content, y up) to world design units.
    Affine transform;
    Size size;                   // content size, design units
    std::string_view texture;    // Sprite and Particles: asset name of the image
    Rect texRect;                // Sprite: image pixels, top-left origin
    bool flipX = false, flipY = false, additive = false;
    Color3B color;               // displayed colour (cascaded)
    uint8_t opacity = 255;       // displayed opacity (cascaded)
    std::optional<Rect> clip;    // world rectangle that clips this command (scroll views)
    float globalZ = 0;
};

class DrawList {
public:
    void clear() { commands_.clear(); }
    void push(DrawCommand c) { commands_.push_back(std::move(c)); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& mutableCommands() { return commands_; }
    size_t size() const { return commands_.size(); }
    // Clip rectangle applied to commands pushed from now on (scroll views set and restore it).
    std::optional<Rect> currentClip;
    float currentGlobalZ = 0;

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace eng
