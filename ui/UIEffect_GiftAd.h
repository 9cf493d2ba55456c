#pragma once
// The coin overlay: coins from a rewarded video (5) or the sign-in bonus (20).
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/UIEffect_Overlay.h"

class UIEffect_GiftAd : public UIEffect_Overlay {
  public:
    void initUI();
    using UIEffect_Overlay::UIShow;
    virtual void UIShow(int amount);
    void menuCloseCallback_Ok(eng::Node* sender);

    // For tests.
    eng::Label* getMessageLabel() const { return MessageLabel; }
    eng::Label* getAmountLabel() const { return AmountLabel; }

  private:
    eng::Label* MessageLabel = nullptr;
    eng::Label* AmountLabel = nullptr;  // a child of the coin
    eng::MenuItemImage* OkButton = nullptr;
    eng::Sprite* Light = nullptr;
    eng::Sprite* GiftBox = nullptr;
    eng::Sprite* Coin = nullptr;
    eng::Sprite* ThanksPicture = nullptr;
};
