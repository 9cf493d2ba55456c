#pragma once
// The stage select: the package list and the stage grid, two scroll lists rebuilt from the
// progress every time they open.
#include <array>
#include <memory>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "ui/UIBase.h"

// One package entry; holds the parts of the entry, which live in the scroll list's content.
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
};

// One stage entry.
class UISelectMapIndexItem {
public:
    void touchEvent(eng::Button* sender, eng::TouchEventType type);
    eng::Button* SlotButton = nullptr;
    eng::Button* ClearedButton = nullptr;
    eng::Label* NumberLabel = nullptr;
    eng::Sprite* Cover = nullptr;
    eng::Sprite* LockMark = nullptr;
    int StageNo = 0;
};

class UISelectMap : public UIBase {
public:
    void initUI();
    bool UITouchBegan(eng::Touch* touch) override { (void)touch; return true; }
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

protected:
    eng::ScrollView* PackageList = nullptr;
    eng::ScrollView* ScrollSelectIndex = nullptr;
    std::array<std::unique_ptr<UISelectMapSubIndexItem>, 7> PackageItems;
    std::array<std::unique_ptr<UISelectMapIndexItem>, 60> StageItems;
};
