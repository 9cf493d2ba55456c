/*
 * One set of nodes serves every question: initUI() builds it hidden, and each setting function
 * fills a row of contents that apply() turns into visible elements and words. PopupType is the
 * link between the look and the behaviour, since the button callbacks decide by it what an answer
 * does. initUI() has to run before any setting function, because apply() uses the nodes without
 * checking them.
 */
#pragma once
// The one modal question box: the all-packages notice, the quit question and the three-step
// store-review dialogue.
#include "core/TextId.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/UIBase.h"

class UIAskBox : public UIBase {
  public:
    // PopupType values; 1 to 3 are not used.
    enum Kind {
        // The notice has the value 0, so a box not yet set up counts as a notice for the
        // callbacks.
        kNotice = 0,
        kGameEnd = 4,
        kReviewFirst = 5,
        kReviewOk = 6,
        kReviewNo = 7,
    };

    bool UITouchBegan(eng::Touch* touch) override;
    void UITouchEnded(eng::Touch* touch) override;
    void initPosition() override {}
    virtual int getPopupType() const { return PopupType; }
    // Changes only what the buttons do. Words and pictures follow from the setting functions,
    // which set the type as well.
    virtual void setPopupType(int t) { PopupType = t; }

    void initUI();
    // The setting functions choose the contents but leave the box's visibility alone.
    void setting_AskBox_Resume();
    void setting_AskBox_Game_End();
    void setting_AskBox_Review_First();
    void setting_AskBox_Review_Ok();
    void setting_AskBox_Review_No();
    void menuCloseCallback_Yes(eng::Node* sender);
    void menuCloseCallback_No(eng::Node* sender);
    void menuCloseCallback_Resume(eng::Node* sender);

    // For tests: the elements a player sees.
    eng::Sprite* getLogo() const { return Logo; }
    eng::Sprite* getReviewStar() const { return ReviewStar; }
    eng::Sprite* getMailIcon() const { return MailIcon; }
    eng::Label* getTitleLabel() const { return TitleLabel; }
    eng::Label* getMessageLabel() const { return MessageLabel; }
    eng::Label* getNoteLabel() const { return NoteLabel; }
    eng::MenuItemImage* getYesButton() const { return YesButton; }
    eng::MenuItemImage* getNoButton() const { return NoButton; }
    eng::MenuItemImage* getSingleButton() const { return SingleButton; }
    eng::Label* getYesLabel() const { return YesLabel; }
    eng::Label* getNoLabel() const { return NoLabel; }

  protected:
    int PopupType = 0;

  private:
    // Defined in the .cpp, where the rows are written; a reference in apply() needs no more than
    // this declaration.
    struct Contents;
    void apply(const Contents& c);
    eng::MenuItemImage* addButton(const char* normal, const char* pressed, eng::Vec2 at, int z,
                                  void (UIAskBox::*handler)(eng::Node*));
    eng::Label* addLabel(const char* font, float size, TextId text, eng::Vec2 at, int z,
                         bool outlined);

    // Plain pointers to nodes handed over to the box or its menus; all are null until initUI().
    eng::Sprite* Backdrop = nullptr;
    eng::Sprite* Panel = nullptr;
    eng::Sprite* Logo = nullptr;
    eng::Sprite* ReviewStar = nullptr;
    eng::Sprite* MailIcon = nullptr;
    eng::Label* TitleLabel = nullptr;
    eng::Label* MessageLabel = nullptr;
    eng::MenuItemImage* YesButton = nullptr;
    eng::MenuItemImage* NoButton = nullptr;
    eng::MenuItemImage* SingleButton = nullptr;
    eng::Label* YesLabel = nullptr;
    eng::Label* NoLabel = nullptr;
    eng::Label* SingleLabel = nullptr;
    eng::Label* NoteLabel = nullptr;
};
