// The screen manager. Sections: creation, queries, touch routing, the back key, closing pop-ups,
// the transition, show and hide operations, window names.
#include "ui/UIManager.h"

#include <algorithm>

#include "board/UIMainHud.h"
#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/GameNumbers.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "platform/Analytics.h"
#include "ui/UIAskBox.h"
#include "ui/UIEffect_GiftAd.h"
#include "ui/UIEffect_GiftBox.h"
#include "ui/UIEffect_PackClear.h"
#include "ui/UIFirstPage.h"
#include "ui/UIFitting.h"
#include "ui/UIGameResult.h"
#include "ui/UIPopup_Google.h"
#include "ui/UIPopup_Option.h"
#include "ui/UISelectMap.h"

UIManager* UIManager::_sm_SharedUIManager = nullptr;

namespace {
constexpr float kTransitionScale = 25;

enum BackKey { kNoDecision = -1, kNotTaken = 0, kTaken = 1 };

bool visible(const eng::Node* n) {
    return n && n->isVisible();
}
}  // namespace

UIManager::UIManager() {
    if (!_sm_SharedUIManager) _sm_SharedUIManager = this;
}

UIManager::~UIManager() {
    if (_sm_SharedUIManager == this) _sm_SharedUIManager = nullptr;
}

// --- Creation --------------------------------------------------------------------------------

template <class W>
W* UIManager::createWindow(W*& slot, int z) {
    slot = add(std::make_shared<W>(), z);
    slot->initUI();
    return slot;
}

void UIManager::initUIManager() {
    _sm_SharedUIManager = this;

    addTouchListener(eng::forwardTouchesTo(this));  // does not swallow

    eng::App& app = eng::App::instance();
    eng::Vec2 centre =
        app.visibleOrigin() + eng::Vec2(app.visibleSize().width / 2, app.visibleSize().height / 2);
    for (auto [slot, file] : {std::pair{&TransitionImage, "ui/eff_change_01.png"},
                              std::pair{&BlackoutImage, "ui/black_popup_small.png"}}) {
        auto image = eng::Sprite::create(file);
        image->setPosition(centre);
        *slot = add(std::move(image), level::screens::kTransition);
        (*slot)->setScale(kTransitionScale);
        (*slot)->setVisible(false);
    }

    ParentGameManager = dynamic_cast<GameManager*>(getParent());

    createWindow(UIFirstPageWnd, level::screens::kFirstPage);
    createWindow(UIMainHudWnd, level::screens::kMainHud);
    createWindow(UIGameResultWnd, level::screens::kGameResult);
    createWindow(UISelectMapWnd, level::screens::kSelectMap);
    createWindow(UIAskBoxWnd, level::screens::kAskBox);
    createWindow(UIEffect_GiftAdWnd, level::screens::kGiftAd)->setVisible(false);
    createWindow(UIEffect_GiftBoxWnd, level::screens::kGiftBox)->setVisible(false);
    createWindow(UIEffect_PackClearWnd, level::screens::kPackClear)->setVisible(false);
    createWindow(UIPopup_OptionWnd, level::screens::kOption)->setVisible(false);
    createWindow(UIPopup_GoogleWnd, level::screens::kGoogle)->setVisible(false);
    createWindow(UIPopup_GoogleSignInWnd, level::screens::kGoogleSignIn)->setVisible(false);

    measureWindowLayouts();
    // The title's opening moves its pieces off their places, so it starts once the layouts are
    // measured where they rest.
    UIFirstPageWnd->Start_AppStartAction();

    for (eng::Node* above : popupWindows()) above->setGlobalZOrder(level::kPopups);
    TransitionImage->setGlobalZOrder(level::kPopups);
    BlackoutImage->setGlobalZOrder(level::kPopups);
    addModalGuard();

    InputReady = true;
}

// Each window's layout is measured once, as built; it is fitted on screen now and again whenever
// the game's layer moves (the second screen fitting comes with the stored progress).
void UIManager::measureWindowLayouts() {
    // The tutorial's caption and arrow are placed later, by the stage; effects may reach past
    // the screen's edge.
    std::vector<const eng::Node*> notMeasured;
    if (UIMainHudWnd)
        notMeasured = {UIMainHudWnd->getTutoTextImage(), UIMainHudWnd->getArrowImage()};
    WindowLayouts.clear();
    for (const auto& child : children()) {
        if (!*windowClassName(child.get())) continue;
        if (const auto* window = dynamic_cast<const UIBase*>(child.get()))
            notMeasured.insert(notMeasured.end(), window->effects().begin(),
                               window->effects().end());
        WindowLayouts.emplace_back(child.get(), uifit::layoutExtent(*child, notMeasured));
    }
    refitWindows();
    schedule([this](float) { refitWhenTheLayerMoved(); }, "refit windows");
}

void UIManager::refitWindows() {
    for (auto& [window, extent] : WindowLayouts) uifit::fitOnScreen(*window, extent);
    FittedFor = nodeToWorldTransform();
}

void UIManager::refitWhenTheLayerMoved() {
    const eng::Affine now = nodeToWorldTransform();
    if (now.a != FittedFor.a || now.d != FittedFor.d || now.tx != FittedFor.tx ||
        now.ty != FittedFor.ty)
        refitWindows();
}

std::vector<eng::Node*> UIManager::popupWindows() const {
    return {UIAskBoxWnd,       UIEffect_GiftAdWnd, UIEffect_GiftBoxWnd,    UIEffect_PackClearWnd,
            UIPopup_OptionWnd, UIPopup_GoogleWnd,  UIPopup_GoogleSignInWnd};
}

// While a pop-up or overlay is open it takes every touch: its own buttons, on the same level
// and above the guard, still get theirs first; the guard then routes the touch to the windows
// as the manager's listener would and swallows it, so neither the lists below nor the HUD nor
// the board see it.
void UIManager::addModalGuard() {
    auto guard = eng::Node::create();
    guard->setGlobalZOrder(level::kPopups);
    auto listener = std::make_shared<eng::TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](eng::Touch* touch) {
        if (!IsPopupTouched()) return false;
        routeTouchBegan(touch);
        return true;
    };
    listener->onEnded = [this](eng::Touch* touch) { onTouchEnded(touch); };
    guard->addTouchListener(std::move(listener));
    ModalGuard = add(std::move(guard), level::screens::kModalGuard);
}

// --- Queries ---------------------------------------------------------------------------------

bool UIManager::isTransitionImage(const eng::Node* child) const {
    return child && (child == TransitionImage || child == BlackoutImage);
}

bool UIManager::IsPopupTouched() const {
    return visible(UIAskBoxWnd) || visible(UIEffect_GiftAdWnd) || visible(UIEffect_GiftBoxWnd) ||
           visible(UIEffect_PackClearWnd) || visible(UIPopup_OptionWnd) ||
           visible(UIPopup_GoogleWnd) || visible(UIPopup_GoogleSignInWnd);
}

bool UIManager::getPossible_ChildUIOpen() const {
    for (const auto& child : getChildren())
        if (child->isVisible() && child.get() != UIMainHudWnd && child.get() != ModalGuard)
            return true;
    return false;
}

// --- Touch routing ---------------------------------------------------------------------------

bool UIManager::skippedByTouchWalk(const eng::Node* child) const {
    return !child->isVisible() || child == UIMainHudWnd || isTransitionImage(child);
}

bool UIManager::routeTouchBegan(eng::Touch* touch) {
    // The walk uses a copy of the list; visibility is read live, as a window may hide another.
    for (const auto& child : getChildren()) {
        if (skippedByTouchWalk(child.get())) continue;
        auto* window = dynamic_cast<UIBase*>(child.get());
        if (window && window->UITouchBegan(touch)) return true;
    }
    return false;
}

bool UIManager::onTouchBegan(eng::Touch* touch) {
    if (routeTouchBegan(touch) && ParentGameManager) ParentGameManager->setbUITouch(true);
    // Always taken, so that every visible window also sees the end of the touch.
    return true;
}

void UIManager::onTouchMoved(eng::Touch* touch) {
    (void)touch;
}

void UIManager::onTouchEnded(eng::Touch* touch) {
    for (const auto& child : getChildren()) {
        if (skippedByTouchWalk(child.get())) continue;
        if (auto* window = dynamic_cast<UIBase*>(child.get())) window->UITouchEnded(touch);
    }
}

void UIManager::onTouchCancelled(eng::Touch* touch) {
    (void)touch;
}

// --- The back key ----------------------------------------------------------------------------

int UIManager::backKeyDecision(eng::Node* child) {
    UserSaveData* save = UserSaveData::getInstance();
    if (IsPopupTouched()) {
        closeTopmostForBackKey();
        return kTaken;
    }
    if (child == UISelectMapWnd) {
        UISelectMapWnd->menuCloseCallback_BackBtn(nullptr);
        return kTaken;
    }
    if (child == UIGameResultWnd) {
        bool reviewDue = ParentGameManager && !ParentGameManager->getIsShowReview() &&
                         rules::StageId{save->PackageIndex, save->StageIndex} == kReviewStage;
        if (reviewDue) {
            setShowAskBox_ReviewFirst(true);
            UIGameResultWnd->setVisible(false);
            if (ParentGameManager) ParentGameManager->ResetGame_NextStage();
        } else {
            if (UISelectMapWnd) UISelectMapWnd->initUISelectIndex(save->PackageIndex);
            setShowMainWnd(false);
            UIGameResultWnd->setVisible(false);
            // A package's first full clear keeps its celebration (and its achievement): the
            // overlay comes over the stage grid instead of being lost with the next board.
            if (ParentGameManager && ParentGameManager->getbIsNowPackageClear())
                setShow_Effect_PackClear(true);
        }
        return kTaken;
    }
    if (child == UIFirstPageWnd) return kNotTaken;
    if (child == UIMainHudWnd) {
        // Under the result screen the HUD leaves the decision to it.
        if (visible(UIGameResultWnd)) return kNoDecision;
        openStageGridOfCurrentPackage();
        return kTaken;
    }
    return kNoDecision;
}

bool UIManager::getPossible_ChildUIOpen_forBackButton() {
    if (!InputReady) return false;
    for (const auto& child : getChildren()) {
        if (!child->isVisible()) continue;
        int decision = backKeyDecision(child.get());
        if (decision != kNoDecision) return decision == kTaken;
    }
    // Nothing on screen but the board: the key steps back to the stage select, as the HUD's
    // back button would, so the player is never left without a way on.
    openStageGridOfCurrentPackage();
    return true;
}

void UIManager::openStageGridOfCurrentPackage() {
    PlayBackCutAction();
    setShowMainWnd(false);
    if (UISelectMapWnd)
        UISelectMapWnd->initUISelectIndex(UserSaveData::getInstance()->PackageIndex);
}

bool UIManager::isScreenShown() const {
    return visible(UIFirstPageWnd) || visible(UISelectMapWnd) || visible(UIMainHudWnd) ||
           visible(UIGameResultWnd);
}

// Questions and pop-ups go first, all at once and unanswered, as the back key always did; the
// all-packages notice has only one answer, which the key gives, since closing it otherwise
// would leave the player on a finished board. An overlay alone is left the way its own button
// leaves it.
void UIManager::closeTopmostForBackKey() {
    const bool notice = visible(UIAskBoxWnd) && UIAskBoxWnd->getPopupType() == UIAskBox::kNotice;
    if (notice) UIAskBoxWnd->menuCloseCallback_Resume(nullptr);
    if (visible(UIAskBoxWnd) || visible(UIPopup_OptionWnd) || visible(UIPopup_GoogleWnd) ||
        visible(UIPopup_GoogleSignInWnd)) {
        AllVisibleControll_PopupUIs(false);
    } else if (!notice) {
        pressTopmostOverlayButton();
    }
    if (!isScreenShown() && !IsPopupTouched() && UISelectMapWnd) {
        UISelectMapWnd->setVisible(true);
        UISelectMapWnd->ShowSubSelectUI();
    }
}

// The gift box has no button: it closes itself and holds input meanwhile.
void UIManager::pressTopmostOverlayButton() {
    const auto children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->isVisible()) continue;
        if (it->get() == UIEffect_PackClearWnd) {
            UIEffect_PackClearWnd->menuCloseCallback_Ok(nullptr);
            return;
        }
        if (it->get() == UIEffect_GiftAdWnd) {
            UIEffect_GiftAdWnd->menuCloseCallback_Ok(nullptr);
            return;
        }
    }
}

// --- Closing pop-ups -------------------------------------------------------------------------

// Hiding runs no button handler: a question closed this way is answered by nothing. The three
// overlays close only through their own buttons and end steps.
void UIManager::AllVisibleControll_PopupUIs(bool visibleWanted) {
    if (visibleWanted) return;
    if (visible(UIAskBoxWnd)) UIAskBoxWnd->setVisible(false);
    for (eng::Node* popup :
         {static_cast<eng::Node*>(UIPopup_OptionWnd), static_cast<eng::Node*>(UIPopup_GoogleWnd),
          static_cast<eng::Node*>(UIPopup_GoogleSignInWnd)})
        if (visible(popup)) popup->setVisible(false);
}

// --- The transition --------------------------------------------------------------------------

// A transition started while another runs does not cancel it; the earlier one's end makes input
// ready again.
void UIManager::PlayBackCutAction() {
    using namespace eng::act;
    InputReady = false;
    if (TransitionImage) {
        eng::Sprite* image = TransitionImage;
        image->setScale(kTransitionScale);
        image->runAction(
            seq(show(), scaleTo(0.2f, 0.5f), delay(0.4f), scaleTo(0.4f, kTransitionScale), hide(),
                call([image] { image->setScale(1); }), call([this] { PlayBackCutActionEnd(); })));
    }
    if (BlackoutImage)
        BlackoutImage->runAction(seq(delay(kCutDarkensAfter), show(), delay(kCutDarkFor), hide()));
}

void UIManager::PlayBackCutActionEnd() {
    InputReady = true;
}

// --- Show and hide operations ----------------------------------------------------------------

void UIManager::setShowGameResultUI(bool show, int score, int stars) {
    (void)score;
    if (!UIGameResultWnd) return;
    if (show) {
        UIGameResultWnd->setEarnedStars(stars);
        UIGameResultWnd->UIShow();
    } else {
        UIGameResultWnd->setVisible(false);
    }
}

void UIManager::setShowMainWnd(bool show) {
    if (UIMainHudWnd) UIMainHudWnd->setVisible(show);
}

void UIManager::setShowAskBox_ResumeWnd(bool show) {
    if (!UIAskBoxWnd) return;
    UIAskBoxWnd->setting_AskBox_Resume();
    UIAskBoxWnd->setVisible(show);
}

void UIManager::setShowAskBox_GameEnd(bool show) {
    if (!UIAskBoxWnd) return;
    UIAskBoxWnd->setting_AskBox_Game_End();
    UIAskBoxWnd->setVisible(show);
}

void UIManager::setShowAskBox_ReviewFirst(bool show) {
    if (!UIAskBoxWnd) return;
    UIAskBoxWnd->setting_AskBox_Review_First();
    UIAskBoxWnd->setVisible(show);
}

void UIManager::setShow_Effect_GiftAd(bool show, int coins) {
    if (!UIEffect_GiftAdWnd) return;
    if (!show) {
        UIEffect_GiftAdWnd->setVisible(false);
        return;
    }
    raiseAboveOpenWindows(UIEffect_GiftAdWnd, level::screens::kGiftAd);
    UIEffect_GiftAdWnd->UIShow(coins);
    // Sent with the same values whatever the number of coins shown.
    GameAnalytics::getInstance()->fnGameAnalyticsResourceEventJNI(
        GAME_ANALYTICS_FLOW_SOURCE, "Coin", 5, "rewrard", "stageClear");
}

// A reward is what the player looks at now: the coin overlay opens above whatever is open (the
// game-services pop-up when the sign-in bonus arrives), and at its own place otherwise.
void UIManager::raiseAboveOpenWindows(eng::Node* window, int ownZ) {
    int top = ownZ - 1;
    for (const auto& child : children())
        if (child.get() != window && child->isVisible() && child.get() != ModalGuard)
            top = std::max(top, child->getLocalZOrder());
    window->setLocalZOrder(top + 1);
}

namespace {
template <class W>
void showOrHide(W* window, bool show) {
    if (!window) return;
    if (show)
        window->UIShow();
    else
        window->setVisible(false);
}
}  // namespace

void UIManager::setShow_Effect_GiftBox(bool show) {
    showOrHide(UIEffect_GiftBoxWnd, show);
}
void UIManager::setShow_Effect_PackClear(bool show) {
    showOrHide(UIEffect_PackClearWnd, show);
}
void UIManager::setShow_Popup_Option(bool show) {
    showOrHide(UIPopup_OptionWnd, show);
}
void UIManager::setShow_Popup_Google(bool show) {
    showOrHide(UIPopup_GoogleWnd, show);
}
void UIManager::setShow_Popup_GoogleSignIn(bool show) {
    showOrHide(UIPopup_GoogleSignInWnd, show);
}

void UIManager::Refrech_Coins_UI() {
    if (UIMainHudWnd) UIMainHudWnd->setting_ReFlash_Hint_Count();
}

// --- Window names ----------------------------------------------------------------------------

const char* UIManager::windowClassName(const eng::Node* child) const {
    if (!child) return "";
    if (child == UIFirstPageWnd) return "UIFirstPage";
    if (child == UIMainHudWnd) return "UIMainHud";
    if (child == UIGameResultWnd) return "UIGameResult";
    if (child == UISelectMapWnd) return "UISelectMap";
    if (child == UIAskBoxWnd) return "UIAskBox";
    if (child == UIEffect_GiftAdWnd) return "UIEffect_GiftAd";
    if (child == UIEffect_GiftBoxWnd) return "UIEffect_GiftBox";
    if (child == UIEffect_PackClearWnd) return "UIEffect_PackClear";
    if (child == UIPopup_OptionWnd) return "UIPopup_Option";
    if (child == UIPopup_GoogleWnd) return "UIPopup_Google";
    if (child == UIPopup_GoogleSignInWnd) return "UIPopup_GoogleSignIn";
    return "";
}

std::vector<std::string> UIManager::visibleWindowNames() const {
    std::vector<std::string> names;
    for (const auto& child : children()) {
        const char* name = windowClassName(child.get());
        if (*name && child->isVisible()) names.emplace_back(name);
    }
    return names;
}
