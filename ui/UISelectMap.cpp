// The stage select: for now the window exists hidden with the base behaviour; its lists are built
// with the screens' work.
#include "ui/UISelectMap.h"

void UISelectMapSubIndexItem::touchEvent(eng::Button*, eng::TouchEventType) {}
void UISelectMapIndexItem::touchEvent(eng::Button*, eng::TouchEventType) {}

void UISelectMap::initUI() { setVisible(false); }
void UISelectMap::ShowSubSelectUI() { setVisible(true); }
void UISelectMap::initUISelectIndex(int) { setVisible(true); }
void UISelectMap::initUISelectIndex_Fast(int) { setVisible(true); }
void UISelectMap::Replash_Scroll() {}
void UISelectMap::menuCloseCallback_BackBtn(eng::Node*) {}
void UISelectMap::CallBack_EndAction() {}
bool UISelectMap::isPackageListVisible() const { return PackageList && PackageList->isVisible(); }
