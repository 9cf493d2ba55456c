#pragma once
// The options pop-up: sound and reminder toggles and the support mail. Each handler is named
// after the state its button shows, not after the change it makes.
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/UIBase.h"
#include "ui/UIPopup_Entry.h"

class UIPopup_Option : public UIBase {
  public:
    void initUI();
    void UIShow() override;
    void Change_Btn_Sound(bool on);
    void Change_Btn_Push(bool on);
    void menuCloseCallback_SoundOn(eng::Node* sender);
    void menuCloseCallback_SoundOff(eng::Node* sender);
    void menuCloseCallback_PushOn(eng::Node* sender);
    void menuCloseCallback_PushOff(eng::Node* sender);
    void menuCloseCallback_Support(eng::Node* sender);
    void menuCloseCallback_Cancel(eng::Node* sender);

    eng::MenuItemImage* getSoundOnButton() const { return SoundOnButton; }
    eng::MenuItemImage* getSoundOffButton() const { return SoundOffButton; }
    eng::MenuItemImage* getPushOnButton() const { return PushOnButton; }
    eng::MenuItemImage* getPushOffButton() const { return PushOffButton; }
    eng::Label* getSoundLabel() const { return SoundLabel; }
    eng::Sprite* getSoundIcon() const { return SoundIcon; }
    eng::Label* getPushLabel() const { return PushLabel; }
    eng::Sprite* getPushIcon() const { return PushIcon; }

  private:
    // The pop-up claims every touch while it is open.
    bool UITouchBegan(eng::Touch* touch) override {
        (void)touch;
        return true;
    }

    eng::Sprite* Backdrop = nullptr;
    eng::Label* TitleLabel = nullptr;
    eng::MenuItemImage* SoundOnButton = nullptr;
    eng::MenuItemImage* SoundOffButton = nullptr;
    eng::Sprite* SoundIcon = nullptr;
    eng::Label* SoundLabel = nullptr;
    eng::MenuItemImage* PushOnButton = nullptr;
    eng::MenuItemImage* PushOffButton = nullptr;
    eng::Label* PushLabel = nullptr;
    eng::Sprite* PushIcon = nullptr;
    eng::MenuItemImage* SupportButton = nullptr;
    eng::Sprite* SupportIcon = nullptr;
    eng::Label* SupportLabel = nullptr;
    eng::MenuItemImage* CancelButton = nullptr;
    popup::EntryAnimation Entry;
};
