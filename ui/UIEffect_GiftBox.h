#pragma once
// The gift box after a first clear of stage 20, 40 or 60: holds all input for 2.5 s, then lets the
// board's clear sequence go on.
#include "ui/UIBase.h"

class UIEffect_GiftBox : public UIBase {
public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;
    void UIShow() override;
};
