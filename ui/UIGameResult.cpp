// The result screen: praise, sparks and the package's progress counting up by one stage's worth;
// a tap goes on to the next stage, the package-cleared overlay, the package list or the notice.
// The stars are in UIGameResult_Stars.cpp, Replay in UIGameResult_Replay.cpp.
#include "ui/UIGameResult.h"
#include "ui/UIShared.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/GameNumbers.h"
#include "core/TextId.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "platform/Analytics.h"
#include "platform/GameServices.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"

using namespace eng;

namespace {

using uikit::placed;

constexpr Color4B kGold{255, 202, 38, 255};
// schedule and unschedule have to use the same key, or the counting would not stop.
const char* const kPercentSchedule = "percent";

std::string percentText(float percent) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%3.1f%%", percent);
    return buffer;
}

}  // namespace

void UIGameResult::initUI() {
    const App& app = App::instance();
    const Vec2 o = app.visibleOrigin();
    const Size v = app.visibleSize();
    const float cx = o.x + v.width / 2, cy = o.y + v.height / 2;

    std::vector<std::string> frames;
    for (int i = 1; i <= 73; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "resultani/result_elec00%02d.png", i);
        frames.push_back(name);
    }
    // 73 frames in 1.5 s; Start_Opening_Actions relies on that length to bring in the still
    // picture just as the last frame ends.
    SparkFrames = Animation::createFromFiles(frames, 1.5f / 73);
    SparkFrames->restoreOriginalFrame = true;

    auto guideline = Sprite::create("ui/guideline.png");
    guideline->setScaleX(0);
    Guideline = placed(this, guideline, {cx, cy - 140}, level::result::kGuideline);
    PraisePicture = placed(this, Sprite::create("ui/text_excellent.png"), {cx, o.y + v.height - 90},
                           level::result::kPraise);
    // The spark plays on an empty picture, so nothing is left of it when its frames are done.
    SparkAnimation = asEffect(placed(PraisePicture, std::make_shared<Sprite>(), Vec2{242, 31},
                                     level::result::kPraiseSpark));
    SparkAnimation->setVisible(false);
    // The animation's last frame as a picture of its own, at the same spot, so the spark seems to
    // stay when the frames are done.
    SparkStill = asEffect(placed(PraisePicture, Sprite::create("resultani/result_elec0073.png"),
                                 Vec2{242, 31}, level::result::kPraiseSpark));
    SparkStill->setVisible(false);
    Trophy =
        placed(this, Sprite::create("ui/text_trophy.png"), {cx, cy - 190}, level::result::kTrophy);

    // The text is a placeholder that Show_Percent replaces before the page is shown.
    auto percent = Label::createWithTTF("90%", "fonts/Poppins-Regular.ttf", 28, {150, 40},
                                        HAlign::Right, VAlign::Center);
    percent->setTextColor(kGold);
    PercentLabel = placed(this, percent, {cx - 170, cy - 190}, level::result::kTexts);
    auto cleared =
        Label::createWithTTF(gameText(TextId::kClearedAgain), "fonts/Poppins-Regular.ttf", 28, {},
                             HAlign::Center, VAlign::Center);
    cleared->setTextColor(kGold);
    // Shares the row with the trophy and the percentage; UIShow makes either this text or those
    // two visible.
    ClearedText = placed(this, cleared, {cx, cy - 190}, level::result::kTexts);
    ClearedText->setVisible(false);
    ContinueGlow =
        placed(this, Sprite::create("ui/btn_next_glow.png"), {cx, cy - 260}, level::result::kTexts);
    // The stars sit on the guideline, above the trophy row.
    initStars({cx, Guideline->getPosition().y + 4});
    initReplay();
    uikit::nameNodes({{Guideline, "guideline"},
                      {PraisePicture, "praise"},
                      {SparkAnimation, "praise_spark"},
                      {SparkStill, "praise_spark"},
                      {Trophy, "trophy"},
                      {PercentLabel, "percent"},
                      {ClearedText, "cleared_again"},
                      {ContinueGlow, "continue_glow"}});
    setVisible(false);
}

// The board never gets a touch while the result is up.
bool UIGameResult::UITouchBegan(Touch* touch) {
    (void)touch;
    return true;
}

// Resets what an earlier showing left, works out the two percentages, reports the stage and sets
// the actions going before it makes the page visible. The cleared count must already include the
// stage just won, since the count-up starts one below it.
void UIGameResult::UIShow() {
    const UserSaveData* save = UserSaveData::getInstance();
    GameManager* gm = GameManager::_sm_SharedGameManager;

    for (Node* node :
         std::initializer_list<Node*>{Trophy, PercentLabel, ClearedText, Guideline, PraisePicture})
        node->setOpacity(0);
    // The glow's endless loop is still there from an earlier showing; without this stop,
    // Play_Percent_Action would lay a second loop over it.
    ContinueGlow->stopAllActions();
    ContinueGlow->setOpacity(0);
    SparkStill->setVisible(false);

    // A stage below the package's cleared count was played again: nothing to count up.
    const int cleared = gm ? gm->getClearMapCount_MapSubIndex(save->PackageIndex) : 0;
    TargetPercent = cleared / 60.0f * 100;
    // With 20 cleared, winning stage 20 counts from 19 / 60 = 31.7 up to 33.3, while stage 12 is a
    // replay and starts on its target, so the number does not move.
    const bool replay = save->StageIndex < cleared;
    ShownPercent = replay ? TargetPercent : (cleared - 1) / 60.0f * 100;
    ClearedText->setVisible(replay);
    PercentLabel->setVisible(!replay);
    Trophy->setVisible(!replay);

    char stage[16];
    std::snprintf(stage, sizeof stage, "stage_%02d", cleared);
    // Both times are cut to whole numbers before the subtraction; without a game manager the time
    // reported is 0.
    const long seconds = gm ? static_cast<long>(App::instance().clock().now()) -
                                  static_cast<long>(gm->getStartTime())
                            : 0;
    GameAnalytics::getInstance()->fnGameAnalyticsProgressionEventJNI(
        GAME_ANALYTICS_PROGRESSION_COMPLETE, gameText(packageName(save->PackageIndex)), stage,
        std::to_string(seconds));

    Show_Percent();
    Start_Opening_Actions();
    Place_Replay();
    setVisible(true);

    // Asked only on kReviewStage, and not when the package has just been cleared, where a tap
    // leads to the overlay instead.
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (ui && gm && !gm->getIsShowReview() && !gm->getbIsNowPackageClear() &&
        rules::StageId{save->PackageIndex, save->StageIndex} == kReviewStage)
        ui->setShowAskBox_ReviewFirst(true);
}

void UIGameResult::Start_Opening_Actions() {
    using namespace act;
    Guideline->setScaleX(0);
    Guideline->runAction(spawn(fadeIn(0.2f), scaleTo(0.3f, 1.0f)));
    PraisePicture->setScale(0.8f);
    // Held back for 0.2 s, set to 0.7, then up to 1.2, down to 0.9 and to rest at 1.0, all over by
    // 0.6 s.
    PraisePicture->runAction(seq(delay(0.2f), call([p = PraisePicture] { p->setScale(0.7f); }),
                                 spawn(fadeIn(0.2f), scaleTo(0.2f, 1.2f)), scaleTo(0.1f, 0.9f),
                                 scaleTo(0.1f, 1.0f)));
    // All three fade in, but UIShow has already hidden the ones that do not apply.
    for (Node* node : std::initializer_list<Node*>{Trophy, PercentLabel, ClearedText})
        node->runAction(seq(delay(0.3f), fadeIn(0.5f)));
    // Begins at 0.5 s and runs for 1.5 s, so the still picture takes over at 2.0 s.
    SparkAnimation->runAction(seq(delay(0.5f), show(), animate(SparkFrames)));
    SparkStill->runAction(seq(delay(2.0f), show()));
    Start_Star_Actions();
    runAction(seq(delay(0.5f), call([this] { Play_Percent_Action(); })));
}

void UIGameResult::Show_Percent() {
    PercentLabel->setString(percentText(ShownPercent));
}

// Runs 0.5 s into the showing. UITouchEnded ignores taps while input is not ready, so from here on
// the player can move on, even with the number still counting.
void UIGameResult::Play_Percent_Action() {
    using namespace act;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (ui) ui->setInputReady(true);
    schedule([this](float dt) { tick_for_percent_action(dt); }, kPercentSchedule);
    ContinueGlow->runAction(forever(seq(fadeIn(1.5f), fadeOut(1.5f))));

    const UserSaveData* save = UserSaveData::getInstance();
    // Sign-in is offered at a single point, stage 21 of package 1, and only while
    // IsGoogleLoginGetCoin is unset and nobody is signed in.
    if (ui && save->StageIndex == 21 && save->PackageIndex == 1 &&
        !App::instance().settings().getBool("IsGoogleLoginGetCoin") &&
        !GameServicesPlugin::isSignedIn())
        ui->setShow_Popup_GoogleSignIn(true);
}

// One tenth of a point a frame: one stage's worth (1.67 points) takes 17 frames. The last step
// lands on the target itself, so 20 stages of 60 end on "33.3%", not on a tenth past it.
void UIGameResult::tick_for_percent_action(float dt) {
    (void)dt;
    // A replay begins on its target and stops at the first tick. The visibility test ends the
    // count when a tap has hidden the page midway.
    if (!isVisible() || ShownPercent >= TargetPercent) {
        unschedule(kPercentSchedule);
        return;
    }
    ShownPercent = std::min(ShownPercent + 0.1f, TargetPercent);
    Show_Percent();
}

void UIGameResult::UITouchEnded(Touch* touch) {
    (void)touch;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    GameManager* gm = GameManager::_sm_SharedGameManager;
    if (!ui || !gm || !ui->getInputReady() || ui->IsPopupTouched()) return;
    gm->playEffect("Sound/Button.wav");

    const UserSaveData* save = UserSaveData::getInstance();
    // Tested first, because a cleared package goes to its overlay whatever stage was played last.
    if (gm->getbIsNowPackageClear()) {
        ui->setShow_Effect_PackClear(true);
    } else if (save->StageIndex != 60) {
        gm->ResetGame_NextStage();
    } else if (save->PackageIndex < 7) {
        // The HUD and the board stay as they are, under the package list.
        if (UISelectMap* select = ui->getUISelectMapWnd()) {
            select->setVisible(true);
            select->ShowSubSelectUI();
        }
    } else {
        // Stage 60 of package 7 ends up here, with the notice in place of the list.
        ui->setShowAskBox_ResumeWnd(true);
    }
    // Shared by all the branches: the page stays up for half a second more and then hides, which
    // also stops a count still running.
    runAction(act::seq(act::delay(0.5f), act::hide()));
}
