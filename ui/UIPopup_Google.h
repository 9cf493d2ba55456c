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
    void Change_Btn_Google(bool signedIn);
    void menuCloseCallback_GoogleSignIn(eng::Node* sender);
    void menuCloseCallback_GoogleSignOut(eng::Node* sender);
    void menuCloseCallback_AchieveOn(eng::Node* sender);
    void menuCloseCallback_AchieveOff(eng::Node* sender);
    void menuCloseCallback_Cancel(eng::Node* sender);

    eng::MenuItemImage* getSignInButton() const { return SignInButton; }
    eng::MenuItemImage* getSignOutButton() const { return SignOutButton; }
    eng::Label* getSignLabel() const { return SignLabel; }
    eng::MenuItemImage* getAchieveOnButton() const { return AchieveOnButton; }
    eng::MenuItemImage* getAchieveOffButton() const { return AchieveOffButton; }
    eng::Sprite* getAchieveIcon() const { return AchieveIcon; }
    eng::Label* getAchieveLabel() const { return AchieveLabel; }

  private:
    // The pop-up claims every touch while it is open.
    bool UITouchBegan(eng::Touch* touch) override {
        (void)touch;
        return true;
    }

    eng::Sprite* Backdrop = nullptr;
    eng::Label* TitleLabel = nullptr;
    eng::MenuItemImage* SignInButton = nullptr;
    eng::MenuItemImage* SignOutButton = nullptr;
    eng::Label* SignLabel = nullptr;
    eng::MenuItemImage* AchieveOnButton = nullptr;
    eng::MenuItemImage* AchieveOffButton = nullptr;
    eng::Sprite* AchieveIcon = nullptr;
    eng::Label* AchieveLabel = nullptr;
    eng::MenuItemImage* CancelButton = nullptr;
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
    bool UITouchBegan(eng::Touch* touch) override {
        (void)touch;
        return true;
    }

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
