// The pop-ups' shared entry animation and button helpers.
#include "ui/UIPopup_Entry.h"

#include "core/GameManager.h"
#include "engine/Action.h"
#include "ui/UIManager.h"

namespace popup {

namespace {
constexpr float kSlideDistance = 500;
constexpr float kEntryTime = 0.3f;
constexpr eng::Color4B kShade{0, 0, 0, 85};
}  // namespace

void EntryAnimation::add(eng::Node* element, float delay) {
    add(element, element->getPosition(), delay);
}

void EntryAnimation::add(eng::Node* element, eng::Vec2 finalPosition, float delay) {
    if (element) entries_.push_back({element, finalPosition, delay});
}

void EntryAnimation::add(std::initializer_list<eng::Node*> row, float delay) {
    for (eng::Node* element : row) add(element, delay);
}

void EntryAnimation::play() const {
    using namespace eng::act;
    for (const Entry& e : entries_) {
        // A reopening while the last entry still runs starts over cleanly.
        e.element->stopAllActions();
        e.element->setOpacity(0);
        e.element->setPosition(e.finalPosition.x + kSlideDistance, e.finalPosition.y);
        e.element->runAction(
            seq(delay(e.delay),
                spawn(fadeIn(kEntryTime), backOut(moveTo(kEntryTime, e.finalPosition)))));
    }
}

eng::Ptr<eng::Label> outlinedCaption(const std::string& text, float size) {
    auto label = eng::Label::createWithTTF(text, "fonts/Poppins-Medium.ttf", size);
    label->enableOutline(kShade, 0);
    label->enableShadow(kShade, {2, -2}, 0);
    return label;
}

eng::MenuItemImage* addButton(eng::Node* window, const std::string& normal,
                              const std::string& pressed, eng::MenuItemImage::Callback callback,
                              eng::Vec2 at) {
    auto item = eng::MenuItemImage::create(normal, pressed, std::move(callback));
    item->setPosition(at);
    eng::MenuItemImage* raw = item.get();
    window->add(eng::Menu::createWithItem(std::move(item)), 3);
    return raw;
}

}  // namespace popup
