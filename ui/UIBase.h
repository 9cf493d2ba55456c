#pragma once
// Every screen and pop-up is a window: built once in its initUI(), then only shown and hidden.
#include "engine/Input.h"
#include "engine/Node.h"

class UIBase : public eng::Node {
  public:
    // Whether the window takes a touch that begins while it is visible. By default it does, so a
    // pop-up claims every touch while it is open and nothing below reacts.
    virtual bool UITouchBegan(eng::Touch* touch) {
        (void)touch;
        return true;
    }
    virtual void UITouchEnded(eng::Touch* touch) { (void)touch; }
    // Makes the window visible; windows with an opening override it.
    virtual void UIShow() { setVisible(true); }
    virtual void initPosition() {}
};
