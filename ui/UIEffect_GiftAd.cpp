#include "ui/UIEffect_GiftAd.h"

void UIEffect_GiftAd::initUI() {
    setVisible(false);
}
bool UIEffect_GiftAd::UITouchBegan(eng::Touch* touch) {
    (void)touch;
    return isVisible();
}
void UIEffect_GiftAd::UITouchEnded(eng::Touch* touch) {
    (void)touch;
}
void UIEffect_GiftAd::UIShow(int amount) {
    (void)amount;
    setVisible(true);
}
void UIEffect_GiftAd::menuCloseCallback_Ok(eng::Node* sender) {
    (void)sender;
    setVisible(false);
}
