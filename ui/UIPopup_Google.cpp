// The game-service pop-ups: for now the windows exist hidden with the base behaviour.
#include "ui/UIPopup_Google.h"

void UIPopup_Google::initUI() { setVisible(false); }
void UIPopup_Google::UIShow() { setVisible(true); }
void UIPopup_Google::Change_Btn_Google(bool) {}
void UIPopup_Google::menuCloseCallback_GoogleSignIn(eng::Node*) {}
void UIPopup_Google::menuCloseCallback_GoogleSignOut(eng::Node*) {}
void UIPopup_Google::menuCloseCallback_AchieveOn(eng::Node*) {}
void UIPopup_Google::menuCloseCallback_AchieveOff(eng::Node*) {}
void UIPopup_Google::menuCloseCallback_Cancel(eng::Node*) { setVisible(false); }

void UIPopup_GoogleSignIn::initUI() { setVisible(false); }
void UIPopup_GoogleSignIn::UIShow() { setVisible(true); }
void UIPopup_GoogleSignIn::menuCloseCallback_SignIn(eng::Node*) {}
void UIPopup_GoogleSignIn::menuCloseCallback_Cancel(eng::Node*) { setVisible(false); }
