#pragma once
// The package-cleared overlay, which leads on to the next package.
#include "ui/UIBase.h"

class UIEffect_PackClear : public UIBase {
public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;
    void UIShow() override;
    void Tint_Action();
    void menuCloseCallback_Ok(eng::Node* sender);
};
