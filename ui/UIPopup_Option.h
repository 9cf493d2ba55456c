#pragma once
// The options pop-up: sound and reminder toggles and the support mail. Each handler is named
// after the state its button shows, not after the change it makes.
#include "ui/UIBase.h"

class UIPopup_Option : public UIBase {
public:
    void initUI();
    void UIShow() override;
    void Change_Btn_Sound(bool on);
    void Change_Btn_Push(bool on);
    void menuCloseCallback_SoundOn(eng::Node* sender);
    void menuCloseCallback_SoundOff(eng::Node* sender);
    void menuCloseCallback_PushOn(eng::Node* sender);
    void menuCloseCallback_PushOff(eng::Node* sender);
    void menuCloseCallback_Support(eng::Node* sender);
    void menuCloseCallback_Cancel(eng::Node* sender);
};
