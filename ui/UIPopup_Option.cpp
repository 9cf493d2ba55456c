// The options pop-up. The stored settings, the game manager's SoundOff and PushOff and the
// buttons change together, only through these buttons, so they stay in step.
#include "ui/UIPopup_Option.h"

#include <cstdio>

#include "core/GameManager.h"
#include "engine/App.h"
#include "platform/HostBridge.h"

namespace {

constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kGrey{130, 130, 130};

// Row delays of the entry animation.
constexpr float kTitleDelay = 0.1f, kSoundDelay = 0.2f, kPushDelay = 0.3f, kSupportDelay = 0.4f,
                kCancelDelay = 0.5f;

const char* const kYellow[] = {"ui/slot_popup_yellow0001.png", "ui/slot_popup_yellow0002.png"};
const char* const kGray[] = {"ui/slot_popup_gray0001.png", "ui/slot_popup_gray0002.png"};

void storeBool(const char* key, bool value) {
    eng::Settings& settings = eng::App::instance().settings();
    settings.setBool(key, value);
    settings.flush();
}

GameManager* game() {
    return GameManager::_sm_SharedGameManager;
}

}  // namespace

void UIPopup_Option::initUI() {
    eng::App& app = eng::App::instance();
    const eng::Vec2 o = app.visibleOrigin();
    const eng::Size size = app.visibleSize();
    const float cx = o.x + size.width / 2, cy = o.y + size.height / 2;
    auto text = [](int n) { return std::string(game() ? game()->getText_at_Index(n) : ""); };
    auto on = [this](void (UIPopup_Option::*handler)(eng::Node*)) {
        return [this, handler](eng::Node* s) { (this->*handler)(s); };
    };

    auto backdrop = eng::Sprite::create("ui/black_popup_small.png");
    backdrop->setScale(15);
    backdrop->setPosition(cx, cy);
    Backdrop = add(std::move(backdrop), 0);

    auto title = eng::Label::createWithTTF(text(10), "fonts/Poppins-Medium.ttf", 34);
    title->setPosition(o.x + 240, o.y + 740);
    TitleLabel = add(std::move(title), 48);

    auto row = [&](float y, const char* icon, int caption, eng::Sprite*& iconSlot,
                   eng::Label*& captionSlot) {
        auto picture = eng::Sprite::create(icon);
        picture->setPosition(cx - 140, y);
        iconSlot = add(std::move(picture), popup::kIconZ);
        auto label = popup::outlinedCaption(text(caption), 22);
        label->setPosition(cx + 40, y);
        captionSlot = add(std::move(label), 4);
    };

    const float soundY = cy + 100, pushY = cy + 20, supportY = cy - 60;
    SoundOnButton = popup::addButton(this, kYellow[0], kYellow[1],
                                     on(&UIPopup_Option::menuCloseCallback_SoundOn), {cx, soundY});
    SoundOffButton = popup::addButton(
        this, kGray[0], kGray[1], on(&UIPopup_Option::menuCloseCallback_SoundOff), {cx, soundY});
    row(soundY, "ui/icon_option_sound0001.png", 27, SoundIcon, SoundLabel);
    PushOnButton = popup::addButton(this, kYellow[0], kYellow[1],
                                    on(&UIPopup_Option::menuCloseCallback_PushOn), {cx, pushY});
    PushOffButton = popup::addButton(this, kGray[0], kGray[1],
                                     on(&UIPopup_Option::menuCloseCallback_PushOff), {cx, pushY});
    row(pushY, "ui/icon_option_noti0001.png", 82, PushIcon, PushLabel);
    SupportButton =
        popup::addButton(this, "ui/slot_popup_white0001.png", "ui/slot_popup_white0002.png",
                         on(&UIPopup_Option::menuCloseCallback_Support), {cx, supportY});
    row(supportY, "ui/icon_option_support.png", 28, SupportIcon, SupportLabel);
    CancelButton = popup::addButton(this, "ui/btn_popup_c0001.png", "ui/btn_popup_c0002.png",
                                    on(&UIPopup_Option::menuCloseCallback_Cancel), {cx, cy - 280});

    Entry.add(TitleLabel, {cx, cy + 340}, kTitleDelay);
    Entry.add({SoundOnButton, SoundOffButton, SoundIcon, SoundLabel}, kSoundDelay);
    Entry.add({PushOnButton, PushOffButton, PushLabel, PushIcon}, kPushDelay);
    Entry.add({SupportButton, SupportIcon, SupportLabel}, kSupportDelay);
    Entry.add(CancelButton, kCancelDelay);

    const eng::Settings& settings = app.settings();
    Change_Btn_Sound(!settings.getBool("IsSoundOff"));
    Change_Btn_Push(!settings.getBool("IsPushOff"));
    setVisible(false);
}

void UIPopup_Option::UIShow() {
    Entry.play();
    setVisible(true);
}

void UIPopup_Option::Change_Btn_Sound(bool on) {
    SoundOnButton->setVisible(on);
    SoundOffButton->setVisible(!on);
    SoundLabel->setColor(on ? kWhite : kGrey);
    SoundIcon->setColor(on ? kWhite : kGrey);
}

void UIPopup_Option::Change_Btn_Push(bool on) {
    PushOnButton->setVisible(on);
    PushOffButton->setVisible(!on);
    PushLabel->setColor(on ? kWhite : kGrey);
    PushIcon->setColor(on ? kWhite : kGrey);
}

// Sound is on: this press turns it off, and still clicks.
void UIPopup_Option::menuCloseCallback_SoundOn(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    storeBool("IsSoundOff", true);
    Change_Btn_Sound(false);
    if (game()) game()->setSoundOff(true);
}

// Sound is off: this press turns it on, silently, as the sound was off when it was made.
void UIPopup_Option::menuCloseCallback_SoundOff(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    storeBool("IsSoundOff", false);
    Change_Btn_Sound(true);
    if (game()) game()->setSoundOff(false);
}

// Reminders are on: switch them off and take back every reminder, scheduled or not.
void UIPopup_Option::menuCloseCallback_PushOn(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    storeBool("IsPushOff", true);
    Change_Btn_Push(false);
    if (!game()) return;
    game()->setPushOff(true);
    for (int id : GameManager::reminderIds()) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", id);
        game()->fnLocalNotificationCancelJNI(text);
    }
}

// Reminders are off: switch them on and schedule them at once.
void UIPopup_Option::menuCloseCallback_PushOff(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    storeBool("IsPushOff", false);
    Change_Btn_Push(true);
    if (!game()) return;
    game()->setPushOff(false);
    game()->fnNotificationSetting();
}

// The host answers with the game's version and the system's name; the mail is sent from there.
void UIPopup_Option::menuCloseCallback_Support(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    eng::log("menuCloseCallback_Email Call");
    host::callStaticVoid("getAdId", "()V");
}

void UIPopup_Option::menuCloseCallback_Cancel(eng::Node* sender) {
    (void)sender;
    if (!popup::inputReady()) return;
    popup::click();
    setVisible(false);
}
