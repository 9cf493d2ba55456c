#pragma once
// The one modal question box: the all-packages notice, the quit question and the three-step
// store-review dialogue.
#include "ui/UIBase.h"

class UIAskBox : public UIBase {
public:
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;
    void initPosition() override {}
    virtual int getPopupType() const { return PopupType; }
    virtual void setPopupType(int t) { PopupType = t; }

    void initUI();
    void setting_AskBox_Resume();
    void setting_AskBox_Game_End();
    void setting_AskBox_Review_First();
    void setting_AskBox_Review_Ok();
    void setting_AskBox_Review_No();
    void menuCloseCallback_Yes(eng::Node* sender);
    void menuCloseCallback_No(eng::Node* sender);
    void menuCloseCallback_Resume(eng::Node* sender);

protected:
    int PopupType = 0;
};
