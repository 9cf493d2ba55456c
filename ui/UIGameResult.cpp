#include "ui/UIGameResult.h"

void UIGameResult::initUI() {
    setVisible(false);
}
bool UIGameResult::UITouchBegan(eng::Touch* touch) {
    (void)touch;
    return true;
}
void UIGameResult::UITouchEnded(eng::Touch* touch) {
    (void)touch;
}
void UIGameResult::UIShow() {
    setVisible(true);
}
void UIGameResult::Play_Percent_Action() {}
void UIGameResult::tick_for_percent_action(float dt) {
    (void)dt;
}
void UIGameResult::Start_Opening_Actions() {}
void UIGameResult::Show_Percent() {}
