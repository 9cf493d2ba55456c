#pragma once
// The title screen: logo, the electric spark's 13.9 s cycle, Play and three small buttons. On the
// very first launch it starts stage 1 of package 1 by itself.
#include <array>
#include <string>
#include <vector>

#include "core/TextId.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/UIBase.h"

class UIFirstPage : public UIBase {
  public:
    // The pictures the title's first frame shows (its background and the spark's first frame;
    // everything else starts unseen): the window decodes them while it opens.
    static std::vector<std::string> firstFramePictures();
    void initUI();
    void Start_AppStartAction();
    void End_AppStartAction();
    void menuCloseCallback_Play(eng::Node* sender);
    void menuCloseCallback_GooglePlay(eng::Node* sender);
    void menuCloseCallback_Email(eng::Node* sender);
    void menuCloseCallback_Option(eng::Node* sender);
    bool isStarting() const { return starting_; }

    eng::Sprite* getLogo() const { return Logo; }
    eng::MenuItemImage* getPlayButton() const { return PlayButton; }
    eng::Sprite* getPlayGlow() const { return PlayGlow; }
    // The game-services, support and options buttons, left to right.
    const std::array<eng::MenuItemImage*, 3>& getSmallButtons() const { return SmallButtons; }

  protected:
    bool starting_ = true;

  private:
    void buildSpark();
    eng::MenuItemImage* addButton(const char* normal, const char* pressed, eng::Vec2 at, int z,
                                  void (UIFirstPage::*handler)(eng::Node*));
    void decorateSmallButton(eng::MenuItemImage* button, const std::string& name, const char* icon,
                             TextId text);
    // The title's gate on every button; plays the click sound when the press may act.
    bool passesButtonGate(const eng::Node* button) const;
    void showComplete();
    void finishOpening();
    void watchPresses();
    std::array<eng::MenuItemImage*, 4> allButtons() const;

    eng::Sprite* Background = nullptr;
    eng::Sprite* Logo = nullptr;
    eng::Sprite* SparkAnimation = nullptr;
    eng::Sprite* SparkStill = nullptr;
    eng::Sprite* SparkGlow = nullptr;
    eng::MenuItemImage* PlayButton = nullptr;
    std::array<eng::MenuItemImage*, 3> SmallButtons{};
    eng::Sprite* PlayGlow = nullptr;
    std::array<float, 3> smallButtonX_{};
    // Whether the press now under way began during the opening, and the buttons drawn then.
    bool pressDuringOpening_ = false;
    std::vector<const eng::Node*> drawnAtPress_;
};
