#pragma once
// The gift box after a first clear of stage 20, 40 or 60: holds all input for 2.5 s, then lets the
// board's clear sequence go on.
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/UIEffect_Overlay.h"

class UIEffect_GiftBox : public UIEffect_Overlay {
  public:
    void initUI();
    void UIShow() override;

  private:
    void End_Step();

    eng::Label* FirstLabel = nullptr;  // children of the panel
    eng::Label* SecondLabel = nullptr;
    eng::Sprite* Panel = nullptr;
    eng::Sprite* GiftBox = nullptr;
    eng::Sprite* Coin = nullptr;
};
