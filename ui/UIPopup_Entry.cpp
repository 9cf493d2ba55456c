// The pop-ups' shared pieces: backdrop, title, rows and their entry animation.
#include "ui/UIPopup_Entry.h"

#include "core/DrawLevels.h"
#include "engine/Action.h"
#include "engine/App.h"

namespace popup {

namespace {
// The start offset to the right of an element's resting place, in the same units as its position.
constexpr float kSlideDistance = 500;
constexpr float kEntryTime = 0.3f;
constexpr eng::Color4B kShade{0, 0, 0, 85};
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kGrey{130, 130, 130};
// Index 0 is the normal picture and index 1 the pressed one, the order in which addButton takes
// them.
constexpr const char* kLit[] = {"ui/slot_popup_yellow0001.png", "ui/slot_popup_yellow0002.png"};
constexpr const char* kGreyed[] = {"ui/slot_popup_gray0001.png", "ui/slot_popup_gray0002.png"};

// Half the visible size is added to the visible origin, so the centre is right for an origin other
// than zero: origin (0, 40) and size 480 by 800 give (240, 440).
eng::Vec2 visibleCentre() {
    const eng::App& app = eng::App::instance();
    const eng::Vec2 o = app.visibleOrigin();
    const eng::Size s = app.visibleSize();
    return {o.x + s.width / 2, o.y + s.height / 2};
}

}  // namespace

// Both buttons follow the one flag with opposite values, so exactly one of them is visible after
// each call.
void ToggleRow::show(bool on) const {
    onButton->setVisible(on);
    offButton->setVisible(!on);
    icon->setColor(on ? kWhite : kGrey);
    caption->setColor(on ? kWhite : kGrey);
}

void ToggleRow::nameAs(const std::string& name) const {
    onButton->setName(name + "_on");
    offButton->setName(name + "_off");
    icon->setName(name + "_icon");
    caption->setName(name + "_caption");
}

// Reads the position at the moment of the call, so the element must be placed first. If it is
// moved later, play() still brings it back to the old place.
void EntryAnimation::add(eng::Node* element, float delay) {
    add(element, element->getPosition(), delay);
}

// Only null is filtered, not duplicates. For an element added twice, play() stops the first
// entry's action when it reaches the second, so the later place and delay win.
void EntryAnimation::add(eng::Node* element, eng::Vec2 finalPosition, float delay) {
    if (element) entries_.push_back({element, finalPosition, delay});
}

void EntryAnimation::add(std::initializer_list<eng::Node*> row, float delay) {
    for (eng::Node* element : row) add(element, delay);
}

// The hidden button is animated too, so whichever one show() picks is in its place.
void EntryAnimation::add(const ToggleRow& row, float delay) {
    add({row.onButton, row.offButton, row.icon, row.caption}, delay);
}

void EntryAnimation::play() const {
    using namespace eng::act;
    for (const Entry& e : entries_) {
        // A reopening while the last entry still runs starts over cleanly.
        e.element->stopAllActions();
        // Opacity and place are set at once, before the delay runs, so a waiting row stays unseen.
        // An element resting at x 240 with delay 0.3 waits at x 740, starts after 0.3 s and rests
        // at 240 after 0.6 s.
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
    // The plain pointer is taken before the item is moved into its menu; item must not be used
    // after that.
    eng::MenuItemImage* raw = item.get();
    window->add(eng::Menu::createWithItem(std::move(item)), level::popup::kButtons);
    return raw;
}

eng::Sprite* addBackdrop(eng::Node* window) {
    auto backdrop = eng::Sprite::create("ui/black_popup_small.png");
    backdrop->setScale(15);
    backdrop->setPosition(visibleCentre());
    backdrop->setName("backdrop");
    return window->add(std::move(backdrop), level::popup::kBackdrop);
}

eng::Label* addTitle(eng::Node* window, const std::string& title) {
    const eng::Vec2 o = eng::App::instance().visibleOrigin();
    auto label = eng::Label::createWithTTF(title, "fonts/Poppins-Medium.ttf", 34);
    // Measured from the visible origin, not the centre. The pop-ups give their entry animation
    // another final place for the title, so this one holds only until play() runs.
    label->setPosition(o.x + 240, o.y + 740);
    label->setName("title");
    return window->add(std::move(label), level::popup::kTitle);
}

void addRowFace(eng::Node* window, float y, const std::string& icon, const std::string& caption,
                eng::Sprite*& iconOut, eng::Label*& captionOut) {
    // With a centre x of 240 the icon lands at 100 and the caption at 280.
    const float cx = visibleCentre().x;
    auto picture = eng::Sprite::create(icon);
    picture->setPosition(cx - 140, y);
    iconOut = window->add(std::move(picture), level::popup::kRowFaces);
    auto label = outlinedCaption(caption, 22);
    label->setPosition(cx + 40, y);
    captionOut = window->add(std::move(label), level::popup::kRowFaces);
}

ToggleRow addToggleRow(eng::Node* window, float y, const std::string& icon,
                       const std::string& caption, eng::MenuItemImage::Callback whenOn,
                       eng::MenuItemImage::Callback whenOff) {
    // Both buttons share this point. No state is chosen here, so the caller has to call show()
    // before the row is seen.
    const eng::Vec2 at{visibleCentre().x, y};
    ToggleRow row;
    row.onButton = addButton(window, kLit[0], kLit[1], std::move(whenOn), at);
    row.offButton = addButton(window, kGreyed[0], kGreyed[1], std::move(whenOff), at);
    addRowFace(window, y, icon, caption, row.icon, row.caption);
    return row;
}

}  // namespace popup
