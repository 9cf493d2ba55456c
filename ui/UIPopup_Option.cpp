// The options pop-up: for now the window exists hidden with the base behaviour.
#include "ui/UIPopup_Option.h"

void UIPopup_Option::initUI() { setVisible(false); }
void UIPopup_Option::UIShow() { setVisible(true); }
void UIPopup_Option::Change_Btn_Sound(bool) {}
void UIPopup_Option::Change_Btn_Push(bool) {}
void UIPopup_Option::menuCloseCallback_SoundOn(eng::Node*) {}
void UIPopup_Option::menuCloseCallback_SoundOff(eng::Node*) {}
void UIPopup_Option::menuCloseCallback_PushOn(eng::Node*) {}
void UIPopup_Option::menuCloseCallback_PushOff(eng::Node*) {}
void UIPopup_Option::menuCloseCallback_Support(eng::Node*) {}
void UIPopup_Option::menuCloseCallback_Cancel(eng::Node*) { setVisible(false); }
