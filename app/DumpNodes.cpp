// The things a player sees, read from the last frame's draw list: each command is traced back to
// the button, label, picture or board cell it draws, and to the window it belongs to.
#include "app/DumpNodes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_set>

#ifdef WATTSOME_HAS_SDL_BACKEND
#include <SDL.h>

#include "engine/backend/sdl/PngFile.h"
#endif

#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/UIManager.h"

namespace {

using eng::Node;
using eng::Rect;

// Pixels fainter than this are clear: soft edges and shadows are not the picture.
constexpr uint8_t kClearBelow = 32;
// The room a line of text keeps above its capitals and below its descenders, in ems.
constexpr float kRoomAbove = 0.30f;
constexpr float kRoomBelow = 0.20f;

// The axis-aligned bounds of a rectangle of a node's content space, in world units.
Rect worldBounds(const Node& node, Rect local) {
    const eng::Affine world = node.nodeToWorldTransform();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (eng::Vec2 corner :
         {local.origin, eng::Vec2{local.maxX(), local.minY()},
          eng::Vec2{local.minX(), local.maxY()}, eng::Vec2{local.maxX(), local.maxY()}}) {
        const eng::Vec2 p = world.apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool intersect(Rect a, const Rect& b, Rect* out) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return false;
    *out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The part of a picture's frame that is drawn (not clear), in pixels of the frame with the
// origin at its bottom-left, read once per picture and frame. Without a picture decoder the
// whole frame counts.
std::optional<Rect> opaquePart(const std::string& file, Rect frame) {
    using Key = std::pair<std::string, std::tuple<float, float, float, float>>;
    static std::map<Key, std::optional<Rect>> known;
    const Key key{file, {frame.origin.x, frame.origin.y, frame.size.width, frame.size.height}};
    if (auto it = known.find(key); it != known.end()) return it->second;
    std::optional<Rect> part;
#ifdef WATTSOME_HAS_SDL_BACKEND
    const std::string path = eng::App::instance().assets().fullPath(file);
    std::string error;  // an unreadable picture counts whole, as without a decoder
    SDL_Surface* loaded = path.empty() ? nullptr : eng::sdl::readPng(path, error);
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba && SDL_LockSurface(rgba) == 0) {
        const int fx = static_cast<int>(frame.origin.x), fy = static_cast<int>(frame.origin.y);
        const int fw = static_cast<int>(frame.size.width), fh = static_cast<int>(frame.size.height);
        int x0 = fw, y0 = fh, x1 = -1, y1 = -1;
        for (int y = std::max(0, fy); y < std::min(rgba->h, fy + fh); ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = std::max(0, fx); x < std::min(rgba->w, fx + fw); ++x) {
                if (row[4 * x + 3] < kClearBelow) continue;
                x0 = std::min(x0, x - fx), x1 = std::max(x1, x - fx);
                y0 = std::min(y0, y - fy), y1 = std::max(y1, y - fy);
            }
        }
        SDL_UnlockSurface(rgba);
        part = x1 < 0 ? Rect()
                      : Rect(static_cast<float>(x0), static_cast<float>(fh - 1 - y1),
                             static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1));
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
#endif
    known.emplace(key, part);
    return part;
}

// A picture's drawn part in its content space: the opaque part of a plain frame, the whole
// content for a turned or trimmed sheet frame.
Rect drawnPartOf(const eng::Sprite& picture) {
    const eng::Size s = picture.getContentSize();
    const Rect whole(0, 0, s.width, s.height);
    const eng::SpriteFrame frame = picture.getSpriteFrame();
    const bool plain = !frame.rotated && frame.offset.x == 0 && frame.offset.y == 0 &&
                       frame.rect.size.width == s.width && frame.rect.size.height == s.height;
    if (!plain) return whole;
    return opaquePart(picture.getTexture(), frame.rect).value_or(whole);
}

// A label's text as drawn: the measured text, placed in its box by the label's alignment, less
// the room the font keeps above its tallest letters and below its deepest ones.
Rect inkOf(const eng::Label& label) {
    const float size = label.style().size;
    const Rect text = label.textBounds();
    const float above = std::min(kRoomAbove * size, text.size.height / 2);
    const float below = std::min(kRoomBelow * size, text.size.height / 2);
    return {text.origin.x, text.origin.y + below, text.size.width,
            text.size.height - above - below};
}

std::string pictureName(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// The button a picture is the face of, if it is one.
const Node* buttonOf(const Node* node, std::string* face) {
    const Node* parent = node->getParent();
    if (auto* item = dynamic_cast<const eng::MenuItemImage*>(parent)) {
        if (node != item->getNormalImage() && node != item->getPressedImage()) return nullptr;
        *face = item->getNormalImage() ? item->getNormalImage()->getTexture() : "";
        return item;
    }
    if (auto* button = dynamic_cast<const eng::Button*>(parent)) {
        if (node != button->getNormalImage() && node != button->getPressedImage()) return nullptr;
        *face = button->getNormalImage() ? button->getNormalImage()->getTexture() : "";
        return button;
    }
    return nullptr;
}

// A button's drawn bounds: those of its normal picture.
Rect buttonFace(const Node& button, const std::string& face) {
    for (const auto& child : button.children())
        if (auto* picture = dynamic_cast<const eng::Sprite*>(child.get());
            picture && picture->getTexture() == face)
            return worldBounds(*picture, drawnPartOf(*picture));
    return worldBounds(button,
                       {0, 0, button.getContentSize().width, button.getContentSize().height});
}

// What one drawn node is to the player: a button (its face), a label or a picture.
bool thingOf(const Node* drawn, SeenNode* seen, const Node** thing) {
    std::string face;
    if (const Node* button = buttonOf(drawn, &face)) {
        *thing = button;
        seen->kind = "button";
        seen->ownName = !button->getName().empty();
        seen->name = seen->ownName ? button->getName() : pictureName(face);
        seen->rect = buttonFace(*button, face);
        return true;
    }
    *thing = drawn;
    seen->name = drawn->getName();
    seen->ownName = !seen->name.empty();
    if (auto* label = dynamic_cast<const eng::Label*>(drawn)) {
        seen->kind = "label";
        if (seen->name.empty()) seen->name = "label";
        seen->rect = worldBounds(*label, inkOf(*label));
        return true;
    }
    if (auto* picture = dynamic_cast<const eng::Sprite*>(drawn)) {
        seen->kind = "picture";
        if (seen->name.empty()) seen->name = pictureName(picture->getTexture());
        seen->rect = worldBounds(*picture, drawnPartOf(*picture));
        return true;
    }
    return false;
}

// The window a node hangs under (a child of the screen manager), or null.
const Node* windowOf(const Node* node, const UIManager& ui) {
    for (; node; node = node->getParent())
        if (node->getParent() == &ui) return *ui.windowClassName(node) ? node : nullptr;
    return nullptr;
}

bool under(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

// Every occupied cell of the board, column by column.
void addCells(const CLightMap& board, std::vector<SeenNode>& out) {
    const float scale = std::abs(board.nodeToWorldTransform().a);
    const float half = 48 * scale;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            if (board.cell(x, y).Type == CELL_EMPTY) continue;
            const eng::Vec2 c = board.cellCentreInWorld(x, y);
            out.push_back({"CLightMap", "cell " + std::to_string(x) + "," + std::to_string(y),
                           "cell", Rect(c.x - half, c.y - half, 2 * half, 2 * half), true});
        }
}

}  // namespace

std::vector<SeenNode> seenNodes() {
    std::vector<SeenNode> out;
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    const GameManager* gm = GameManager::_sm_SharedGameManager;
    const CLightMap* board = gm ? gm->getLightMap() : nullptr;
    bool cellsListed = false;
    std::unordered_set<const Node*> listed;
    for (const eng::DrawCommand& command : eng::App::instance().drawList().commands()) {
        const Node* drawn = command.node;
        if (!drawn || command.opacity == 0) continue;
        if (command.kind != eng::DrawKind::Sprite && command.kind != eng::DrawKind::Label) continue;
        if (board && under(drawn, board)) {
            // The cells come in where the board is drawn; wires, tiles and guides are not
            // things of their own.
            if (!cellsListed) addCells(*board, out);
            cellsListed = true;
            continue;
        }
        const Node* window = ui ? windowOf(drawn, *ui) : nullptr;
        if (!window) continue;
        SeenNode seen;
        const Node* thing = nullptr;
        if (!thingOf(drawn, &seen, &thing) || !listed.insert(thing).second) continue;
        if (command.clip && !intersect(seen.rect, *command.clip, &seen.rect)) continue;
        seen.window = ui->windowClassName(window);
        out.push_back(std::move(seen));
    }
    return out;
}
