#pragma once
// Every screen and pop-up is a window: built once in its initUI(), then only shown and hidden.
#include <vector>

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

    // The effects laid over the window's layout (sparks, glows), which may reach past the
    // screen's edge: fitting the window on other screen shapes leaves them out.
    const std::vector<const eng::Node*>& effects() const { return effects_; }

  protected:
    template <class T>
    T* asEffect(T* node) {
        effects_.push_back(node);
        return node;
    }

  private:
    std::vector<const eng::Node*> effects_;
};
