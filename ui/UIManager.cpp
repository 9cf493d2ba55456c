// The screen manager. Sections: creation, queries, touch routing, the back key, closing pop-ups,
// the transition, show and hide operations, window names.
#include "ui/UIManager.h"

#include "board/UIMainHud.h"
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
#include "ui/UIGameResult.h"
#include "ui/UIPopup_Google.h"
#include "ui/UIPopup_Option.h"
#include "ui/UISelectMap.h"

UIManager* UIManager::_sm_SharedUIManager = nullptr;

namespace {
constexpr int kTransitionZ = 10000;
constexpr float kTransitionScale = 25;

enum WindowZ {
    kFirstPageZ = 100,
    kMainHudZ = 3,
    kGameResultZ = 4,
    kSelectMapZ = 5,
    kAskBoxZ = 10006,
    kGiftAdZ = 109,
    kGiftBoxZ = 110,
    kPackClearZ = 111,
    kOptionZ = 112,
    kGoogleZ = 113,
    kGoogleSignInZ = 115,
};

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
        *slot = add(std::move(image), kTransitionZ);
        (*slot)->setScale(kTransitionScale);
        (*slot)->setVisible(false);
    }

    ParentGameManager = dynamic_cast<GameManager*>(getParent());

    createWindow(UIFirstPageWnd, kFirstPageZ);
    createWindow(UIMainHudWnd, kMainHudZ);
    createWindow(UIGameResultWnd, kGameResultZ);
    createWindow(UISelectMapWnd, kSelectMapZ);
    createWindow(UIAskBoxWnd, kAskBoxZ);
    createWindow(UIEffect_GiftAdWnd, kGiftAdZ)->setVisible(false);
    createWindow(UIEffect_GiftBoxWnd, kGiftBoxZ)->setVisible(false);
    createWindow(UIEffect_PackClearWnd, kPackClearZ)->setVisible(false);
    createWindow(UIPopup_OptionWnd, kOptionZ)->setVisible(false);
    createWindow(UIPopup_GoogleWnd, kGoogleZ)->setVisible(false);
    createWindow(UIPopup_GoogleSignInWnd, kGoogleSignInZ)->setVisible(false);

    InputReady = true;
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
        if (child->isVisible() && child.get() != UIMainHudWnd) return true;
    return false;
}

// --- Touch routing ---------------------------------------------------------------------------

bool UIManager::skippedByTouchWalk(const eng::Node* child) const {
    return !child->isVisible() || child == UIMainHudWnd || isTransitionImage(child);
}

bool UIManager::onTouchBegan(eng::Touch* touch) {
    // The walk uses a copy of the list; visibility is read live, as a window may hide another.
    for (const auto& child : getChildren()) {
        if (skippedByTouchWalk(child.get())) continue;
        auto* window = dynamic_cast<UIBase*>(child.get());
        if (!window) continue;
        if (window->UITouchBegan(touch)) {
            if (ParentGameManager) ParentGameManager->setbUITouch(true);
            break;
        }
    }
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
        AllVisibleControll_PopupUIs(false);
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
        }
        return kTaken;
    }
    if (child == UIFirstPageWnd) return kNotTaken;
    if (child == UIMainHudWnd) {
        // Under the result screen the HUD leaves the decision to it.
        if (visible(UIGameResultWnd)) return kNoDecision;
        PlayBackCutAction();
        setShowMainWnd(false);
        if (UISelectMapWnd) UISelectMapWnd->initUISelectIndex(save->PackageIndex);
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
    return true;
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
    if (BlackoutImage) BlackoutImage->runAction(seq(delay(0.25f), show(), delay(0.3f), hide()));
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
    UIEffect_GiftAdWnd->UIShow(coins);
    // Sent with the same values whatever the number of coins shown.
    GameAnalytics::getInstance()->fnGameAnalyticsResourceEventJNI(
        GAME_ANALYTICS_FLOW_SOURCE, "Coin", 5, "rewrard", "stageClear");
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
