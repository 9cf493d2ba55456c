/*
 * Declares a window whose toggles each pair two overlapping buttons, of which one shows. A press
 * passes the input gate, then stores the setting, switches the row's look and informs the game
 * manager if there is one. initUI() builds everything, reads the stored settings for the first
 * look and leaves the window hidden; UIShow() needs it to have run.
 */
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
    // Takes the reverse of the stored flag: "IsSoundOff" true means on is false here. Only the
    // row's look changes.
    void Change_Btn_Sound(bool on);
    void Change_Btn_Push(bool on);
    void menuCloseCallback_SoundOn(eng::Node* sender);
    void menuCloseCallback_SoundOff(eng::Node* sender);
    void menuCloseCallback_PushOn(eng::Node* sender);
    void menuCloseCallback_PushOff(eng::Node* sender);
    void menuCloseCallback_Support(eng::Node* sender);
    void menuCloseCallback_Cancel(eng::Node* sender);

    eng::MenuItemImage* getSoundOnButton() const { return SoundRow.onButton; }
    eng::MenuItemImage* getSoundOffButton() const { return SoundRow.offButton; }
    eng::MenuItemImage* getPushOnButton() const { return PushRow.onButton; }
    eng::MenuItemImage* getPushOffButton() const { return PushRow.offButton; }
    eng::Label* getSoundLabel() const { return SoundRow.caption; }
    eng::Sprite* getSoundIcon() const { return SoundRow.icon; }
    eng::Label* getPushLabel() const { return PushRow.caption; }
    eng::Sprite* getPushIcon() const { return PushRow.icon; }

  private:
    eng::Sprite* Backdrop = nullptr;
    eng::Label* TitleLabel = nullptr;
    popup::ToggleRow SoundRow;
    popup::ToggleRow PushRow;
    eng::MenuItemImage* SupportButton = nullptr;
    eng::Sprite* SupportIcon = nullptr;
    eng::Label* SupportLabel = nullptr;
    eng::MenuItemImage* CancelButton = nullptr;
    // UIShow() replays these entries at each opening.
    popup::EntryAnimation Entry;
};
