#include "board/UIMainHud.h"

void UIMainHud::initUI() {
    setVisible(false);
}
bool UIMainHud::UITouchBegan(eng::Touch* touch) {
    (void)touch;
    return false;
}
void UIMainHud::UITouchEnded(eng::Touch* touch) {
    (void)touch;
}
void UIMainHud::setting_MainHud_Count(int bulbCount) {
    (void)bulbCount;
}
void UIMainHud::setting_ReFlash_Hint_Count() {}
void UIMainHud::Undo_Controller(bool enabled) {
    (void)enabled;
}
void UIMainHud::StartAction_HintBtn() {}
void UIMainHud::Tutorial_LB_setting(int stage) {
    (void)stage;
}
void UIMainHud::fnTutoBlinkText(int package, int stage, int wireEnds) {
    (void)package, (void)stage, (void)wireEnds;
}
void UIMainHud::Clear_Action() {}
void UIMainHud::menuCloseCallback_Back(eng::Node* sender) {
    (void)sender;
}
void UIMainHud::menuCloseCallback_Reset(eng::Node* sender) {
    (void)sender;
}
void UIMainHud::menuCloseCallback_Pause(eng::Node* sender) {
    (void)sender;
}
void UIMainHud::menuCloseCallback_Undo(eng::Node* sender) {
    (void)sender;
}
void UIMainHud::menuCloseCallback_Hint(eng::Node* sender) {
    (void)sender;
}
bool UIMainHud::buttonMayAct(bool popupFirst) const {
    (void)popupFirst;
    return false;
}
eng::MenuItemImage* UIMainHud::addButton(const char* normal, const char* pressed, eng::Vec2 at,
                                         int z, void (UIMainHud::*handler)(eng::Node*)) {
    (void)normal, (void)pressed, (void)at, (void)z, (void)handler;
    return nullptr;
}
eng::Label* UIMainHud::addCaption(int text, eng::Vec2 at) {
    (void)text, (void)at;
    return nullptr;
}
void UIMainHud::placeCoinIcon() {}
