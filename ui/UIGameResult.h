#pragma once
// The result screen over the play screen after a clear: praise, the package's progress counting
// up by one stage's worth, and a tap anywhere to go on.
#include "ui/UIBase.h"

class UIGameResult : public UIBase {
public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;
    void UIShow() override;
    void Play_Percent_Action();
    void tick_for_percent_action(float dt);
};
