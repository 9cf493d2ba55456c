// The package-cleared overlay: trophy and lightning drop in and pulse, the package's name and
// the Next button pop in; Next leads to the next package, or to the notice after the last.
#include "ui/UIEffect_PackClear.h"
#include "ui/UIShared.h"

#include <algorithm>
#include <string>

#include "board/CLightMap.h"
#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/TextId.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "platform/Analytics.h"
#include "platform/GameServices.h"
#include "ui/UIEffect_PopIn.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"

using namespace eng;

namespace {

using uikit::click;
using uikit::placed;

// The centre of the visible area and its height, for places that depend on the screen's shape.
struct Frame {
    float cx, cy, H;
};

Frame visibleFrame() {
    const App& app = App::instance();
    const Vec2 o = app.visibleOrigin();
    const Size v = app.visibleSize();
    return {o.x + v.width / 2, o.y + v.height / 2, v.height};
}

}  // namespace

// Lays everything out at its resting place and hides the overlay. UIShow() moves the trophy and
// lightning away and brings them back to these same points, so a changed place here has to be
// changed there too.
void UIEffect_PackClear::initUI() {
    const auto [cx, cy, H] = visibleFrame();
    addBackdrop(14);

    // The name is that of the package chosen while the window is built; UIShow() sets it again for
    // the package just cleared.
    auto name =
        Label::createWithTTF(gameText(packageName(UserSaveData::getInstance()->PackageIndex)),
                             "fonts/Poppins-Regular.ttf", 42, {}, HAlign::Center, VAlign::Center);
    name->setTextColor({130, 188, 52, 255});
    PackageNameLabel = placed(this, name, {cx, cy - 40}, level::overlay::kWords);
    auto second =
        Label::createWithTTF(gameText(TextId::kPackageCleared), "fonts/Poppins-Regular.ttf", 38, {},
                             HAlign::Center, VAlign::Center);
    second->setTextColor({255, 255, 255, 255});
    SecondLabel = placed(this, second, {cx, cy - 80}, level::overlay::kWords);

    auto next = MenuItemImage::create("ui/btn_nex0001.png", "ui/btn_nex0002.png",
                                      [this](Node* sender) { menuCloseCallback_Ok(sender); });
    // Lower on a taller screen; on a short one never over the words above it.
    const float underWords =
        cy - 80 - SecondLabel->getContentSize().height / 2 - 6 - next->getContentSize().height / 2;
    // y grows upwards, so min() takes the lower place. At a height of 800 the first value is 217
    // below the centre, at 1000 it is 271.25; on a short screen it could come too near the words,
    // and then the place 6 under them wins.
    next->setPosition(cx, std::min(cy - 217 * H / 800, underWords));
    NextButton = next.get();
    add(Menu::createWithItem(next), level::overlay::kButton);

    UpperLine =
        placed(this, Sprite::create("ui/guideline_b.png"), {cx, cy + 130}, level::overlay::kLines);
    LowerLine =
        placed(this, Sprite::create("ui/guideline.png"), {cx, cy - 130}, level::overlay::kLines);
    Trophy =
        placed(this, Sprite::create("ui/trophy_big.png"), {cx, cy + 160}, level::overlay::kBox);
    Lightning = placed(this, Sprite::create("ui/lightning_middle.png"), {cx, cy + 183},
                       level::overlay::kCoin);
    CongratsPicture = placed(this, Sprite::create("ui/text_congrats.png"), {cx, cy + 50},
                             level::overlay::kHeading);
    uikit::nameNodes({{PackageNameLabel, "package_name"},
                      {SecondLabel, "package_cleared"},
                      {NextButton, "next"},
                      {UpperLine, "upper_line"},
                      {LowerLine, "lower_line"},
                      {Trophy, "trophy"},
                      {Lightning, "lightning"},
                      {CongratsPicture, "congrats"}});
    setVisible(false);
}

void UIEffect_PackClear::UIShow() {
    using namespace act;
    const auto [cx, cy, H] = visibleFrame();
    (void)H;
    // A small nudge: 15 to the left and back to the centre, 0.4 s in all.
    Backdrop->runAction(seq(moveTo(0.25f, {cx - 15, cy}), moveTo(0.15f, {cx, cy})));
    setVisible(true);
    // Its button leads straight to the package list (but after the last package): the list's
    // pictures go up while the overlay shows.
    UIManager* ui = UIManager::_sm_SharedUIManager;
    GameManager* gm = GameManager::_sm_SharedGameManager;
    // The limit of 6 matches the test in menuCloseCallback_Ok(): after package 7 the button leads
    // to the notice, so the list's pictures are not asked for.
    if (gm && ui && ui->getUISelectMapWnd() && UserSaveData::getInstance()->PackageIndex <= 6)
        gm->askPicturesAhead(uikit::picturesOf(*ui->getUISelectMapWnd()));

    // A second showing starts again from the top, without the last pulse.
    for (Sprite* picture : {Trophy, Lightning}) {
        // The pulse from Tint_Action() never ends by itself, and stopping it can leave a picture
        // half darkened; hence the white colour. Opacity 0 is where the fade-in starts.
        picture->stopAllActions();
        picture->setColor(Color3B::white());
        picture->setOpacity(0);
    }
    // The trophy starts 40 above its resting place, the lightning 100 above and 100 to the right
    // of its own.
    Trophy->setPosition(cx, cy + 200);
    Lightning->setPosition(cx + 100, cy + 283);
    // The trophy lands at 0.8 s and the lightning at 1.3 s. The pulse is started by the lightning,
    // the later of the two, so both pictures are in place and pulse in step.
    Trophy->runAction(seq(delay(0.4f), spawn(fadeIn(0.3f), backOut(moveTo(0.4f, {cx, cy + 160})))));
    Lightning->runAction(seq(delay(0.9f),
                             spawn(fadeIn(0.3f), backOut(moveTo(0.4f, {cx, cy + 183}))),
                             call([this] { Tint_Action(); })));

    for (Sprite* line : {UpperLine, LowerLine}) {
        line->setScaleX(0.1f);
        line->runAction(scaleTo(0.3f, 1.0f));
    }
    CongratsPicture->runAction(overlay::popIn(CongratsPicture, 0.8f));
    PackageNameLabel->runAction(overlay::popIn(PackageNameLabel, 1.3f));
    SecondLabel->runAction(overlay::popIn(SecondLabel, 1.4f));
    NextButton->runAction(overlay::popIn(NextButton, 1.5f));

    // Read while the save still names the cleared package; the button moves it on later.
    const int package = UserSaveData::getInstance()->PackageIndex;
    const std::string name = gameText(packageName(package));
    PackageNameLabel->setString(name);
    // The event carries the name as the player sees it, so a change to that text also changes what
    // is reported.
    GameAnalytics::getInstance()->fnGameAnalyticsProgressionEventJNI(
        GAME_ANALYTICS_PROGRESSION_COMPLETE, name, "", "");
    if (GameServicesPlugin::isSignedIn()) {
        // Builds the achievement's name from the number: package 1 gives "Pack A", package 7 gives
        // "Pack G".
        const std::string achievement = std::string("Pack ") + static_cast<char>('A' + package - 1);
        GameServicesPlugin::unlockAchievement(achievement);
    }
}

// Darkens to 155 and returns to full colour, one second a round, without end. UIShow() has to stop
// it before a new showing, or two pulses would run on the same picture.
void UIEffect_PackClear::Tint_Action() {
    using namespace act;
    for (Sprite* picture : {Trophy, Lightning})
        picture->runAction(forever(seq(tintTo(0.5f, 155, 155, 155), tintTo(0.5f, 255, 255, 255))));
}

// After the last package the notice; otherwise the package list, with the next package chosen.
void UIEffect_PackClear::menuCloseCallback_Ok(Node* sender) {
    (void)sender;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    // Ignores the button while input is held, as the gift box overlay does during its sequence.
    if (!ui || !ui->getInputReady()) return;
    click();
    setVisible(false);
    UserSaveData* save = UserSaveData::getInstance();
    // Package 7 is the last. Returning here also skips the step below, so PackageIndex never goes
    // to 8 by this button.
    if (save->PackageIndex > 6) {
        ui->setShowAskBox_ResumeWnd(true);
        return;
    }
    GameManager* gm = GameManager::_sm_SharedGameManager;
    // The board is hidden so that it does not stay on screen with the package list.
    if (gm && gm->getLightMap()) gm->getLightMap()->setVisible(false);
    if (UISelectMap* select = ui->getUISelectMapWnd()) {
        select->setVisible(true);
        select->ShowSubSelectUI();
    }
    // Moves to the first stage of the next package, from package 3 to package 4, stage 1. This
    // comes after ShowSubSelectUI(), so during that call the save still names the cleared package.
    ++save->PackageIndex;
    save->StageIndex = 1;
}
