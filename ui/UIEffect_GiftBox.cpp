#include "ui/UIEffect_GiftBox.h"

void UIEffect_GiftBox::initUI() {
    setVisible(false);
}
bool UIEffect_GiftBox::UITouchBegan(eng::Touch* touch) {
    (void)touch;
    return isVisible();
}
void UIEffect_GiftBox::UITouchEnded(eng::Touch* touch) {
    (void)touch;
}
void UIEffect_GiftBox::UIShow() {
    setVisible(true);
}
void UIEffect_GiftBox::End_Step() {
    setVisible(false);
}
