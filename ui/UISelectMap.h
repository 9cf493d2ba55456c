#pragma once
// The stage select: the package list and the stage grid, two pages of one window under one
// header. Both lists are scroll views rebuilt from the progress every time they open, so stars
// and locks are always current.
#include <array>
#include <memory>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "ui/UIBase.h"

class UISelectMap;

// One package entry. Only a record: its parts live in the package list's content, which owns
// them; the window owns the record. The slot and complete buttons report taps here.
class UISelectMapSubIndexItem {
  public:
    void touchEvent(eng::Button* sender, eng::TouchEventType type);
    eng::Button* SlotButton = nullptr;
    eng::Label* NameLabel = nullptr;
    eng::Label* SubtitleLabel = nullptr;
    eng::Sprite* LockMark = nullptr;
    eng::Sprite* LockedSlot = nullptr;
    eng::Button* CompleteButton = nullptr;
    eng::Sprite* Crown = nullptr;
    int PackageNo = 0;
    UISelectMap* Window = nullptr;  // borrowed: the window outlives its records
};

// One stage entry, a record like the package entry; the slot and cleared buttons report here.
class UISelectMapIndexItem {
  public:
    void touchEvent(eng::Button* sender, eng::TouchEventType type);
    eng::Button* SlotButton = nullptr;
    eng::Button* ClearedButton = nullptr;
    eng::Label* NumberLabel = nullptr;
    eng::Sprite* Cover = nullptr;
    eng::Sprite* LockMark = nullptr;
    int StageNo = 0;
    UISelectMap* Window = nullptr;  // borrowed
};

class UISelectMap : public UIBase {
  public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override {
        (void)touch;
        return true;
    }
    void ShowSubSelectUI();
    void initUISelectIndex(int package);
    void initUISelectIndex_Fast(int package);
    void Replash_Scroll();
    void menuCloseCallback_BackBtn(eng::Node* sender);
    void CallBack_EndAction();
    virtual eng::ScrollView* getScrollSelectIndex() const { return ScrollSelectIndex; }
    virtual void setScrollSelectIndex(eng::ScrollView* v) { ScrollSelectIndex = v; }
    // The package list, once built.
    eng::ScrollView* getPackageList() const { return PackageList; }
    bool isPackageListVisible() const;

    // The records of the lists now shown (empty before a list has been built).
    UISelectMapSubIndexItem* packageItem(int package) const;
    UISelectMapIndexItem* stageItem(int stage) const;
    eng::Label* getHeaderTitle() const { return HeaderTitle; }
    eng::Label* getHeaderTotal() const { return HeaderTotal; }
    eng::Sprite* getHeaderStar() const { return HeaderStar; }
    eng::MenuItemImage* getBackButton() const { return BackButton; }

  protected:
    // Shared by both lists: the view at its resting place, scaled by the fit factor.
    eng::Ptr<eng::ScrollView> makeList(float contentHeight) const;
    eng::Vec2 listRestingPlace() const;
    float listScale() const;
    void slideIn(eng::ScrollView* list, float wait) const;
    void removeStageGrid();
    void showStageGrid(int package, bool fast);
    void buildPackageRow(int n, eng::Node* content);
    void buildStageCell(int package, int s, eng::Node* content);
    void placeHeaderStar();
    void playClick() const;

    eng::Sprite* Background = nullptr;
    eng::Sprite* HeaderStar = nullptr;
    eng::Label* HeaderTitle = nullptr;
    eng::Label* HeaderTotal = nullptr;
    eng::MenuItemImage* BackButton = nullptr;
    eng::Label* BackText = nullptr;
    // Shared so that a button's callback, which holds only a weak reference, can tell whether
    // its record is still the one shown.
    std::array<std::shared_ptr<UISelectMapSubIndexItem>, 7> PackageItems;
    std::array<std::shared_ptr<UISelectMapIndexItem>, 60> StageItems;
    eng::ScrollView* PackageList = nullptr;
    eng::ScrollView* ScrollSelectIndex = nullptr;
};
