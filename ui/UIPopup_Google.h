/*
 * Declares two windows that build their elements in initUI(), start hidden and are opened by
 * UIShow(), which replays the entry animation. Presses arrive at the menuCloseCallback_ handlers,
 * which first check the shared input gate. The sign-in and sign-out handlers then ask the plug-in
 * for its current state before they request a change, because the buttons may lag behind it.
 * initUI() has to come before the other methods, as it fills in the pointers they use.
 */
#pragma once
// The game-service pop-up (sign in or out, achievements) and the sign-in invitation. The sign-in
// state lives in the game-services plug-in; the pop-ups only mirror it.
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/UIBase.h"
#include "ui/UIPopup_Entry.h"

class UIPopup_Google : public UIBase {
  public:
    void initUI();
    void UIShow() override;
    // Changes only the look; it neither signs in or out nor stores anything.
    void Change_Btn_Google(bool signedIn);
    void menuCloseCallback_GoogleSignIn(eng::Node* sender);
    void menuCloseCallback_GoogleSignOut(eng::Node* sender);
    void menuCloseCallback_AchieveOn(eng::Node* sender);
    void menuCloseCallback_AchieveOff(eng::Node* sender);
    void menuCloseCallback_Cancel(eng::Node* sender);

    // The getters give borrowed pointers, null until initUI() has run.
    eng::MenuItemImage* getSignInButton() const { return SignInButton; }
    eng::MenuItemImage* getSignOutButton() const { return SignOutButton; }
    eng::Label* getSignLabel() const { return SignLabel; }
    eng::MenuItemImage* getAchieveOnButton() const { return AchieveRow.onButton; }
    eng::MenuItemImage* getAchieveOffButton() const { return AchieveRow.offButton; }
    eng::Sprite* getAchieveIcon() const { return AchieveRow.icon; }
    eng::Label* getAchieveLabel() const { return AchieveRow.caption; }

  private:
    eng::Sprite* Backdrop = nullptr;
    eng::Label* TitleLabel = nullptr;
    eng::MenuItemImage* SignInButton = nullptr;
    eng::MenuItemImage* SignOutButton = nullptr;
    eng::Label* SignLabel = nullptr;
    popup::ToggleRow AchieveRow;  // lit while signed in
    eng::MenuItemImage* CancelButton = nullptr;
    // Refers to the same elements as the pointers above.
    popup::EntryAnimation Entry;
};

class UIPopup_GoogleSignIn : public UIBase {
  public:
    void initUI();
    void UIShow() override;
    void menuCloseCallback_SignIn(eng::Node* sender);
    void menuCloseCallback_Cancel(eng::Node* sender);

    eng::MenuItemImage* getSignInButton() const { return SignInButton; }

  private:
    eng::Sprite* Backdrop = nullptr;
    eng::Label* TitleLabel = nullptr;
    eng::MenuItemImage* SignInButton = nullptr;
    eng::Label* ButtonLabel = nullptr;
    eng::Label* Heading = nullptr;
    eng::Label* FirstLine = nullptr;
    eng::Label* SecondLine = nullptr;
    eng::Label* ThirdLine = nullptr;
    eng::MenuItemImage* CancelButton = nullptr;
    popup::EntryAnimation Entry;
};
