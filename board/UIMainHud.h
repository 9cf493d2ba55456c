#pragma once
// The play screen's HUD over the board: stage number, coins, the star of a stage solved before,
// the back, restart, undo, hint and options buttons, and the tutorial caption and arrow.
#include <string>
#include <vector>

#include "core/TextId.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/UIBase.h"

class UIMainHud : public UIBase {
  public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;

    void setting_MainHud_Count(int bulbCount);
    void setting_ReFlash_Hint_Count();
    void Undo_Controller(bool enabled);
    void Redo_Controller(bool enabled);
    void StartAction_HintBtn();
    void Tutorial_LB_setting(int stage);
    // The pictures the HUD shows over a stage of a package: all of its own, the tutorial
    // caption and arrow only where that stage shows them.
    std::vector<std::string> picturesFor(int package, int stage) const;
    // Its pictures over any stage: all but the tutorial caption's and arrow's.
    std::vector<std::string> everyStagePictures() const { return picturesFor(0, 0); }
    // Once the board is placed: the caption moves off the board's cells (given in world
    // coordinates) into the free band between the HUD's rows, smaller if it must.
    // False when it could not be placed clear of the cells.
    bool Place_Tutorial_Caption(const std::vector<eng::Rect>& cells);
    // The height a shown caption needs at the screen's width, with its gaps; 0 when hidden.
    float tutorialCaptionRoom() const;
    // The arrow points at a cell of the board as fitting placed it; when the board has moved
    // since (from `fitted` to `now`, board to world), the arrow moves with it.
    void Follow_Board_With_Arrow(const eng::Affine& fitted, const eng::Affine& now);
    // The part of the screen between the HUD's bottom and top rows, in world coordinates.
    eng::Rect playArea() const;
    void fnTutoBlinkText(int package, int stage, int wireEnds);
    void Clear_Action();
    // The hint button's small shake when there are too few coins for a hint.
    void Refuse_Hint();

    void menuCloseCallback_Back(eng::Node* sender);
    void menuCloseCallback_Reset(eng::Node* sender);
    void menuCloseCallback_Pause(eng::Node* sender);
    void menuCloseCallback_Undo(eng::Node* sender);
    void menuCloseCallback_Redo(eng::Node* sender);
    void menuCloseCallback_Hint(eng::Node* sender);

    // For tests and the script dump.
    eng::Label* getStageLabel() const { return StageLabel; }
    eng::Label* getCoinLabel() const { return CoinLabel; }
    eng::Sprite* getCoinIcon() const { return CoinIcon; }
    eng::Sprite* getStarImage() const { return StarImage; }
    eng::MenuItemImage* getHintButton() const { return HintButton; }
    eng::MenuItemImage* getUndoButton() const { return UndoButton; }
    eng::MenuItemImage* getRedoButton() const { return RedoButton; }
    eng::Sprite* getTutoTextImage() const { return TutoTextImage; }
    eng::Sprite* getArrowImage() const { return ArrowImage; }

  private:
    // The gates every button passes before it acts, then the click.
    bool buttonMayAct() const;
    // Each named as the dump's list of things shows it.
    eng::MenuItemImage* addButton(const char* name, const char* normal, const char* pressed,
                                  eng::Vec2 at, int z, void (UIMainHud::*handler)(eng::Node*));
    eng::Label* addCaption(const char* name, TextId row, eng::Vec2 at, float size = 16);
    void placeCoinIcon();

    eng::Sprite* HudBackground = nullptr;
    eng::Label* StageLabel = nullptr;
    eng::Label* CoinLabel = nullptr;
    eng::Sprite* CoinIcon = nullptr;
    eng::Sprite* StarBackImage = nullptr;
    eng::Sprite* StarImage = nullptr;
    eng::MenuItemImage* HintButton = nullptr;
    eng::Sprite* HintCoinIcon = nullptr;
    eng::Label* HintPriceLabel = nullptr;
    eng::MenuItemImage* UndoButton = nullptr;
    eng::MenuItemImage* RedoButton = nullptr;
    eng::Label* UndoCaption = nullptr;
    eng::Sprite* TutoTextImage = nullptr;
    eng::Sprite* ArrowImage = nullptr;
    // Elements of the top and bottom rows with their layout positions, for the clear animation.
    std::vector<eng::Node*> TopItems;
    std::vector<eng::Node*> BottomItems;
    eng::Vec2 HintButtonAt, HintCoinAt, HintPriceAt;
    // Where the layout puts the tutorial caption, before it is moved off the board.
    eng::Vec2 TutorialHome;
    eng::Vec2 ArrowHome;
};
