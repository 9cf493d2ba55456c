#pragma once
// The coin overlay: coins from a rewarded video (5) or the sign-in bonus (20).
#include "ui/UIBase.h"

class UIEffect_GiftAd : public UIBase {
public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;
    using UIBase::UIShow;
    virtual void UIShow(int amount);
    void menuCloseCallback_Ok(eng::Node* sender);
};
