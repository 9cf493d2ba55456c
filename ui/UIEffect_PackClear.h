/*
 * Keeps raw pointers to the overlay's labels, sprites and next button, all of them null in a new
 * object, so the three test getters return null until something has built those nodes and stored
 * them here.
 */
#pragma once
// The package-cleared overlay, which leads on to the next package.
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/UIEffect_Overlay.h"

class UIEffect_PackClear : public UIEffect_Overlay {
  public:
    void initUI();
    void UIShow() override;
    void Tint_Action();
    void menuCloseCallback_Ok(eng::Node* sender);

    // For tests.
    eng::Label* getPackageNameLabel() const { return PackageNameLabel; }
    eng::Sprite* getTrophy() const { return Trophy; }
    eng::Sprite* getLightning() const { return Lightning; }

  private:
    eng::Label* PackageNameLabel = nullptr;
    eng::Label* SecondLabel = nullptr;
    eng::MenuItemImage* NextButton = nullptr;
    eng::Sprite* UpperLine = nullptr;
    eng::Sprite* LowerLine = nullptr;
    eng::Sprite* Trophy = nullptr;
    eng::Sprite* Lightning = nullptr;
    eng::Sprite* CongratsPicture = nullptr;
};
