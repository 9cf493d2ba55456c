#pragma once
// The screen manager: builds every window once, knows which lies above which, routes touches and
// the back key among them, plays the screen-change transition and keeps the input-ready flag that
// blocks buttons and the back key while a transition or another opening runs.
#include <string>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

class GameManager;
class UIMainHud;
class UIGameResult;
class UISelectMap;
class UIFirstPage;
class UIAskBox;
class UIEffect_GiftAd;
class UIEffect_GiftBox;
class UIEffect_PackClear;
class UIPopup_Option;
class UIPopup_Google;
class UIPopup_GoogleSignIn;

class UIManager : public eng::Layer {
  public:
    UIManager();
    ~UIManager() override;

    void initUIManager();

    // Touch handlers of the manager's own listener (not swallowing).
    virtual bool onTouchBegan(eng::Touch* touch);
    virtual void onTouchMoved(eng::Touch* touch);
    virtual void onTouchEnded(eng::Touch* touch);
    virtual void onTouchCancelled(eng::Touch* touch);

    // Window references (non-owning: the windows are the manager's children).
    virtual UIMainHud* getUIMainHudWnd() const { return UIMainHudWnd; }
    virtual void setUIMainHudWnd(UIMainHud* w) { UIMainHudWnd = w; }
    virtual GameManager* getParentGameManager() const { return ParentGameManager; }
    virtual void setParentGameManager(GameManager* g) { ParentGameManager = g; }
    virtual UIGameResult* getUIGameResult() const { return UIGameResultWnd; }
    virtual void setUIGameResult(UIGameResult* w) { UIGameResultWnd = w; }
    virtual UISelectMap* getUISelectMapWnd() const { return UISelectMapWnd; }
    virtual void setUISelectMapWnd(UISelectMap* w) { UISelectMapWnd = w; }
    virtual UIFirstPage* getUIFirstPageWnd() const { return UIFirstPageWnd; }
    virtual void setUIFirstPageWnd(UIFirstPage* w) { UIFirstPageWnd = w; }
    virtual UIAskBox* getUIAskBoxWnd() const { return UIAskBoxWnd; }
    virtual void setUIAskBoxWnd(UIAskBox* w) { UIAskBoxWnd = w; }
    virtual UIEffect_GiftAd* getUIEffect_GiftAd() const { return UIEffect_GiftAdWnd; }
    virtual void setUIEffect_GiftAd(UIEffect_GiftAd* w) { UIEffect_GiftAdWnd = w; }
    virtual UIEffect_GiftBox* getUIEffect_GiftBox() const { return UIEffect_GiftBoxWnd; }
    virtual void setUIEffect_GiftBox(UIEffect_GiftBox* w) { UIEffect_GiftBoxWnd = w; }
    virtual UIEffect_PackClear* getUIEffect_PackClear() const { return UIEffect_PackClearWnd; }
    virtual void setUIEffect_PackClear(UIEffect_PackClear* w) { UIEffect_PackClearWnd = w; }
    virtual UIPopup_Option* getUIPopup_Option() const { return UIPopup_OptionWnd; }
    virtual void setUIPopup_Option(UIPopup_Option* w) { UIPopup_OptionWnd = w; }
    virtual UIPopup_Google* getUIPopup_Google() const { return UIPopup_GoogleWnd; }
    virtual void setUIPopup_Google(UIPopup_Google* w) { UIPopup_GoogleWnd = w; }
    virtual UIPopup_GoogleSignIn* getUIPopup_GoogleSignIn() const {
        return UIPopup_GoogleSignInWnd;
    }
    virtual void setUIPopup_GoogleSignIn(UIPopup_GoogleSignIn* w) { UIPopup_GoogleSignInWnd = w; }

    // The input-ready flag, the last of the manager's properties.
    virtual bool getInputReady() const { return InputReady; }
    virtual void setInputReady(bool ready) { InputReady = ready; }

    // Queries.
    bool IsPopupTouched() const;
    bool getPossible_ChildUIOpen() const;
    bool getPossible_ChildUIOpen_forBackButton();
    void AllVisibleControll_PopupUIs(bool visible);

    // The screen-change transition (1.0 s): the screen darkens kCutDarkensAfter seconds in and
    // stays dark for kCutDarkFor; most changes show their new screen half a second in.
    void PlayBackCutAction();
    static constexpr float kCutDarkensAfter = 0.25f;
    static constexpr float kCutDarkFor = 0.3f;
    void PlayBackCutActionEnd();

    // Show and hide operations.
    void setShowGameResultUI(bool show, int score, int stars);
    void setShowMainWnd(bool show);
    void setShowAskBox_ResumeWnd(bool show);
    void setShowAskBox_GameEnd(bool show);
    void setShowAskBox_ReviewFirst(bool show);
    void setShow_Effect_GiftAd(bool show, int coins);
    void setShow_Effect_GiftBox(bool show);
    void setShow_Effect_PackClear(bool show);
    void setShow_Popup_Option(bool show);
    void setShow_Popup_Google(bool show);
    void setShow_Popup_GoogleSignIn(bool show);
    void Refrech_Coins_UI();

    // The class names of the visible windows, in drawing order (for tests and the script dump).
    std::vector<std::string> visibleWindowNames() const;
    // The class name of one of the manager's windows; "" for anything else.
    const char* windowClassName(const eng::Node* child) const;
    eng::Sprite* getTransitionImage() const { return TransitionImage; }
    eng::Sprite* getBlackoutImage() const { return BlackoutImage; }

    static UIManager* _sm_SharedUIManager;

  private:
    bool isTransitionImage(const eng::Node* child) const;
    std::vector<eng::Node*> popupWindows() const;
    void addModalGuard();
    void measureWindowLayouts();
    void refitWindows();
    void refitWhenTheLayerMoved();
    void raiseAboveOpenWindows(eng::Node* window, int ownZ);
    // The began walk over the windows; true when one of them took the touch.
    bool routeTouchBegan(eng::Touch* touch);
    // Children the touch walks skip: hidden ones, the HUD and the two transition images.
    bool skippedByTouchWalk(const eng::Node* child) const;
    // The back key's rules for the first visible child that decides; nullopt: no decision.
    int backKeyDecision(eng::Node* child);
    void closeTopmostForBackKey();
    void pressTopmostOverlayButton();
    // The HUD's way back: the transition, then the stage grid of the current package.
    void openStageGridOfCurrentPackage();
    // Whether the title, the stage select, the HUD or the result screen is on screen.
    bool isScreenShown() const;
    template <class W>
    W* createWindow(W*& slot, int z);

    eng::Sprite* TransitionImage = nullptr;
    eng::Sprite* BlackoutImage = nullptr;
    eng::Node* ModalGuard = nullptr;
    // Every window with the space its layout takes, and the layer placement they are fitted for.
    std::vector<std::pair<eng::Node*, eng::Rect>> WindowLayouts;
    eng::Affine FittedFor;
    UIMainHud* UIMainHudWnd = nullptr;
    GameManager* ParentGameManager = nullptr;
    UIGameResult* UIGameResultWnd = nullptr;
    UISelectMap* UISelectMapWnd = nullptr;
    UIFirstPage* UIFirstPageWnd = nullptr;
    UIAskBox* UIAskBoxWnd = nullptr;
    UIEffect_GiftAd* UIEffect_GiftAdWnd = nullptr;
    UIEffect_GiftBox* UIEffect_GiftBoxWnd = nullptr;
    UIEffect_PackClear* UIEffect_PackClearWnd = nullptr;
    UIPopup_Option* UIPopup_OptionWnd = nullptr;
    UIPopup_Google* UIPopup_GoogleWnd = nullptr;
    UIPopup_GoogleSignIn* UIPopup_GoogleSignInWnd = nullptr;
    bool InputReady = true;
};
