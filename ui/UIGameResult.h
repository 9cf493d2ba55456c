#pragma once
// The result screen over the play screen after a clear: praise, the package's progress counting
// up by one stage's worth, and a tap anywhere to go on.
#include <memory>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/UIBase.h"

class UIGameResult : public UIBase {
  public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;
    void UIShow() override;
    void initPosition() override {}
    void Play_Percent_Action();
    void tick_for_percent_action(float dt);

    // For tests.
    eng::Label* getPercentLabel() const { return PercentLabel; }
    eng::Label* getClearedText() const { return ClearedText; }
    eng::Sprite* getTrophy() const { return Trophy; }
    float getShownPercent() const { return ShownPercent; }
    float getTargetPercent() const { return TargetPercent; }

  private:
    void Start_Opening_Actions();
    void Show_Percent();

    eng::Sprite* SparkAnimation = nullptr;
    std::shared_ptr<eng::Animation> SparkFrames;  // kept for every opening
    eng::Sprite* SparkStill = nullptr;
    eng::Sprite* Guideline = nullptr;
    eng::Sprite* PraisePicture = nullptr;
    eng::Sprite* Trophy = nullptr;
    eng::Sprite* ContinueGlow = nullptr;
    eng::Label* ClearedText = nullptr;
    eng::Label* PercentLabel = nullptr;
    float ShownPercent = 0;
    float TargetPercent = 0;
};
