#pragma once
// The game-service pop-up (sign in or out, achievements) and the sign-in invitation.
#include "ui/UIBase.h"

class UIPopup_Google : public UIBase {
public:
    void initUI();
    void UIShow() override;
    void Change_Btn_Google(bool signedIn);
    void menuCloseCallback_GoogleSignIn(eng::Node* sender);
    void menuCloseCallback_GoogleSignOut(eng::Node* sender);
    void menuCloseCallback_AchieveOn(eng::Node* sender);
    void menuCloseCallback_AchieveOff(eng::Node* sender);
    void menuCloseCallback_Cancel(eng::Node* sender);
};

class UIPopup_GoogleSignIn : public UIBase {
public:
    void initUI();
    void UIShow() override;
    void menuCloseCallback_SignIn(eng::Node* sender);
    void menuCloseCallback_Cancel(eng::Node* sender);
};
