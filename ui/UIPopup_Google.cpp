// The game-service pop-up and the sign-in invitation. "IsGoogleLogin" keeps the player's last
// choice, so the next start signs in again only when the player asked for it.
#include "ui/UIPopup_Google.h"

#include "core/GameManager.h"
#include "engine/App.h"
#include "platform/GameServices.h"

namespace {

constexpr const char* kMedium = "fonts/Poppins-Medium.ttf";
constexpr const char* kRegular = "fonts/Poppins-Regular.ttf";
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kGrey{130, 130, 130};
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

std::string text(int n) {
    GameManager* gm = GameManager::_sm_SharedGameManager;
    return gm ? gm->getText_at_Index(n) : "";
}

void rememberSignIn(bool wanted) {
    eng::Settings& settings = eng::App::instance().settings();
    settings.setBool("IsGoogleLogin", wanted);
    settings.flush();
}

// Every pop-up opens on a dark backdrop, with its title at the top.
eng::Sprite* addBackdrop(eng::Node* window, const Area& a) {
    auto backdrop = eng::Sprite::create("ui/black_popup_small.png");
    backdrop->setScale(15);
    backdrop->setPosition(a.cx, a.cy);
    return window->add(std::move(backdrop), 0);
}

eng::Label* addTitle(eng::Node* window, const Area& a, const std::string& title) {
    auto label = eng::Label::createWithTTF(title, kMedium, 34);
    label->setPosition(a.o.x + 240, a.o.y + 740);
    return window->add(std::move(label), 48);
}

eng::Label* addText(eng::Node* window, eng::Ptr<eng::Label> label, eng::Vec2 at,
                    eng::Color3B colour = kWhite) {
    label->setPosition(at);
    label->setColor(colour);
    return window->add(std::move(label), 4);
}

template <class W>
auto handler(W* window, void (W::*fn)(eng::Node*)) {
    return [window, fn](eng::Node* s) { (window->*fn)(s); };
}

}  // namespace

// --- The game-service pop-up -------------------------------------------------------------------

void UIPopup_Google::initUI() {
    const Area a = visibleArea();
    using P = UIPopup_Google;
    Backdrop = addBackdrop(this, a);
    TitleLabel = addTitle(this, a, text(51));

    const eng::Vec2 signAt{a.cx, a.cy + 60}, achieveAt{a.cx, a.cy - 20};
    SignInButton = popup::addButton(this, kRed[0], kRed[1],
                                    handler(this, &P::menuCloseCallback_GoogleSignIn), signAt);
    SignOutButton = popup::addButton(this, kRed[0], kRed[1],
                                     handler(this, &P::menuCloseCallback_GoogleSignOut), signAt);
    SignLabel = addText(this, popup::outlinedCaption(text(92), 22), signAt, kSignRed);
    AchieveOnButton =
        popup::addButton(this, "ui/slot_popup_yellow0001.png", "ui/slot_popup_yellow0002.png",
                         handler(this, &P::menuCloseCallback_AchieveOn), achieveAt);
    AchieveOffButton =
        popup::addButton(this, "ui/slot_popup_gray0001.png", "ui/slot_popup_gray0002.png",
                         handler(this, &P::menuCloseCallback_AchieveOff), achieveAt);
    auto icon = eng::Sprite::create("ui/icon_google_achievement.png");
    icon->setPosition(a.cx - 140, achieveAt.y);
    AchieveIcon = add(std::move(icon), popup::kIconZ);
    AchieveLabel = addText(this, popup::outlinedCaption(text(33), 22), {a.cx + 40, achieveAt.y});
    CancelButton =
        popup::addButton(this, kCancel[0], kCancel[1], handler(this, &P::menuCloseCallback_Cancel),
                         {a.cx, a.cy - 280});

    Entry.add(TitleLabel, {a.cx, a.cy + 340}, 0.1f);
    Entry.add({SignInButton, SignOutButton, SignLabel}, 0.2f);
    Entry.add({AchieveOnButton, AchieveOffButton, AchieveIcon, AchieveLabel}, 0.3f);
    Entry.add(CancelButton, 0.5f);

    Change_Btn_Google(GameServicesPlugin::isSignedIn());
    setVisible(false);
}

// A sign-out made elsewhere shows here only at the next opening.
void UIPopup_Google::UIShow() {
    Entry.play();
    setVisible(true);
    Change_Btn_Google(GameServicesPlugin::isSignedIn());
}

void UIPopup_Google::Change_Btn_Google(bool signedIn) {
    SignInButton->setVisible(!signedIn);
    SignOutButton->setVisible(signedIn);
    AchieveOnButton->setVisible(signedIn);
    AchieveOffButton->setVisible(!signedIn);
    AchieveIcon->setColor(signedIn ? kWhite : kGrey);
    AchieveLabel->setColor(signedIn ? kWhite : kGrey);
    SignLabel->setString(text(signedIn ? 93 : 92));
}

void UIPopup_Google::menuCloseCallback_GoogleSignIn(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    if (GameServicesPlugin::isSignedIn()) {
        Change_Btn_Google(true);
        return;
    }
    GameServicesPlugin::signin();
    rememberSignIn(true);
}

// The buttons keep the signed-in look after a sign-out until the pop-up opens again or this
// button is pressed once more.
void UIPopup_Google::menuCloseCallback_GoogleSignOut(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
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
    if (!popup::inputReady()) return;
}

void UIPopup_Google::menuCloseCallback_Cancel(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    setVisible(false);
}

// --- The sign-in invitation --------------------------------------------------------------------

void UIPopup_GoogleSignIn::initUI() {
    const Area a = visibleArea();
    using P = UIPopup_GoogleSignIn;
    Backdrop = addBackdrop(this, a);
    TitleLabel = addTitle(this, a, "");

    const eng::Vec2 buttonAt{a.cx, a.cy + 130};
    SignInButton = popup::addButton(this, kRed[0], kRed[1],
                                    handler(this, &P::menuCloseCallback_SignIn), buttonAt);
    ButtonLabel =
        addText(this, eng::Label::createWithTTF(text(92), kMedium, 24), buttonAt, kSignRed);
    Heading =
        addText(this, eng::Label::createWithTTF(text(69), kMedium, 30), {a.cx, a.cy + 50}, kGold);
    FirstLine = addText(this, eng::Label::createWithTTF(text(70), kRegular, 24), {a.cx, a.cy});
    SecondLine =
        addText(this, eng::Label::createWithTTF(text(71), kRegular, 24), {a.cx, a.cy - 50});
    ThirdLine =
        addText(this, eng::Label::createWithTTF(text(79), kRegular, 24), {a.cx, a.cy - 100}, kGold);
    CancelButton =
        popup::addButton(this, kCancel[0], kCancel[1], handler(this, &P::menuCloseCallback_Cancel),
                         {a.cx, a.cy - 280});

    Entry.add(TitleLabel, {a.cx, a.cy + 340}, 0.1f);
    Entry.add({SignInButton, ButtonLabel}, 0.2f);
    Entry.add(Heading, 0.3f);
    Entry.add({FirstLine, SecondLine, ThirdLine}, 0.4f);
    Entry.add(CancelButton, 0.5f);
    setVisible(false);
}

void UIPopup_GoogleSignIn::UIShow() {
    Entry.play();
    setVisible(true);
}

// Stays open while the sign-in runs; the connection closes it when it succeeds.
void UIPopup_GoogleSignIn::menuCloseCallback_SignIn(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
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
    setVisible(false);
}
