#pragma once
// Image buttons in menus. A menu swallows a touch that begins on a visible, enabled item, shows
// the item's pressed picture while the finger stays on it, and calls the item's callback on a
// release inside the item that took the press. A touch that begins elsewhere passes through.
// Place a menu at (0, 0) so its items' positions are in the parent's coordinates.
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace eng {

class MenuItemImage : public Node {
  public:
    using Callback = std::function<void(Node* sender)>;
    MenuItemImage();
    static Ptr<MenuItemImage> create(const std::string& normal, const std::string& pressed,
                                     Callback callback = {});
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // Pressed look on or off; the menu drives it.
    void setSelected(bool s);
    bool isSelected() const { return selected_; }
    void activate();
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getPressedImage() const { return pressed_; }

  private:
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Node {
  public:
    Menu();
    static Ptr<Menu> create();
    // Convenience: a menu at (0, 0) holding one item.
    static Ptr<Menu> createWithItem(Ptr<MenuItemImage> item);
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

  private:
    MenuItemImage* itemAt(Vec2 world) const;
    MenuItemImage* trackedItem() const;
    void forgetTracked();
    MenuItemImage* tracked_ = nullptr;
    std::weak_ptr<Node> trackedRef_;  // tells whether tracked_ still lives
    bool enabled_ = true;
};

}  // namespace eng
