#pragma once
// The result screen over the play screen after a clear: praise, the stars earned, the package's
// progress counting up by one stage's worth, and a tap anywhere to go on (or Replay).
#include <array>
#include <memory>

#include "engine/Label.h"
#include "engine/Menu.h"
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
    // The stars of the clear (1 to 3), shown from the next opening on.
    void setEarnedStars(int stars);
    void menuCloseCallback_Replay(eng::Node* sender);

    // For tests.
    eng::Label* getPercentLabel() const { return PercentLabel; }
    eng::Label* getClearedText() const { return ClearedText; }
    eng::Sprite* getTrophy() const { return Trophy; }
    float getShownPercent() const { return ShownPercent; }
    float getTargetPercent() const { return TargetPercent; }
    int getEarnedStars() const { return EarnedStars; }
    eng::MenuItemImage* getReplayButton() const { return ReplayButton; }

  private:
    void Start_Opening_Actions();
    void Show_Percent();
    // UIGameResult_Stars.cpp
    void initStars(eng::Vec2 row);
    void Start_Star_Actions();
    // UIGameResult_Replay.cpp
    void initReplay();
    void Place_Replay();
    eng::Vec2 besideTheWords() const;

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
    static constexpr int kMostStars = 3;
    std::array<eng::Sprite*, kMostStars> StarPlaces{};  // the empty places, always shown
    std::array<eng::Sprite*, kMostStars> StarImages{};  // the earned ones pop in over them
    int EarnedStars = 0;
    eng::MenuItemImage* ReplayButton = nullptr;
};
