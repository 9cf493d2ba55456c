// The title screen. Sections: layout, the spark cycle, the opening and its end, the buttons.
#include "ui/UIFirstPage.h"

#include <algorithm>
#include <cstdio>

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/StageRecords.h"
#include "core/TextId.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "platform/HostBridge.h"
#include "ui/UIManager.h"

using namespace eng::act;

namespace {
constexpr float kLogoRise = 250;
constexpr float kSparkRise = 164;
constexpr float kSmallButtonsY = 111;
constexpr int kSparkFrames = 48;
constexpr float kSparkFrameTime = 1.0f / 30;
// The opening's own actions, so a tap can end them without touching the endless loops.
constexpr int kOpeningTag = 4100;
constexpr const char* kBackgroundPicture = "ui/bg_title_a0001.png";

std::string sparkFrame(int n) {
    char name[64];
    std::snprintf(name, sizeof name, "titleani/title_elec00%02d.png", n);
    return name;
}

// The tag goes on before the action is handed over, because the pointer is moved away in the next
// call. finishOpening finds the opening's actions by this tag; one started without it would run on
// after a tap.
eng::Action* tagged(eng::Node* node, eng::ActionPtr action) {
    action->setTag(kOpeningTag);
    return node->runAction(std::move(action));
}

struct Area {
    float ox, oy, w, h, cx, cy;
};
Area visibleArea() {
    eng::App& app = eng::App::instance();
    eng::Vec2 o = app.visibleOrigin();
    eng::Size s = app.visibleSize();
    return {o.x, o.y, s.width, s.height, o.x + s.width / 2, o.y + s.height / 2};
}

eng::Sprite* addSprite(eng::Node* parent, const char* file, eng::Vec2 at, int z) {
    auto sprite = eng::Sprite::create(file);
    sprite->setPosition(at);
    return parent->add(std::move(sprite), z);
}
}  // namespace

// --- Layout ----------------------------------------------------------------------------------

eng::MenuItemImage* UIFirstPage::addButton(const char* normal, const char* pressed, eng::Vec2 at,
                                           int z, void (UIFirstPage::*handler)(eng::Node*)) {
    // The callback keeps a raw pointer to the page, so the button must not outlive it; the menu
    // that holds the button is a child of the page.
    auto item = eng::MenuItemImage::create(normal, pressed,
                                           [this, handler](eng::Node* s) { (this->*handler)(s); });
    item->setPosition(at);
    item->setOpacity(0);
    eng::MenuItemImage* raw = item.get();
    auto menu = eng::Menu::createWithItem(std::move(item));
    // With the menu at the origin, the button's position counts directly in the page's
    // coordinates.
    menu->setPosition(0, 0);
    add(std::move(menu), z);
    return raw;
}

void UIFirstPage::decorateSmallButton(eng::MenuItemImage* button, const std::string& name,
                                      const char* icon, TextId text) {
    button->setName(name);
    eng::Size size = button->getContentSize();
    auto picture = eng::Sprite::create(icon);
    picture->setName(name + "_icon");
    picture->setPosition(size.width / 2, size.height / 2);
    picture->setScale(0.8f);
    button->add(std::move(picture));
    auto label = eng::Label::createWithTTF(gameText(text), "fonts/Poppins-Regular.ttf", 16);
    label->setName(name + "_caption");
    label->setTextColor({140, 140, 140, 255});
    label->setPosition(size.width / 2, size.height);
    button->add(std::move(label));
}

std::vector<std::string> UIFirstPage::firstFramePictures() {
    return {kBackgroundPicture, sparkFrame(1)};
}

// Builds the page's nodes and leaves the logo, the buttons and the glow unseen. It has to run
// before Start_AppStartAction, which uses these pointers without checking them.
void UIFirstPage::initUI() {
    Area a = visibleArea();
    Background = addSprite(this, kBackgroundPicture, {a.cx, a.cy}, level::title::kBackground);
    Logo = addSprite(this, "ui/title_logo0001.png", {a.cx, a.cy + kLogoRise}, level::title::kLogo);
    Background->setName("background");
    Logo->setName("logo");
    Logo->setOpacity(0);
    buildSpark();

    eng::Vec2 playAt{a.cx, a.oy + a.h / 2.2f};
    PlayButton = addButton("ui/btn_title_play0001.png", "ui/btn_title_play0002.png", playAt,
                           level::title::kPlayButton, &UIFirstPage::menuCloseCallback_Play);
    PlayButton->setName("play");
    PlayGlow = addSprite(this, "ui/btn_title_play_glow0001.png", playAt, level::title::kPlayGlow);
    PlayGlow->setName("play_glow");
    PlayGlow->setOpacity(0);
    PlayGlow->setVisible(false);

    // Steps of 107, with the place at +53 left empty: a centre of 240 gives 80, 187 and 400. The
    // values are kept because the opening and its end both place the buttons by them.
    smallButtonX_ = {a.cx - 160, a.cx - 53, a.cx + 160};
    const char* icons[3] = {"ui/icon_title_google0001.png", "ui/icon_option_support.png",
                            "ui/icon_title_option0001.png"};
    const char* names[3] = {"games", "support", "options"};
    const TextId texts[3] = {TextId::kGames, TextId::kSupport, TextId::kOptions};
    const int zs[3] = {level::title::kGamesButton, level::title::kSmallButtons,
                       level::title::kSmallButtons};
    void (UIFirstPage::*handlers[3])(eng::Node*) = {&UIFirstPage::menuCloseCallback_GooglePlay,
                                                    &UIFirstPage::menuCloseCallback_Email,
                                                    &UIFirstPage::menuCloseCallback_Option};
    for (size_t i = 0; i < 3; ++i) {
        SmallButtons[i] = addButton("ui/btn_title_b0001.png", "ui/btn_title_b0002.png",
                                    {smallButtonX_[i], a.oy + kSmallButtonsY}, zs[i], handlers[i]);
        decorateSmallButton(SmallButtons[i], names[i], icons[i], texts[i]);
    }

    // The glow pulses for ever; it stays unseen until the opening shows it.
    PlayGlow->runAction(forever(seq(fadeIn(0.5f), delay(0.5f), fadeOut(0.5f))));
    watchPresses();
}

// --- The spark cycle: three loops of 13.9 s that stay in step --------------------------------

void UIFirstPage::buildSpark() {
    Area a = visibleArea();
    eng::Vec2 at{a.cx, a.cy + kSparkRise};
    std::vector<std::string> files;
    for (int i = 1; i <= kSparkFrames; ++i) files.push_back(sparkFrame(i));
    auto frames = eng::Animation::createFromFiles(files, kSparkFrameTime);
    // 48 frames at 1/30 s give 1.6 s. Each of the three loops adds 12.3 s to this length, so they
    // stay in step even if the frame count or the rate changes.
    const float length = frames->duration();

    SparkAnimation = asEffect(addSprite(this, files.front().c_str(), at, level::title::kSpark));
    SparkAnimation->setName("spark");
    SparkAnimation->setVisible(false);
    // The last frame's picture, with its number written out, so it has to follow kSparkFrames if
    // that changes.
    SparkStill = asEffect(addSprite(this, "titleani/title_elec0048.png", at, level::title::kSpark));
    SparkStill->setName("spark");
    SparkStill->setVisible(false);
    SparkGlow = asEffect(addSprite(this, "ui/title_elec.png", at, level::title::kSparkGlow));
    SparkGlow->setName("spark_glow");
    SparkGlow->setOpacity(0);

    SparkAnimation->runAction(forever(seq(show(), animate(frames), hide(), delay(12.3f))));
    // Hidden for the 1.6 s of animation, shown until 11.6, then three flickers of 0.2 s off and
    // 0.4 s on up to 13.4, and dark for the last 0.5 s: 13.9 s in all.
    SparkStill->runAction(
        forever(seq(hide(), delay(length), show(), delay(10.0f), hide(), delay(0.2f), show(),
                    delay(0.4f), hide(), delay(0.2f), show(), delay(0.4f), hide(), delay(0.2f),
                    show(), delay(0.4f), hide(), delay(0.5f))));
    // Glows once a cycle, from 1.7 s to 2.7 s, just after the still picture has appeared; 1.7 +
    // 1.0 + 11.2 = 13.9 s.
    SparkGlow->runAction(
        forever(seq(delay(length + 0.1f), fadeIn(0.5f), fadeOut(0.5f), delay(11.2f))));
}

// --- The opening -----------------------------------------------------------------------------

void UIFirstPage::Start_AppStartAction() {
    eng::Settings& settings = eng::App::instance().settings();
    const int storedStage = settings.getInt("PlayMapIndex");
    (void)settings.getInt("PlayPackageIndex");
    if (storedStage == 0) {
        // First launch: nothing flies in, the first stage starts by itself.
        tagged(this, seq(delay(2.3f), call([this] { End_AppStartAction(); })));
        return;
    }
    Area a = visibleArea();
    // The logo starts at the top edge and drops into place from 2.5 to 3.0 s.
    Logo->setPosition(a.cx, a.oy + a.h);
    tagged(Logo,
           seq(delay(2.5f), show(), spawn(fadeIn(0.5f), moveTo(0.5f, {a.cx, a.cy + kLogoRise}))));
    // Play grows from half size between 2.6 and 3.1 s; backOut carries it briefly past full size
    // before it settles.
    PlayButton->setScale(0.5f);
    tagged(PlayButton, seq(delay(2.6f), spawn(fadeIn(0.5f), backOut(scaleTo(0.5f, 1)))));
    // The small buttons rise from the lower edge between 2.7 and 3.2 s.
    for (size_t i = 0; i < SmallButtons.size(); ++i) {
        SmallButtons[i]->setPosition(smallButtonX_[i], a.oy);
        tagged(SmallButtons[i],
               seq(delay(2.7f), show(),
                   spawn(fadeIn(0.5f), moveTo(0.5f, {smallButtonX_[i], a.oy + kSmallButtonsY}))));
    }
    tagged(PlayGlow, seq(delay(3.0f), show()));
    // The last move ends at 3.2 s, so everything is at rest before this call at 4.0 s; until then
    // starting_ keeps the buttons from acting.
    tagged(this, seq(delay(4.0f), call([this] { End_AppStartAction(); })));
}

// A tap during the opening ends it at once: everything stands where the opening would have
// put it, and the buttons answer from then on. The press itself counts for a button only if
// that button was already drawn when the finger came down. The watcher lies above the buttons'
// menus, which keep a touch on a button from everything below them, and takes no touch itself.
void UIFirstPage::watchPresses() {
    auto watcher = eng::Node::create();
    auto listener = std::make_shared<eng::TouchListener>();
    listener->onBegan = [this](eng::Touch*) {
        // Set anew by each press, so a tap after the opening clears what an earlier one left
        // behind, and passesButtonGate no longer asks which buttons were drawn.
        pressDuringOpening_ = starting_;
        drawnAtPress_.clear();
        if (!starting_) return false;
        // The list has to be made before finishOpening, which can turn all the buttons opaque. A
        // tap at 2.65 s finds Play already fading in and the small buttons still at opacity 0, so
        // only Play can count.
        for (eng::MenuItemImage* button : allButtons())
            if (button->isVisible() && button->getDisplayedOpacity() > 0)
                drawnAtPress_.push_back(button);
        finishOpening();
        return false;
    };
    watcher->addTouchListener(std::move(listener));
    add(std::move(watcher), level::title::kPressWatcher);
}

std::array<eng::MenuItemImage*, 4> UIFirstPage::allButtons() const {
    return {PlayButton, SmallButtons[0], SmallButtons[1], SmallButtons[2]};
}

void UIFirstPage::finishOpening() {
    if (!starting_) return;
    // Cancels the End_AppStartAction call still waiting on the page; left in place, it would run a
    // second time after the direct call below.
    stopActionByTag(kOpeningTag);
    for (eng::Node* node :
         {static_cast<eng::Node*>(Logo), static_cast<eng::Node*>(PlayGlow),
          static_cast<eng::Node*>(PlayButton), static_cast<eng::Node*>(SmallButtons[0]),
          static_cast<eng::Node*>(SmallButtons[1]), static_cast<eng::Node*>(SmallButtons[2])})
        node->stopActionByTag(kOpeningTag);
    // On a first launch the page goes straight to the stage, so the logo and the buttons stay
    // unseen until showComplete runs on the hidden page.
    if (eng::App::instance().settings().getInt("PlayMapIndex") != 0) {
        Logo->setVisible(true);
        // Stopping the growth midway can leave Play at half size or a little over full size, so
        // the final scale is set by hand. Positions are left to End_AppStartAction.
        PlayButton->setScale(1);
        for (auto* b : SmallButtons) b->setVisible(true);
        showComplete();
    }
    End_AppStartAction();
}

void UIFirstPage::showComplete() {
    Logo->setOpacity(255);
    PlayButton->setOpacity(255);
    for (auto* b : SmallButtons) b->setOpacity(255);
    PlayGlow->setVisible(true);
}

void UIFirstPage::End_AppStartAction() {
    Area a = visibleArea();
    Logo->setPosition(a.cx, a.cy + kLogoRise);
    for (size_t i = 0; i < SmallButtons.size(); ++i)
        SmallButtons[i]->setPosition(smallButtonX_[i], a.oy + kSmallButtonsY);

    eng::Settings& settings = eng::App::instance().settings();
    // Zero starts stage 1-1 at once, two positive values restore the resume point, and anything
    // else, such as stage 5 with package 0, leaves the save data as it was.
    const int storedStage = settings.getInt("PlayMapIndex");
    const int storedPackage = settings.getInt("PlayPackageIndex");
    UserSaveData* save = UserSaveData::getInstance();
    GameManager* gm = GameManager::_sm_SharedGameManager;
    if (storedStage == 0) {
        save->StageIndex = 1;
        save->PackageIndex = 1;
        if (gm) {
            gm->setNowLevel(1);
            gm->ResetGame_SelectStage(gm->getNowLevel());
        }
        runAction(seq(delay(0.5f), hide()));
        // Complete when it is shown again later.
        runAction(seq(delay(0.6f), call([this] { showComplete(); })));
    } else if (storedStage > 0 && storedPackage > 0) {
        // A resume point no stage answers to (a damaged or edited file) starts at the first one.
        const bool exists = storedStage <= kStagesPerPackage && storedPackage <= kPackageCount;
        if (!exists)
            eng::log("title: the stored resume point " + std::to_string(storedPackage) + "-" +
                     std::to_string(storedStage) + " names no stage; starting at 1-1");
        // Both values fall back together, so a valid package with a stage past kStagesPerPackage
        // becomes 1-1 and not stage 1 of that package.
        save->StageIndex = exists ? storedStage : 1;
        save->PackageIndex = exists ? storedPackage : 1;
    }
    // Cleared last: it opens the button gate and turns finishOpening into a no-op.
    starting_ = false;
}

// --- The buttons -----------------------------------------------------------------------------

bool UIFirstPage::passesButtonGate(const eng::Node* button) const {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui || !ui->getInputReady() || ui->IsPopupTouched() || starting_) return false;
    const bool drawn =
        std::find(drawnAtPress_.begin(), drawnAtPress_.end(), button) != drawnAtPress_.end();
    // The press that cut the opening short reaches its handler when starting_ is already false, so
    // this test is what keeps a tap meant to skip the opening from setting off a button not yet
    // drawn.
    if (pressDuringOpening_ && !drawn) return false;
    if (GameManager::_sm_SharedGameManager)
        GameManager::_sm_SharedGameManager->playEffect("Sound/Button.wav");
    return true;
}

void UIFirstPage::menuCloseCallback_Play(eng::Node* sender) {
    if (!passesButtonGate(sender)) return;
    // The gate opens only after End_AppStartAction has dealt with the save data, so a valid stored
    // stage is already in StageIndex here.
    if (GameManager* gm = GameManager::_sm_SharedGameManager)
        gm->ResetGame_SelectStage(UserSaveData::getInstance()->StageIndex);
    runAction(seq(delay(0.5f), hide()));
}

void UIFirstPage::menuCloseCallback_GooglePlay(eng::Node* sender) {
    if (!passesButtonGate(sender)) return;
    UIManager::_sm_SharedUIManager->setShow_Popup_Google(true);
}

void UIFirstPage::menuCloseCallback_Email(eng::Node* sender) {
    if (!passesButtonGate(sender)) return;
    // The host answers later through ReciveAdId, which opens the support mail.
    host::getAdId();
}

void UIFirstPage::menuCloseCallback_Option(eng::Node* sender) {
    if (!passesButtonGate(sender)) return;
    UIManager::_sm_SharedUIManager->setShow_Popup_Option(true);
}
