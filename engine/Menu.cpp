// Image buttons in menus: the menu's listener picks the topmost visible, enabled item under the
// finger, shows its pressed picture while the finger stays on it and calls it on a release
// inside it.
#include "engine/Menu.h"

#include <algorithm>

#include "engine/Input.h"

namespace eng {
namespace {

// A missing picture name gives an empty sprite without a complaint; a missing file is logged
// by the sprite itself.
Ptr<Sprite> pictureOrEmpty(const std::string& file) {
    return file.empty() ? std::make_shared<Sprite>() : Sprite::create(file);
}

}  // namespace

MenuItemImage::MenuItemImage() {
    setAnchorPoint({0.5f, 0.5f});
}

Ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                         Callback callback) {
    auto item = std::make_shared<MenuItemImage>();
    item->normal_ = item->add(pictureOrEmpty(normal));
    item->pressed_ = item->add(pictureOrEmpty(pressed));
    for (Sprite* s : {item->normal_, item->pressed_}) {
        s->setAnchorPoint({0, 0});
        s->setPosition(0, 0);
    }
    item->setContentSize(item->normal_->getContentSize());
    item->callback_ = std::move(callback);
    item->setSelected(false);
    return item;
}

// Without a pressed picture the normal one stays on while pressed.
void MenuItemImage::setSelected(bool s) {
    selected_ = s;
    bool pressedLook = s && pressed_ && pressed_->hasPicture();
    if (normal_) normal_->setVisible(!pressedLook);
    if (pressed_) pressed_->setVisible(pressedLook);
}

// The callback may take the item (or its whole window) out of the tree: the item and the
// function are held for the length of the call.
void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    auto keep = weak_from_this().lock();
    auto cb = callback_;
    cb(this);
}

Menu::Menu() {
    auto listener = std::make_shared<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](Touch* t) {
        if (!enabled_) return false;
        MenuItemImage* item = itemAt(t->getLocation());
        if (!item) return false;
        tracked_ = item;
        trackedRef_ = item->weak_from_this();
        item->setSelected(true);
        return true;
    };
    listener->onMoved = [this](Touch* t) {
        if (MenuItemImage* item = trackedItem()) item->setSelected(item->hitTest(t->getLocation()));
    };
    listener->onEnded = [this](Touch* t) {
        MenuItemImage* item = trackedItem();
        forgetTracked();
        if (!item) return;
        bool inside = item->hitTest(t->getLocation());
        item->setSelected(false);
        if (inside) item->activate();
    };
    listener->onCancelled = [this](Touch*) {
        MenuItemImage* item = trackedItem();
        forgetTracked();
        if (item) item->setSelected(false);
    };
    addTouchListener(std::move(listener));
}

Ptr<Menu> Menu::create() {
    return std::make_shared<Menu>();
}

Ptr<Menu> Menu::createWithItem(Ptr<MenuItemImage> item) {
    auto menu = create();
    menu->setPosition(0, 0);
    if (item) menu->addChild(std::move(item));
    return menu;
}

// Topmost first: the last child in drawing order (local z, then arrival) wins.
MenuItemImage* Menu::itemAt(Vec2 world) const {
    std::vector<Node*> order;
    for (const auto& c : children()) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder())
            return a->getLocalZOrder() < b->getLocalZOrder();
        return a->arrivalOrder() < b->arrivalOrder();
    });
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isEnabled() && item->isVisibleInTree() && item->hitTest(world))
            return item;
    }
    return nullptr;
}

// The item that took the press, while it is still alive and still in this menu.
MenuItemImage* Menu::trackedItem() const {
    if (!tracked_ || trackedRef_.expired() || tracked_->getParent() != this) return nullptr;
    return tracked_;
}

void Menu::forgetTracked() {
    tracked_ = nullptr;
    trackedRef_.reset();
}

}  // namespace eng
