// The options pop-up. The stored settings, the game manager's SoundOff and PushOff and the
// buttons change together, only through these buttons, so they stay in step.
#include "ui/UIPopup_Option.h"

#include <cstdio>

#include "core/GameManager.h"
#include "core/TextId.h"
#include "engine/App.h"
#include "platform/HostBridge.h"

namespace {

// Row delays of the entry animation.
constexpr float kTitleDelay = 0.1f, kSoundDelay = 0.2f, kPushDelay = 0.3f, kSupportDelay = 0.4f,
                kCancelDelay = 0.5f;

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
    using P = UIPopup_Option;
    using popup::handler;

    Backdrop = popup::addBackdrop(this);
    TitleLabel = popup::addTitle(this, gameText(TextId::kOptions));

    const float soundY = cy + 100, pushY = cy + 20, supportY = cy - 60;
    SoundRow =
        popup::addToggleRow(this, soundY, "ui/icon_option_sound0001.png", gameText(TextId::kSound),
                            handler(this, &P::menuCloseCallback_SoundOn),
                            handler(this, &P::menuCloseCallback_SoundOff));
    PushRow = popup::addToggleRow(
        this, pushY, "ui/icon_option_noti0001.png", gameText(TextId::kReminders),
        handler(this, &P::menuCloseCallback_PushOn), handler(this, &P::menuCloseCallback_PushOff));
    SupportButton =
        popup::addButton(this, "ui/slot_popup_white0001.png", "ui/slot_popup_white0002.png",
                         handler(this, &P::menuCloseCallback_Support), {cx, supportY});
    popup::addRowFace(this, supportY, "ui/icon_option_support.png", gameText(TextId::kContactUs),
                      SupportIcon, SupportLabel);
    CancelButton = popup::addButton(this, "ui/btn_popup_c0001.png", "ui/btn_popup_c0002.png",
                                    handler(this, &P::menuCloseCallback_Cancel), {cx, cy - 280});

    SoundRow.nameAs("sound");
    PushRow.nameAs("reminders");
    uikit::nameNodes({{SupportButton, "support"},
                      {SupportIcon, "support_icon"},
                      {SupportLabel, "support_caption"},
                      {CancelButton, "close"}});

    Entry.add(TitleLabel, {cx, cy + 340}, kTitleDelay);
    Entry.add(SoundRow, kSoundDelay);
    Entry.add(PushRow, kPushDelay);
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
    SoundRow.show(on);
}

void UIPopup_Option::Change_Btn_Push(bool on) {
    PushRow.show(on);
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
