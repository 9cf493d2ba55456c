#pragma once
// A named node that draws one plain rectangle of its content size, for tests that read the draw
// list; and the names of the draw list's nodes, in drawing order.
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/DrawList.h"
#include "engine/Node.h"

namespace testing_support {

class Box : public eng::Node {
  public:
    static eng::Ptr<Box> create(const std::string& name, eng::Size size = {10, 10}) {
        auto b = std::make_shared<Box>();
        b->setName(name);
        b->setContentSize(size);
        return b;
    }
    void draw(eng::DrawList& list, const eng::Affine& world, uint8_t opacity,
              eng::Color3B color) override {
        eng::DrawCommand c;
        c.kind = eng::DrawKind::Rect;
        c.node = this;
        c.transform = world;
        c.size = getContentSize();
        c.opacity = opacity;
        c.color = color;
        list.push(c);
    }
};

inline std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    for (const eng::DrawCommand& c : eng::App::instance().drawList().commands())
        names.push_back(c.node ? c.node->getName() : "?");
    return names;
}

inline const eng::DrawCommand* commandOf(const std::string& name) {
    for (const eng::DrawCommand& c : eng::App::instance().drawList().commands())
        if (c.node && c.node->getName() == name) return &c;
    return nullptr;
}

}  // namespace testing_support
