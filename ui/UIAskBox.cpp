// The question box. Sections: layout, the five kinds, the handlers.
#include "ui/UIAskBox.h"
#include "ui/UIShared.h"

#include <tuple>

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/TextId.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "platform/HostBridge.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"

namespace {

using uikit::click;
using uikit::inputReady;
struct Centre {
    float cx, cy, bottom;
};
// Adds the visible origin to half the size, because the visible area need not start at 0: an
// origin of 20 with a width of 480 gives cx = 260.
Centre centre() {
    eng::App& app = eng::App::instance();
    eng::Vec2 o = app.visibleOrigin();
    eng::Size s = app.visibleSize();
    return {o.x + s.width / 2, o.y + s.height / 2, o.y};
}
// Alpha 85 of 255 is one third, so the outline and shadow behind the button words stay faint.
constexpr eng::Color4B kShade{0, 0, 0, 85};
}  // namespace

// --- Layout ----------------------------------------------------------------------------------

eng::MenuItemImage* UIAskBox::addButton(const char* normal, const char* pressed, eng::Vec2 at,
                                        int z, void (UIAskBox::*handler)(eng::Node*)) {
    // The callback keeps both the box and a pointer to one of its member functions, so one lambda
    // serves every handler. It holds a bare `this`, so the box has to outlive its buttons.
    auto item = eng::MenuItemImage::create(normal, pressed,
                                           [this, handler](eng::Node* s) { (this->*handler)(s); });
    item->setPosition(at);
    // The plain pointer is taken before the item is moved into its menu; after the move `item` can
    // no longer be used to reach the button.
    eng::MenuItemImage* raw = item.get();
    // Each button gets a menu of its own, because the draw level `z` is given to the menu and not
    // to the item. With the menu at (0, 0), the position `at` counts in the box's own coordinates.
    auto menu = eng::Menu::createWithItem(std::move(item));
    menu->setPosition(0, 0);
    add(std::move(menu), z);
    return raw;
}

// Makes a centred white label and returns a plain pointer for later changes. The text looked up
// here is only a starting value where apply() sets the label again for the question asked.
eng::Label* UIAskBox::addLabel(const char* font, float size, TextId row, eng::Vec2 at, int z,
                               bool outlined) {
    auto label = eng::Label::createWithTTF(gameText(row), font, size, {}, eng::HAlign::Center,
                                           eng::VAlign::Center);
    label->setTextColor({255, 255, 255, 255});
    // Only the words on buttons ask for this. The y axis points up, so the offset (1.3, -1.3)
    // drops the shadow to the lower right.
    if (outlined) {
        label->enableOutline(kShade, 1);
        label->enableShadow(kShade, {1.3f, -1.3f}, 0);
    }
    label->setPosition(at);
    return add(std::move(label), z);
}

// Creates every element that any of the five kinds needs, once, and leaves the whole box hidden.
// Afterwards apply() only switches elements on and off and changes their words, so it relies on
// all these pointers being set.
void UIAskBox::initUI() {
    const auto [cx, cy, bottom] = centre();
    (void)bottom;
    auto backdrop = eng::Sprite::create("ui/black_popup_small.png");
    backdrop->setPosition(cx, cy);
    backdrop->setScale(15);
    Backdrop = add(std::move(backdrop), level::ask::kBackdrop);
    auto panel = eng::Sprite::create("ui/board_popup_pause0001.png");
    panel->setPosition(cx, cy);
    Panel = add(std::move(panel), level::ask::kPanel);

    // The title starts empty because apply() sets it for every kind, without a condition.
    auto title = eng::Label::createWithTTF("", "fonts/Poppins-Medium.ttf", 30, {},
                                           eng::HAlign::Left, eng::VAlign::Top);
    title->setTextColor({255, 255, 255, 255});
    title->setPosition(cx, cy + 230);
    TitleLabel = add(std::move(title), level::ask::kTitle);
    // 40 below the centre, which is 360 above the bottom of a 480 x 800 screen: on a shorter
    // screen the message keeps its place under the logo instead of rising onto it.
    MessageLabel = addLabel("fonts/Poppins-Regular.ttf", 22, TextId::kAreYouSure, {cx, cy - 40},
                            level::ask::kMessage, false);

    // Yes sits 100 to the right of the centre and No 100 to the left, each with its label at the
    // same point. The captions are separate nodes, so moving or hiding a button does nothing to
    // its words; both must be handled together.
    YesButton = addButton("ui/btn_popup_b0001.png", "ui/btn_popup_b0002.png", {cx + 100, cy - 150},
                          level::ask::kYesButton, &UIAskBox::menuCloseCallback_Yes);
    YesLabel = addLabel("fonts/Poppins-Medium.ttf", 24, TextId::kYes, {cx + 100, cy - 150},
                        level::ask::kButtonWords, true);
    NoButton = addButton("ui/btn_popup_a0001.png", "ui/btn_popup_a0002.png", {cx - 100, cy - 150},
                         level::ask::kNoButton, &UIAskBox::menuCloseCallback_No);
    NoLabel = addLabel("fonts/Poppins-Medium.ttf", 24, TextId::kNo, {cx - 100, cy - 150},
                       level::ask::kButtonWords, true);
    // The single button takes the middle, between the places of the other two, and uses the same
    // pictures as No. It starts hidden with its label and note, since a kind shows either this
    // group or the pair.
    SingleButton = addButton("ui/btn_popup_a0001.png", "ui/btn_popup_a0002.png", {cx, cy - 150},
                             level::ask::kSingleButton, &UIAskBox::menuCloseCallback_Resume);
    SingleButton->setVisible(false);
    SingleLabel = addLabel("fonts/Poppins-Medium.ttf", 30, TextId::kOk, {cx, cy - 150},
                           level::ask::kButtonWords, true);
    SingleLabel->setVisible(false);
    NoteLabel = addLabel("fonts/Poppins-Regular.ttf", 22, TextId::kAllPackagesMessage,
                         {cx, cy - 55}, level::ask::kButtonWords, false);
    NoteLabel->setVisible(false);

    // Each row pairs the address of a member pointer with its picture and its height above the
    // centre, so the loop can fill the member through `slot`. The star and the mail icon keep
    // these heights; the logo is moved again by apply().
    for (auto [slot, file, y] : {std::tuple{&Logo, "ui/title_logo_all0001.png", 90.0f},
                                 std::tuple{&ReviewStar, "ui/review_star.png", 90.0f},
                                 std::tuple{&MailIcon, "ui/icon_mail.png", 100.0f}}) {
        auto picture = eng::Sprite::create(file);
        picture->setPosition(cx, cy + y);
        *slot = add(std::move(picture), level::ask::kPictures);
        (*slot)->setVisible(false);
    }
    // Must come after the loop above, since the list copies the pointers as they are now and the
    // three pictures would still be null before it.
    uikit::nameNodes({{Backdrop, "backdrop"},
                      {Panel, "panel"},
                      {TitleLabel, "title"},
                      {MessageLabel, "message"},
                      {YesButton, "yes"},
                      {YesLabel, "yes_caption"},
                      {NoButton, "no"},
                      {NoLabel, "no_caption"},
                      {SingleButton, "ok"},
                      {SingleLabel, "ok_caption"},
                      {NoteLabel, "note"},
                      {Logo, "logo"},
                      {ReviewStar, "review_star"},
                      {MailIcon, "mail_icon"}});
    setVisible(false);
}

// --- The five kinds --------------------------------------------------------------------------

struct UIAskBox::Contents {
    // The setting functions fill these fields by position, so a new field or a changed order means
    // going through all five rows. Swapped flags would still compile, as neighbouring bools look
    // alike to the compiler.
    int kind;
    bool logo;
    float logoRise;  // above the centre
    // `message` shows the body in MessageLabel, while `single` shows it in NoteLabel with the OK
    // button. `twoButtons` covers Yes, No and both captions.
    bool star, mail, message, twoButtons, single;
    TextId title, body, yes, no;
};

// Sets the visibility of every optional element, on or off, so nothing is left over from the kind
// shown before. It does not show the box itself: a caller does that, and a box already open simply
// changes its contents in place.
void UIAskBox::apply(const Contents& c) {
    const auto [cx, cy, bottom] = centre();
    (void)bottom;
    // The button handlers switch on this value, so it has to change together with the words on the
    // buttons.
    PopupType = c.kind;
    Logo->setVisible(c.logo);
    // The logo's height differs by kind: 90 above the centre with a text below it, 40 for the
    // first review question, which has none.
    if (c.logo) Logo->setPosition(cx, cy + c.logoRise);
    ReviewStar->setVisible(c.star);
    MailIcon->setVisible(c.mail);
    MessageLabel->setVisible(c.message);
    // The casts give the list one element type, as buttons and labels are different classes.
    for (eng::Node* n : {static_cast<eng::Node*>(YesButton), static_cast<eng::Node*>(NoButton),
                         static_cast<eng::Node*>(YesLabel), static_cast<eng::Node*>(NoLabel)})
        n->setVisible(c.twoButtons);
    SingleButton->setVisible(c.single);
    SingleLabel->setVisible(c.single);
    NoteLabel->setVisible(c.single);

    TitleLabel->setString(gameText(c.title));
    // Text is looked up only for elements that show, so a row may hold kNone for the others. A
    // hidden label keeps its old words until a kind needs it again.
    if (c.message) MessageLabel->setString(gameText(c.body));
    if (c.single) {
        NoteLabel->setString(gameText(c.body));
        SingleLabel->setString(gameText(TextId::kOk));
    }
    if (c.twoButtons) {
        YesLabel->setString(gameText(c.yes));
        NoLabel->setString(gameText(c.no));
    }
}

// `message` is off and `single` is on, so the body goes to the note above the OK button; the Yes
// and No texts are never read.
void UIAskBox::setting_AskBox_Resume() {
    apply({kNotice, true, 90, false, false, false, false, true, TextId::kAllPackagesTitle,
           TextId::kAllPackagesMessage, TextId::kNone, TextId::kNone});
}
// The Yes button says "stay" and the No button says "quit" here, so the handlers for this kind
// close the box on Yes and end the game on No.
void UIAskBox::setting_AskBox_Game_End() {
    apply({kGameEnd, true, 90, false, false, true, true, false, TextId::kQuitTitle,
           TextId::kQuitMessage, TextId::kStay, TextId::kQuit});
}
// First step of the review dialogue, with a title only. Yes leads to the rating question and No to
// the mail question, both in the same open box.
void UIAskBox::setting_AskBox_Review_First() {
    apply({kReviewFirst, true, 40, false, false, false, true, false, TextId::kReviewQuestion,
           TextId::kNone, TextId::kYesGladly, TextId::kNotReally});
}
void UIAskBox::setting_AskBox_Review_Ok() {
    apply({kReviewOk, false, 0, true, false, true, true, false, TextId::kReviewGladTitle,
           TextId::kReviewRateMessage, TextId::kRate, TextId::kLater});
}
void UIAskBox::setting_AskBox_Review_No() {
    apply({kReviewNo, false, 0, false, true, true, true, false, TextId::kReviewMailTitle,
           TextId::kReviewMailMessage, TextId::kSend, TextId::kNoThanks});
}

// --- Touches and handlers --------------------------------------------------------------------

// While it shows, the box claims every touch, so nothing below reacts.
bool UIAskBox::UITouchBegan(eng::Touch*) {
    // Backdrop is null until initUI() has run, and then no touch is claimed.
    return Backdrop && Backdrop->isVisible();
}
void UIAskBox::UITouchEnded(eng::Touch*) {}

// What the button means depends on PopupType. The notice has no Yes button and falls to the
// default, which does nothing.
void UIAskBox::menuCloseCallback_Yes(eng::Node*) {
    if (!inputReady()) return;
    switch (PopupType) {
        case kGameEnd:
            setVisible(false);
            break;
        case kReviewFirst:
            // The box stays visible and only its contents change, so the next question replaces
            // this one at once.
            setting_AskBox_Review_Ok();
            break;
        case kReviewOk: {
            eng::log("menuCloseCallback_Rate Call");
            // Without the host's store page the player has not been sent anywhere yet.
            if (!host::GoReview()) return;
            // The flag is set twice: in the running game, if there is a manager, and in the
            // settings for later runs. Both happen only after GoReview() has reported success.
            if (GameManager::_sm_SharedGameManager)
                GameManager::_sm_SharedGameManager->setIsShowReview(true);
            eng::Settings& settings = eng::App::instance().settings();
            settings.setBool("IsShowReview", true);
            settings.flush();
            setVisible(false);
            break;
        }
        case kReviewNo:
            eng::log("menuCloseCallback_Email Call");
            // On failure the box stays open with its buttons, so the player can try again or
            // decline.
            if (!host::getAdId()) return;
            setVisible(false);
            break;
        default:
            break;
    }
}

// Counterpart of the Yes handler, with the same switch on PopupType; a change in a kind's captions
// in its setting function must be matched in both.
void UIAskBox::menuCloseCallback_No(eng::Node*) {
    if (!inputReady()) return;
    click();
    switch (PopupType) {
        case kGameEnd:
            eng::log("Wattsome Exit Game");
            host::KillApp();
            break;
        case kReviewFirst:
            setting_AskBox_Review_No();
            break;
        // Declining either request just closes the box. "IsShowReview" is not written here, unlike
        // after a successful visit to the store page.
        case kReviewOk:
        case kReviewNo:
            setVisible(false);
            break;
        default:
            break;
    }
}

// Answers the single OK button of the notice: it sends the player to stage 1 of package 7, the
// last one.
void UIAskBox::menuCloseCallback_Resume(eng::Node*) {
    if (!inputReady()) return;
    click();
    UserSaveData* save = UserSaveData::getInstance();
    // The save is changed before the list opens, so ShowSubSelectUI() already finds package 7
    // chosen.
    save->PackageIndex = 7;
    save->StageIndex = 1;
    if (UIManager* ui = UIManager::_sm_SharedUIManager) {
        if (UISelectMap* select = ui->getUISelectMapWnd()) {
            select->setVisible(true);
            select->ShowSubSelectUI();
        }
    }
    // Outside the checks above, so the notice closes even when there is no manager or no select
    // window.
    setVisible(false);
}
