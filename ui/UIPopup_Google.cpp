// The game-service pop-up and the sign-in invitation. "IsGoogleLogin" keeps the player's last
// choice, so the next start signs in again only when the player asked for it.
#include "ui/UIPopup_Google.h"

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/TextId.h"
#include "engine/App.h"
#include "platform/GameServices.h"

namespace {

constexpr const char* kMedium = "fonts/Poppins-Medium.ttf";
constexpr const char* kRegular = "fonts/Poppins-Regular.ttf";
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kSignRed{237, 76, 92};
constexpr eng::Color3B kGold{255, 202, 38};
constexpr const char* kRed[] = {"ui/slot_popup_red0001.png", "ui/slot_popup_red0002.png"};
constexpr const char* kCancel[] = {"ui/btn_popup_c0001.png", "ui/btn_popup_c0002.png"};

struct Area {
    eng::Vec2 o;
    float cx, cy;
};

Area visibleArea() {
    eng::App& app = eng::App::instance();
    const eng::Vec2 o = app.visibleOrigin();
    const eng::Size s = app.visibleSize();
    return {o, o.x + s.width / 2, o.y + s.height / 2};
}

// Stores what the player wants, not what came of it: the callers do not wait for the plug-in's
// result. The flush follows each change, so the choice does not depend on a later one.
void rememberSignIn(bool wanted) {
    eng::Settings& settings = eng::App::instance().settings();
    settings.setBool("IsGoogleLogin", wanted);
    settings.flush();
}

// The window takes over the label; the returned pointer is borrowed and serves for naming,
// animation and later text changes.
eng::Label* addText(eng::Node* window, eng::Ptr<eng::Label> label, eng::Vec2 at,
                    eng::Color3B colour = kWhite) {
    label->setPosition(at);
    label->setColor(colour);
    return window->add(std::move(label), level::popup::kRowFaces);
}

}  // namespace

// --- The game-service pop-up -------------------------------------------------------------------

void UIPopup_Google::initUI() {
    // Has to run before UIShow() and Change_Btn_Google(), which use the pointers filled in here.
    // Within it, elements are placed before they go to Entry, because most of the add() calls
    // record the current position.
    const Area a = visibleArea();
    using P = UIPopup_Google;
    using popup::handler;
    // The backdrop is not handed to Entry, so it stands in place at once while the other elements
    // slide in over it.
    Backdrop = popup::addBackdrop(this);
    TitleLabel = popup::addTitle(this, gameText(TextId::kGameServices));

    // With a centre y of 400 the sign-in button lies at 460 and the achievements row at 380.
    const eng::Vec2 signAt{a.cx, a.cy + 60}, achieveAt{a.cx, a.cy - 20};
    SignInButton = popup::addButton(this, kRed[0], kRed[1],
                                    handler(this, &P::menuCloseCallback_GoogleSignIn), signAt);
    SignOutButton = popup::addButton(this, kRed[0], kRed[1],
                                     handler(this, &P::menuCloseCallback_GoogleSignOut), signAt);
    // One caption serves both buttons at signAt; Change_Btn_Google swaps its text when it swaps
    // the buttons.
    SignLabel =
        addText(this, popup::outlinedCaption(gameText(TextId::kSignIn), 22), signAt, kSignRed);
    AchieveRow = popup::addToggleRow(this, achieveAt.y, "ui/icon_google_achievement.png",
                                     gameText(TextId::kAchievements),
                                     handler(this, &P::menuCloseCallback_AchieveOn),
                                     handler(this, &P::menuCloseCallback_AchieveOff));
    CancelButton =
        popup::addButton(this, kCancel[0], kCancel[1], handler(this, &P::menuCloseCallback_Cancel),
                         {a.cx, a.cy - 280});

    AchieveRow.nameAs("achievements");
    uikit::nameNodes({{SignInButton, "sign_in"},
                      {SignOutButton, "sign_out"},
                      {SignLabel, "sign_caption"},
                      {CancelButton, "close"}});

    // The title needs an explicit resting place, because addTitle puts it elsewhere. The delays
    // run from 0.1 to 0.5 s and each entry takes 0.3 s, so the last element settles after 0.8 s.
    Entry.add(TitleLabel, {a.cx, a.cy + 340}, 0.1f);
    Entry.add({SignInButton, SignOutButton, SignLabel}, 0.2f);
    Entry.add(AchieveRow, 0.3f);
    Entry.add(CancelButton, 0.5f);

    // Picks one of the two overlapping buttons and sets the row's state before the window can be
    // shown.
    Change_Btn_Google(GameServicesPlugin::isSignedIn());
    setVisible(false);
}

// A sign-out made elsewhere shows here only at the next opening.
void UIPopup_Google::UIShow() {
    // The animation changes place and opacity, the call below visibility and text, so neither
    // undoes the other.
    Entry.play();
    setVisible(true);
    Change_Btn_Google(GameServicesPlugin::isSignedIn());
}

// The caption names what a press will do, not the present state: signed in, it reads as the
// sign-out text. The achievements row is lit only when signed in.
void UIPopup_Google::Change_Btn_Google(bool signedIn) {
    SignInButton->setVisible(!signedIn);
    SignOutButton->setVisible(signedIn);
    AchieveRow.show(signedIn);
    SignLabel->setString(gameText(signedIn ? TextId::kSignOut : TextId::kSignIn));
}

void UIPopup_Google::menuCloseCallback_GoogleSignIn(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    // The state may have changed since the buttons were last set. If the player is already signed
    // in, only the look is brought up to date; no request is made and the stored choice stays as
    // it was.
    if (GameServicesPlugin::isSignedIn()) {
        Change_Btn_Google(true);
        return;
    }
    // The look is not switched here, since the request alone does not show that the sign-in
    // succeeded.
    GameServicesPlugin::signin();
    rememberSignIn(true);
}

// The buttons keep the signed-in look after a sign-out until the pop-up opens again or this
// button is pressed once more.
void UIPopup_Google::menuCloseCallback_GoogleSignOut(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    // Already signed out: the buttons catch up, and the stored choice is left alone.
    if (!GameServicesPlugin::isSignedIn()) {
        Change_Btn_Google(false);
        return;
    }
    GameServicesPlugin::signout();
    rememberSignIn(false);
}

// A connection lost since the pop-up opened: ask for a new sign-in instead.
void UIPopup_Google::menuCloseCallback_AchieveOn(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    if (GameServicesPlugin::isSignedIn())
        GameServicesPlugin::showAchievements();
    else
        GameServicesPlugin::signin();
}

// The greyed row does nothing, not even a click.
void UIPopup_Google::menuCloseCallback_AchieveOff(eng::Node* sender) {
    (void)sender;
    // A handler is bound all the same because addToggleRow takes one for each button; the result
    // of this check changes nothing.
    if (!popup::inputReady()) return;
}

void UIPopup_Google::menuCloseCallback_Cancel(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    // Closing only hides the window. Its elements and Entry remain, so UIShow() can play the same
    // animation again.
    setVisible(false);
}

// --- The sign-in invitation --------------------------------------------------------------------

void UIPopup_GoogleSignIn::initUI() {
    // Same pattern as the pop-up above, but with one button and no signed-in look to keep up to
    // date.
    const Area a = visibleArea();
    using P = UIPopup_GoogleSignIn;
    using popup::handler;
    Backdrop = popup::addBackdrop(this);
    TitleLabel = popup::addTitle(this, "");

    const eng::Vec2 buttonAt{a.cx, a.cy + 130};
    SignInButton = popup::addButton(this, kRed[0], kRed[1],
                                    handler(this, &P::menuCloseCallback_SignIn), buttonAt);
    ButtonLabel = addText(this, eng::Label::createWithTTF(gameText(TextId::kSignIn), kMedium, 24),
                          buttonAt, kSignRed);
    Heading = addText(this, eng::Label::createWithTTF(gameText(TextId::kSignInGift), kMedium, 30),
                      {a.cx, a.cy + 50}, kGold);
    // The text lines are 50 apart: with a centre y of 400 the heading is at 450 and the three
    // lines at 400, 350 and 300.
    FirstLine = addText(
        this, eng::Label::createWithTTF(gameText(TextId::kSignInKeepProgress), kRegular, 24),
        {a.cx, a.cy});
    SecondLine = addText(
        this, eng::Label::createWithTTF(gameText(TextId::kSignInAchievements), kRegular, 24),
        {a.cx, a.cy - 50});
    ThirdLine =
        addText(this, eng::Label::createWithTTF(gameText(TextId::kSignInBonusLine), kRegular, 24),
                {a.cx, a.cy - 100}, kGold);
    CancelButton =
        popup::addButton(this, kCancel[0], kCancel[1], handler(this, &P::menuCloseCallback_Cancel),
                         {a.cx, a.cy - 280});

    uikit::nameNodes({{SignInButton, "sign_in"},
                      {ButtonLabel, "sign_in_caption"},
                      {Heading, "heading"},
                      {FirstLine, "first_line"},
                      {SecondLine, "second_line"},
                      {ThirdLine, "third_line"},
                      {CancelButton, "close"}});

    Entry.add(TitleLabel, {a.cx, a.cy + 340}, 0.1f);
    // Button and caption share a delay so that they move as one; the three text lines below do the
    // same.
    Entry.add({SignInButton, ButtonLabel}, 0.2f);
    Entry.add(Heading, 0.3f);
    Entry.add({FirstLine, SecondLine, ThirdLine}, 0.4f);
    Entry.add(CancelButton, 0.5f);
    setVisible(false);
}

// Does not ask the plug-in for its state; that happens only when the sign-in button is pressed.
void UIPopup_GoogleSignIn::UIShow() {
    Entry.play();
    setVisible(true);
}

// Stays open while the sign-in runs; the connection closes it when it succeeds.
void UIPopup_GoogleSignIn::menuCloseCallback_SignIn(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    // Already signed in, so the invitation is closed without a new request and without touching
    // the stored choice.
    if (GameServicesPlugin::isSignedIn()) {
        setVisible(false);
        return;
    }
    GameServicesPlugin::signin();
    rememberSignIn(true);
}

void UIPopup_GoogleSignIn::menuCloseCallback_Cancel(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    // Declining stores nothing: "IsGoogleLogin" keeps its earlier value.
    setVisible(false);
}
