// The stage select's window: the fixed elements and header, the list set-up both pages share, the
// package page's opening and the back button. The package rows are in UISelectMap_Packages.cpp,
// the stage grid in UISelectMap_Stages.cpp.
#include "ui/UISelectMap.h"

#include <algorithm>

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/TextId.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "ui/UIFirstPage.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap_Layout.h"
#include "ui/UIShared.h"

namespace {

constexpr const char* kMedium = "fonts/Poppins-Medium.ttf";
constexpr const char* kRegular = "fonts/Poppins-Regular.ttf";

struct VisibleArea {
    eng::Vec2 origin;
    eng::Size size;
    float cx() const { return origin.x + size.width / 2; }
    float cy() const { return origin.y + size.height / 2; }
};

VisibleArea visibleArea() {
    eng::App& app = eng::App::instance();
    return {app.visibleOrigin(), app.visibleSize()};
}

UIManager* screens() {
    return UIManager::_sm_SharedUIManager;
}

}  // namespace

// --- Fixed elements ----------------------------------------------------------------------------

void UISelectMap::initUI() {
    const VisibleArea v = visibleArea();
    auto background = eng::Sprite::create("ui/bg_package_a0001.png");
    background->setPosition(v.cx(), v.cy());
    background->setName("background");
    Background = add(std::move(background), level::stageSelect::kBackground);

    auto back = eng::MenuItemImage::create("ui/btn_back_b0001.png", "ui/btn_back_b0002.png",
                                           [this](eng::Node* s) { menuCloseCallback_BackBtn(s); });
    back->setPosition(v.origin.x + 80, v.origin.y + 111);
    back->setName("back");
    BackButton = back.get();
    add(eng::Menu::createWithItem(std::move(back)), level::stageSelect::kBackButton);

    auto backText = eng::Label::createWithTTF(gameText(TextId::kBack), kRegular, 16);
    backText->setName("back_caption");
    backText->setTextColor({140, 140, 140, 255});
    backText->setPosition(v.origin.x + 80, v.origin.y + 156);
    BackText = add(std::move(backText), level::stageSelect::kHeader);

    auto title = eng::Label::createWithTTF(gameText(TextId::kPacks), kMedium, 35);
    title->setName("title");
    title->setPosition(v.cx(), v.origin.y + v.size.height - 50);
    HeaderTitle = add(std::move(title), level::stageSelect::kHeader);

    auto total =
        eng::Label::createWithTTF("100", kRegular, 20, {}, eng::HAlign::Left, eng::VAlign::Center);
    total->setName("star_total");
    total->setPosition(v.origin.x + 80, v.origin.y + v.size.height - 50);
    HeaderTotal = add(std::move(total), level::stageSelect::kHeader);

    HeaderStar =
        add(eng::Sprite::create("ui/icon_star_package0001.png"), level::stageSelect::kHeader);
    HeaderStar->setName("star_total_icon");
    placeHeaderStar();

    setVisible(false);
}

// The star sits 20 to the left of the total's left edge, so it follows the total's width.
void UISelectMap::placeHeaderStar() {
    const eng::Vec2 at = HeaderTotal->getPosition();
    HeaderStar->setPosition(at.x - 20 - HeaderTotal->getContentSize().width / 2, at.y);
}

void UISelectMap::playClick() const {
    if (GameManager* gm = GameManager::_sm_SharedGameManager) gm->playEffect("Sound/Button.wav");
}

bool UISelectMap::isPackageListVisible() const {
    return PackageList && PackageList->isVisible();
}

UISelectMapSubIndexItem* UISelectMap::packageItem(int package) const {
    if (package < 1 || package > selectmap::kPackages) return nullptr;
    return PackageItems[static_cast<size_t>(package - 1)].get();
}

UISelectMapIndexItem* UISelectMap::stageItem(int stage) const {
    if (stage < 1 || stage > selectmap::kStagesPerGrid) return nullptr;
    return StageItems[static_cast<size_t>(stage - 1)].get();
}

// --- The lists' common set-up ------------------------------------------------------------------

// The lists lie between the back button's text and the header. Where the screen is too short
// for that (a tablet, a square screen), they are made smaller and kept between the two.
float UISelectMap::listScale() const {
    const float f = selectmap::fitFactor(visibleArea().size);
    const float room = HeaderTitle->getPositionY() - HeaderTitle->getContentSize().height / 2 -
                       (BackText->getPositionY() + BackText->getContentSize().height / 2);
    return std::min(f, room / selectmap::kViewHeight);
}

eng::Vec2 UISelectMap::listRestingPlace() const {
    const VisibleArea v = visibleArea();
    const float f = listScale();
    const float half = selectmap::kViewHeight * f / 2;
    const float lowest = BackText->getPositionY() + BackText->getContentSize().height / 2 + half;
    const float highest =
        HeaderTitle->getPositionY() - HeaderTitle->getContentSize().height / 2 - half;
    const float y = v.cy() + selectmap::kListLift * selectmap::fitFactor(v.size);
    return {v.cx(), std::clamp(y, lowest, std::max(lowest, highest))};
}

eng::Ptr<eng::ScrollView> UISelectMap::makeList(float contentHeight) const {
    auto list = eng::ScrollView::create();
    list->setViewSize({selectmap::kViewWidth, selectmap::kViewHeight});
    list->setAnchorPoint({0.5f, 0.5f});
    list->setScale(listScale());
    list->setPosition(listRestingPlace());
    list->setScrollBarEnabled(true);
    list->setScrollBarWidth(4);
    list->setScrollBarColor(eng::Color3B::white());
    list->setScrollBarPositionFromCorner({2, 2});
    list->setBounceEnabled(true);
    list->setTouchEnabled(true);
    list->setGlobalZOrder(level::kStageLists);
    list->setInnerContainerSize({selectmap::kViewWidth, contentHeight});
    return list;
}

// Both lists come in from the right and overshoot a little before they settle.
void UISelectMap::slideIn(eng::ScrollView* list, float wait) const {
    using namespace eng::act;
    const eng::Vec2 rest = listRestingPlace();
    list->stopAllActions();
    list->setPosition(rest.x + 500, rest.y);
    list->runAction(seq(delay(wait), moveTo(0.25f, {rest.x - 20, rest.y}), moveTo(0.15f, rest)));
}

// --- The package page --------------------------------------------------------------------------

void UISelectMap::ShowSubSelectUI() {
    using namespace eng::act;
    // A pending delayed hide (from a stage start, say) must not close the list just opened.
    stopAllActions();
    removeStageGrid();
    Replash_Scroll();
    PackageList->setVisible(true);
    slideIn(PackageList, 0.4f);
    runAction(seq(delay(0.4f), show(), delay(0.3f), call([this] { CallBack_EndAction(); })));
    // The opening must not be interrupted: buttons that honour the flag wait for its end.
    if (UIManager* ui = screens()) ui->setInputReady(false);
}

void UISelectMap::CallBack_EndAction() {
    if (UIManager* ui = screens()) ui->setInputReady(true);
}

// --- The back button ---------------------------------------------------------------------------

void UISelectMap::menuCloseCallback_BackBtn(eng::Node* sender) {
    (void)sender;
    using namespace eng::act;
    UIManager* ui = screens();
    if (!ui || !ui->getInputReady()) return;
    playClick();
    if (!isPackageListVisible()) {
        ShowSubSelectUI();
        return;
    }
    ui->PlayBackCutAction();
    PackageList->setVisible(false);
    // The title comes in half a second from now: it goes up while the package list shows.
    GameManager* gm = GameManager::_sm_SharedGameManager;
    if (gm && ui->getUIFirstPageWnd())
        gm->askPicturesAhead(uikit::picturesOf(*ui->getUIFirstPageWnd()));
    runAction(seq(delay(0.5f), hide(), call([] {
                      if (UIManager* m = screens())
                          if (UIFirstPage* title = m->getUIFirstPageWnd()) title->setVisible(true);
                  })));
}
