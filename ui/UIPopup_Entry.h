#pragma once
// What the options and game-service pop-ups share: the backdrop and the title, the entry
// animation in which every element slides in from the right and fades in row by row, the
// input-ready gate and the click, the outlined captions of their rows and the on/off rows.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "ui/UIShared.h"

namespace popup {

// A row that switches something on or off: a lit and a greyed slot button in one place (only
// one of them shows), with the row's icon and caption, which are greyed with it.
struct ToggleRow {
    eng::MenuItemImage* onButton = nullptr;  // shows while the thing is on
    eng::MenuItemImage* offButton = nullptr;
    eng::Sprite* icon = nullptr;
    eng::Label* caption = nullptr;

    void show(bool on) const;
    // Names the row's parts NAME_on, NAME_off, NAME_icon and NAME_caption.
    void nameAs(const std::string& name) const;
};

// The elements of one pop-up with their final places and the delay of their row.
class EntryAnimation {
  public:
    // Remembers where the element rests now, and when its row comes in.
    void add(eng::Node* element, float delay);
    // For an element that is created elsewhere than where the animation leaves it.
    void add(eng::Node* element, eng::Vec2 finalPosition, float delay);
    // A whole row that comes in together.
    void add(std::initializer_list<eng::Node*> row, float delay);
    void add(const ToggleRow& row, float delay);
    // Each element starts 500 to the right, transparent, and comes back into place.
    void play() const;

  private:
    struct Entry {
        eng::Node* element;  // borrowed: a child of the pop-up, which lives for the whole run
        eng::Vec2 finalPosition;
        float delay;
    };
    std::vector<Entry> entries_;
};

// The input gate and the button sound, as every window has them.
using uikit::click;
using uikit::inputReady;
// A caption in the pop-ups' style: a dark outline of width 0 and a short shadow.
eng::Ptr<eng::Label> outlinedCaption(const std::string& text, float size);
// A button alone in its menu, the menu added to the window at the origin.
eng::MenuItemImage* addButton(eng::Node* window, const std::string& normal,
                              const std::string& pressed, eng::MenuItemImage::Callback callback,
                              eng::Vec2 at);
// A button's callback that calls a handler of its window.
template <class W>
eng::MenuItemImage::Callback handler(W* window, void (W::*fn)(eng::Node*)) {
    return [window, fn](eng::Node* sender) { (window->*fn)(sender); };
}

// The dark backdrop over the whole screen, below everything of the pop-up.
eng::Sprite* addBackdrop(eng::Node* window);
// The title at the top of the visible area.
eng::Label* addTitle(eng::Node* window, const std::string& title);
// A row's icon in the socket at the left of its slot button and its caption beside it.
void addRowFace(eng::Node* window, float y, const std::string& icon, const std::string& caption,
                eng::Sprite*& iconOut, eng::Label*& captionOut);
// The lit and the greyed slot button at height y, with the row's icon and caption; whenOn is
// called by a press on the lit button, whenOff by one on the greyed button.
ToggleRow addToggleRow(eng::Node* window, float y, const std::string& icon,
                       const std::string& caption, eng::MenuItemImage::Callback whenOn,
                       eng::MenuItemImage::Callback whenOff);

}  // namespace popup
