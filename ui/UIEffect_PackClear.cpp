#include "ui/UIEffect_PackClear.h"

void UIEffect_PackClear::initUI() {
    setVisible(false);
}
bool UIEffect_PackClear::UITouchBegan(eng::Touch* touch) {
    (void)touch;
    return isVisible();
}
void UIEffect_PackClear::UITouchEnded(eng::Touch* touch) {
    (void)touch;
}
void UIEffect_PackClear::UIShow() {
    setVisible(true);
}
void UIEffect_PackClear::Tint_Action() {}
void UIEffect_PackClear::menuCloseCallback_Ok(eng::Node* sender) {
    (void)sender;
    setVisible(false);
}
