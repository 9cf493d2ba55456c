#pragma once
// The gift box after a first clear of stage 20, 40 or 60: holds all input for 2.5 s, then lets the
// board's clear sequence go on.
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/UIBase.h"

class UIEffect_GiftBox : public UIBase {
  public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;
    void UIShow() override;

  private:
    void End_Step();

    eng::Sprite* Backdrop = nullptr;
    eng::Label* FirstLabel = nullptr;  // children of the panel
    eng::Label* SecondLabel = nullptr;
    eng::Sprite* Panel = nullptr;
    eng::Sprite* GiftBox = nullptr;
    eng::Sprite* Coin = nullptr;
};
