#pragma once
// What the celebration overlays share: a dark backdrop over the whole screen, and while it shows
// every touch stays with the overlay. A touch only clicks; the overlay's own button, or its
// timing, closes it.
#include "engine/Sprite.h"
#include "ui/UIBase.h"

class UIEffect_Overlay : public UIBase {
  public:
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;

  protected:
    // The backdrop at the centre of the visible area, scaled up to cover it, at level 1.
    void addBackdrop(float scale);

    eng::Sprite* Backdrop = nullptr;
};
