#pragma once
// The play screen's HUD over the board: stage number, coins, the star of a stage solved before,
// the back, restart, undo, hint and options buttons, and the tutorial caption and arrow.
#include "ui/UIBase.h"

class UIMainHud : public UIBase {
public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;

    void setting_MainHud_Count(int bulbCount);
    void setting_ReFlash_Hint_Count();
    void Undo_Controller(bool enabled);
    void StartAction_HintBtn();
    void Tutorial_LB_setting(int stage);
    void fnTutoBlinkText(int package, int stage, int wireEnds);
    void Clear_Action();

    void menuCloseCallback_Back(eng::Node* sender);
    void menuCloseCallback_Reset(eng::Node* sender);
    void menuCloseCallback_Pause(eng::Node* sender);
    void menuCloseCallback_Undo(eng::Node* sender);
    void menuCloseCallback_Hint(eng::Node* sender);

    // The owner of this file adds the members of the layout below.
};
