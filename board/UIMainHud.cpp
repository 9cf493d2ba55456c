// The play screen's HUD: layout, the numbers it shows, its five buttons and their gates, the
// tutorial caption and arrow, and its part of the clear animation.
#include "board/UIMainHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/rules/Tutorial.h"
#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/GameNumbers.h"
#include "core/TextId.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "platform/Analytics.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"
#include "ui/UIShared.h"

using namespace eng;

namespace {

// Tints the captions under and over the buttons; the changing figures use kWhite, so they stand
// out from the fixed words.
constexpr Color4B kCaptionGrey{140, 140, 140, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
// Marks the shake of a refused hint, so that Refuse_Hint can stop an earlier shake without
// stopping the hop that StartAction_HintBtn keeps running on the same button.
constexpr int kShakeTag = 7301;

Ptr<Label> whiteLabel(const char* content, const char* font, float size, Size box, HAlign h) {
    auto label = Label::createWithTTF(content, font, size, box, h, VAlign::Center);
    label->setTextColor(kWhite);
    return label;
}

}  // namespace

// --- Layout ----------------------------------------------------------------------------------

void UIMainHud::initUI() {
    // Positions are built from the middle of the visible area sideways and from its lower or upper
    // edge in height. With an origin of 0 and a height of 800, the lower buttons sit at 111 and
    // the top row near 763, so each row keeps its distance to its own edge on a taller screen.
    const App& app = App::instance();
    const Vec2 o = app.visibleOrigin();
    const float W = app.visibleSize().width, H = app.visibleSize().height;
    const float cx = o.x + W / 2;

    auto background = Sprite::create("ui/bg_main_a0001.png");
    background->setPosition(cx, o.y + H / 2);
    background->setName("background");
    HudBackground = add(background, level::hud::kBackground);

    MenuItemImage* back =
        addButton("back", "ui/btn_back_b0001.png", "ui/btn_back_b0002.png", {cx - 160, o.y + 111},
                  level::hud::kBackButton, &UIMainHud::menuCloseCallback_Back);
    Label* backCaption = addCaption("back_caption", TextId::kBack, {cx - 160, o.y + 156});
    MenuItemImage* reset =
        addButton("retry", "ui/btn_reset0001.png", "ui/btn_reset0002.png", {cx - 53, o.y + 111},
                  level::hud::kRetryButton, &UIMainHud::menuCloseCallback_Reset);
    Label* resetCaption = addCaption("retry_caption", TextId::kRetry, {cx - 53, o.y + 156});
    MenuItemImage* options =
        addButton("options", "ui/btn_menu0001.png", "ui/btn_menu0002.png", {cx - 180, o.y + H - 37},
                  level::hud::kButtons, &UIMainHud::menuCloseCallback_Pause);
    UndoButton =
        addButton("undo", "ui/btn_cancel0001.png", "ui/btn_cancel0002.png", {cx + 54, o.y + 111},
                  level::hud::kButtons, &UIMainHud::menuCloseCallback_Undo);
    UndoCaption = addCaption("undo_caption", TextId::kUndo, {cx + 54, o.y + 156});
    // Redo is a small face between undo and hint, at the captions' height: clear of both faces.
    RedoButton =
        addButton("redo", "ui/btn_redo0001.png", "ui/btn_redo0002.png", {cx + 107, o.y + 150},
                  level::hud::kButtons, &UIMainHud::menuCloseCallback_Redo);
    // The places of the button, its coin and its price are kept in fields because
    // StartAction_HintBtn puts the three back there before it starts their hop again.
    HintButtonAt = {cx + 160, o.y + 111};
    HintButton = addButton("hint", "ui/btn_hint0001.png", "ui/btn_hint0002.png", HintButtonAt,
                           level::hud::kHintButton, &UIMainHud::menuCloseCallback_Hint);
    auto hintCaption =
        Label::createWithTTF(gameText(TextId::kHint), "fonts/Poppins-Regular.ttf", 16);
    hintCaption->setTextColor(kCaptionGrey);
    hintCaption->setName("hint_caption");
    const Size button = HintButton->getContentSize();
    // This caption is a child of the button, so its place is in the button's own coordinates: a
    // face 60 wide and 70 high puts it at (30, 75). It hops, shakes and leaves the screen with the
    // button and needs no entry in BottomItems.
    hintCaption->setPosition(button.width / 2, button.height + 5);
    HintButton->add(hintCaption, level::hud::kHintCaption);

    auto hintCoin = Sprite::create("ui/icon_coin_a0001.png");
    hintCoin->setScale(0.5f);
    hintCoin->setName("hint_coin");
    HintCoinAt = {cx + 154, o.y + 91};
    hintCoin->setPosition(HintCoinAt);
    HintCoinIcon = add(hintCoin, level::hud::kCaptions);
    auto price = whiteLabel(std::to_string(kHintPrice).c_str(), "fonts/Poppins-Regular.ttf", 14,
                            {60, 20}, HAlign::Left);
    price->setName("hint_price");
    HintPriceAt = {cx + 195, o.y + 91};
    price->setPosition(HintPriceAt);
    HintPriceLabel = add(price, level::hud::kCaptions);

    // The dash stands until setting_MainHud_Count or setting_ReFlash_Hint_Count writes the real
    // count.
    auto coins = whiteLabel("-", "fonts/Poppins-Medium.ttf", 20, {}, HAlign::Right);
    coins->setName("coin_count");
    coins->setPosition(cx + 180, o.y + H - 39);
    CoinLabel = add(coins, level::hud::kCaptions);
    auto coinIcon = Sprite::create("ui/icon_coin_a0001.png");
    coinIcon->setName("coin_icon");
    // The x of 0 is provisional. placeCoinIcon works it out from the label's width and returns
    // early unless both fields are set, so it is called only after both have been added.
    coinIcon->setPosition(0, o.y + H - 37);
    CoinIcon = add(coinIcon, level::hud::kCaptions);
    placeCoinIcon();

    Label* stageCaption = addCaption("stage_caption", TextId::kStage, {cx, o.y + H - 37}, 22);
    auto stage = whiteLabel("-", "fonts/Poppins-Medium.ttf", 30, {80, 40}, HAlign::Left);
    stage->setName("stage_number");
    stage->setPosition(cx + 80, o.y + H - 39);
    StageLabel = add(stage, level::hud::kCaptions);
    auto starBack = Sprite::create("ui/icon_star_mainback0001.png");
    starBack->setName("star_slot");
    starBack->setPosition(cx - 68, o.y + H - 37);
    StarBackImage = add(starBack, level::hud::kCaptions);
    auto star = Sprite::create("ui/icon_star_main0001.png");
    star->setName("star");
    star->setPosition(cx - 67, o.y + H - 38);
    StarImage = add(star, level::hud::kStar);

    // The picture is a strip of captions, each 480 by 100. This first cut is only a start;
    // Tutorial_LB_setting picks the row for the stage and shows it.
    auto caption = Sprite::create("ui/text_tuto.png", Rect(0, 0, 480, 100));
    caption->setName("tutorial_caption");
    caption->setVisible(false);
    TutoTextImage = add(caption, level::hud::kTutorialCaption);
    auto arrow = Sprite::create("ui/arrow.png");
    arrow->setName("tutorial_arrow");
    arrow->setVisible(false);
    ArrowImage = add(arrow, level::hud::kTutorialArrow);

    // These two lists decide what playArea treats as the edges of the free space and what
    // Clear_Action moves off the screen. Both go through them without a null check, so they are
    // filled last, when every item exists. A new item in either row belongs here too, or the
    // caption may be laid over it.
    TopItems = {options, CoinIcon, CoinLabel, stageCaption, StageLabel, StarBackImage, StarImage};
    BottomItems = {back,        backCaption, reset,      resetCaption, UndoButton,
                   UndoCaption, RedoButton,  HintButton, HintCoinIcon, HintPriceLabel};
    setVisible(false);
}

// Each button gets a menu of its own, which lets it have its own draw level. The menu, added to
// the HUD, holds the item; the returned pointer is a plain reference for later tinting and moving.
// The callback captures this, so the button must not outlive the HUD.
MenuItemImage* UIMainHud::addButton(const char* name, const char* normal, const char* pressed,
                                    Vec2 at, int z, void (UIMainHud::*handler)(Node*)) {
    auto item = MenuItemImage::create(normal, pressed,
                                      [this, handler](Node* sender) { (this->*handler)(sender); });
    item->setName(name);
    item->setPosition(at);
    MenuItemImage* raw = item.get();
    add(Menu::createWithItem(item), z);
    return raw;
}

Label* UIMainHud::addCaption(const char* name, TextId row, Vec2 at, float size) {
    auto caption = Label::createWithTTF(gameText(row), "fonts/Poppins-Regular.ttf", size);
    caption->setName(name);
    caption->setTextColor(kCaptionGrey);
    caption->setPosition(at);
    return add(caption, level::hud::kCaptions);
}

// The HUD claims a touch inside its background; the screen manager passes the HUD over anyway,
// so the board still gets the touches on it.
bool UIMainHud::UITouchBegan(Touch* touch) {
    // Until initUI has run there is no background to measure, and no touch is claimed.
    if (!HudBackground) return false;
    const Size size = HudBackground->getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(touch->getLocation());
}

void UIMainHud::UITouchEnded(Touch* touch) {
    (void)touch;
}

// --- What the HUD shows ----------------------------------------------------------------------

void UIMainHud::setting_MainHud_Count(int bulbCount) {
    (void)bulbCount;
    // The figures are read from the save at the moment of the call, so whoever changes the coins
    // or the stage must do so before calling. Hand_On_Clear, for one, adds the gift coins before
    // the board asks for this refresh.
    const UserSaveData* save = UserSaveData::getInstance();
    if (StageLabel) StageLabel->setString(std::to_string(save->StageIndex));
    if (CoinLabel) CoinLabel->setString(std::to_string(save->Coins));
    // A new string can change the label's width, so the icon is placed after the text is set.
    placeCoinIcon();
    GameManager* gm = GameManager::_sm_SharedGameManager;
    if (StarImage && gm) {
        // No stars hides the star and one to three show it; any other number leaves it as it was.
        const int stars = gm->getStarCount_MapIndex(save->PackageIndex, save->StageIndex);
        if (stars == 0) StarImage->setVisible(false);
        if (stars >= 1 && stars <= 3) StarImage->setVisible(true);
    }
}

// The short refresh for when only the coins have changed: the stage number and the star are left
// alone.
void UIMainHud::setting_ReFlash_Hint_Count() {
    if (!CoinLabel) return;
    CoinLabel->setString(std::to_string(UserSaveData::getInstance()->Coins));
    placeCoinIcon();
}

// The coin sits left of its count, whatever the count's width.
void UIMainHud::placeCoinIcon() {
    // Half the label's width plus 20 is taken off the label's x. A label at 300 that is 40 wide
    // puts the icon at 300 - 20 - 20 = 260; at 60 wide it moves to 250.
    if (!CoinIcon || !CoinLabel) return;
    CoinIcon->setPositionX(CoinLabel->getPositionX() - 20 -
                           CoinLabel->getContentSize().width * 0.5f);
}

// The button stays pressable: undo with nothing to take back does nothing.
void UIMainHud::Undo_Controller(bool enabled) {
    if (!UndoButton) return;
    UndoButton->setColor(enabled ? Color3B{255, 255, 255} : Color3B{130, 130, 130});
}

// As with undo, only the tint changes; the button still takes presses and passes them to
// Redo_play.
void UIMainHud::Redo_Controller(bool enabled) {
    if (!RedoButton) return;
    RedoButton->setColor(enabled ? Color3B{255, 255, 255} : Color3B{130, 130, 130});
}

// Button, coin and price are separate nodes, so each gets the same wait and the same jump, started
// together, to look like one piece. Calling this again restarts the ten seconds.
void UIMainHud::StartAction_HintBtn() {
    const std::pair<Node*, Vec2> parts[] = {
        {HintButton, HintButtonAt}, {HintCoinIcon, HintCoinAt}, {HintPriceLabel, HintPriceAt}};
    for (auto [node, at] : parts) {
        if (!node) continue;
        // A call can come in the middle of a hop or a shake. Stopping the actions alone would
        // leave the part in the air or tilted for the next ten seconds, hence the reset of both
        // position and rotation.
        node->setPosition(at);
        node->stopAllActions();
        node->setRotation(0);
        node->runAction(act::forever(act::seq(act::delay(10.0f), act::jumpTo(1.3f, at, 20, 2))));
    }
}

// Swings the button 8 degrees to each side and back upright within 0.3 seconds. The coin and the
// price stay still, as they are not children of the button.
void UIMainHud::Refuse_Hint() {
    if (!HintButton) return;
    // A second refusal during a shake starts over from upright instead of running two rotations
    // against each other.
    HintButton->stopActionByTag(kShakeTag);
    HintButton->setRotation(0);
    auto shake = act::seq(act::rotateTo(0.05f, -8), act::rotateTo(0.1f, 8), act::rotateTo(0.1f, -8),
                          act::rotateTo(0.05f, 0));
    shake->setTag(kShakeTag);
    HintButton->runAction(std::move(shake));
}

// --- Tutorial caption and arrow --------------------------------------------------------------

std::vector<std::string> UIMainHud::picturesFor(int package, int stage) const {
    // The conditions mirror Tutorial_LB_setting: a caption only in package 1 on a stage that has a
    // row, the arrow only on stage 3 of those. Package 2, stage 3 therefore drops both pictures.
    // The two places must change together.
    const bool caption = package == 1 && rules::captionRow(stage) >= 0;
    std::vector<std::string> names;
    for (const std::string& name : uikit::picturesOf(*this)) {
        // Pictures are matched by texture name, so anything else in the HUD drawn from the same
        // file would be dropped as well.
        const bool captionPicture = TutoTextImage && name == TutoTextImage->getTexture();
        const bool arrowPicture = ArrowImage && name == ArrowImage->getTexture();
        if ((captionPicture && !caption) || (arrowPicture && !(caption && stage == 3))) continue;
        names.push_back(name);
    }
    return names;
}

void UIMainHud::Tutorial_LB_setting(int stage) {
    if (!TutoTextImage || !ArrowImage) return;
    // Outside package 1 the row is forced to -1, so equal stage numbers in other packages take the
    // same way out as a stage without a caption.
    const int captionRow =
        UserSaveData::getInstance()->PackageIndex == 1 ? rules::captionRow(stage) : -1;
    if (captionRow < 0) {
        // A blink left running from stage 2 would show the caption again over this stage.
        TutoTextImage->stopAllActions();
        TutoTextImage->setVisible(false);
        ArrowImage->setVisible(false);
        return;
    }
    const App& app = App::instance();
    const Vec2 o = app.visibleOrigin();
    const Size v = app.visibleSize();
    // Rows are 100 high, counted from the top of the strip's texture rectangle: row 2 starts at
    // 200.
    TutoTextImage->setTextureRect(Rect(0, captionRow * 100.0f, 480, 100));
    // The caption's own place is remembered because Place_Tutorial_Caption may move it and
    // measures every new placement from here.
    TutorialHome = {o.x + v.width / 2, o.y + v.height / 2 - 120};
    TutoTextImage->setPosition(TutorialHome);
    // The blink is stopped before the caption is shown; left running, its next hide step would
    // take the caption away again.
    TutoTextImage->stopAllActions();
    TutoTextImage->setVisible(true);

    ArrowImage->stopAllActions();
    if (stage != 3) {
        ArrowImage->setVisible(false);
        return;
    }
    const Vec2 at{o.x + v.width / 2, o.y + v.height / 2 - 10};
    ArrowImage->setPosition(at);
    // The place the arrow was laid out for, in the HUD's coordinates. Follow_Board_With_Arrow
    // starts from it and does not change it, so repeated calls do not add up.
    ArrowHome = at;
    ArrowImage->setVisible(true);
    ArrowImage->runAction(act::forever(act::seq(act::jumpTo(0.8f, at, 15, 2), act::delay(1.5f))));
}

namespace {

// Carries two opposite corners to world coordinates and orders them, so a mirrored node still gets
// a positive width and height. The result is exact as long as the node is not rotated.
Rect worldBoundsOf(const Node& n) {
    const Size s = n.getContentSize();
    const Affine t = n.nodeToWorldTransform();
    const Vec2 a = t.apply({0, 0}), b = t.apply({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Edges that only touch do not count: a cell from 100 to 150 does not cross a band from 150 to
// 200.
bool crossesVertically(const Rect& a, float y0, float y1) {
    return a.minY() < y1 && a.maxY() > y0;
}

}  // namespace

// The lower edge rises to the highest top of the bottom row and the upper edge drops to the lowest
// bottom of the top row. On a screen from 0 to 800, with tops at 165 and bottoms at 740, that
// leaves 165 to 740. Places are read live, so the area is off while Clear_Action moves the rows.
// Rows that meet give height 0, not a negative one.
Rect UIMainHud::playArea() const {
    const App& app = App::instance();
    const Rect visible(app.visibleOrigin(), app.visibleSize());
    float bottom = visible.minY(), top = visible.maxY();
    for (const Node* item : BottomItems) bottom = std::max(bottom, worldBoundsOf(*item).maxY());
    for (const Node* item : TopItems) top = std::min(top, worldBoundsOf(*item).minY());
    return {visible.minX(), bottom, visible.size.width, std::max(0.0f, top - bottom)};
}

// The caption's first place is the layout's own (below the middle of the screen). Where that
// covers a cell or a row of the HUD, it goes to the free stretch of the play area nearest to
// that place; with no stretch tall enough, to the tallest one, scaled down to fit. It is never
// wider than the screen.
namespace {
// Kept free above and below the caption. tutorialCaptionRoom and Place_Tutorial_Caption must use
// the same gap, or the room asked for would not match the room needed.
constexpr float kCaptionGap = 4;
}  // namespace

void UIMainHud::Follow_Board_With_Arrow(const Affine& fitted, const Affine& now) {
    if (!ArrowImage || !ArrowImage->isVisible() || !ArrowImage->getParent()) return;
    // Where the layout's place lies on screen as the board was fitted: the HUD's own fitting
    // on the screen does not move the board, so it is left out.
    // The arrow's point, 10 pixels above the middle of its picture's lower edge, is what must
    // stay on the cell; the picture keeps its size while the board may shrink.
    const Size size = ArrowImage->getContentSize();
    const Vec2 point{0, 10 - size.height / 2};
    const Node* hudParent = getParent();
    const Vec2 home =
        hudParent ? hudParent->convertToWorldSpace(ArrowHome + point) : ArrowHome + point;
    // Undoing the old fitting gives the board's own point under the arrow, and the current
    // transform gives where that point is now. If the board was fitted at scale 1 and is now at
    // one half about the origin, (200, 400) becomes (100, 200).
    const Vec2 there = now.apply(fitted.inverse().apply(home));
    const Node* parent = ArrowImage->getParent();
    // Back in the parent's coordinates, the offset of the point is taken off again, because the
    // position set below is that of the picture's middle.
    const Vec2 at = parent->convertToNodeSpace(there) - point;
    if (std::abs(at.x - ArrowHome.x) < 0.01f && std::abs(at.y - ArrowHome.y) < 0.01f) return;
    // The running hop lands on its old target and would pull the arrow back, so it is replaced by
    // one that aims at the new place.
    ArrowImage->stopAllActions();
    ArrowImage->setPosition(at);
    ArrowImage->runAction(act::forever(act::seq(act::jumpTo(0.8f, at, 15, 2), act::delay(1.5f))));
}

// The height a free stretch must have for Place_Tutorial_Caption to accept it, or 0 with no
// caption on show. A caption of 480 by 100 on a screen 360 wide shrinks to three quarters: 75 + 2
// * 4 = 83. The scale is set to 1 only for measuring and then put back.
float UIMainHud::tutorialCaptionRoom() const {
    if (!TutoTextImage || !TutoTextImage->isVisible()) return 0;
    const float scale = TutoTextImage->getScale();
    TutoTextImage->setScale(1);
    const Rect home = worldBoundsOf(*TutoTextImage);
    TutoTextImage->setScale(scale);
    const float widthScale = std::min(1.0f, playArea().size.width / home.size.width);
    return home.size.height * widthScale + 2 * kCaptionGap;
}

// Takes the cells in world coordinates. True means the caption has a free place or is not shown at
// all; false means no stretch was tall enough, and the caption stands at its home height, scaled
// to the width only.
bool UIMainHud::Place_Tutorial_Caption(const std::vector<Rect>& cells) {
    if (!TutoTextImage || !TutoTextImage->isVisible()) return true;
    const Rect area = playArea();
    // An earlier call may have moved or shrunk the caption, so it is put back first; otherwise the
    // measurements would start from the last result.
    TutoTextImage->setScale(1);
    TutoTextImage->setPosition(TutorialHome);
    const Rect home = worldBoundsOf(*TutoTextImage);
    const float widthScale = std::min(1.0f, area.size.width / home.size.width);
    auto clearOfCells = [&cells](float x0, float x1, float y0, float y1) {
        return std::none_of(cells.begin(), cells.end(), [&](const Rect& c) {
            return crossesVertically(c, y0, y1) && c.minX() < x1 && c.maxX() > x0;
        });
    };
    const bool homeIsFree = home.minY() >= area.minY() && home.maxY() <= area.maxY() &&
                            clearOfCells(home.minX(), home.maxX(), home.minY(), home.maxY());
    // The exact comparison works because std::min hands back the 1.0f itself when the caption is
    // no wider than the area. The caption already stands at its home from the lines above.
    if (homeIsFree && widthScale == 1.0f) return true;

    // The free stretches: the play area less the rows the cells take.
    std::vector<std::pair<float, float>> free = {{area.minY(), area.maxY()}};
    // Each cell cuts its rows out of every stretch over the full width, even if it lies to the
    // side of the caption. From 165 to 740, a cell from 300 to 350 leaves 165 to 300 and 350 to
    // 740; a cell that covers a whole stretch removes it.
    for (const Rect& cell : cells) {
        std::vector<std::pair<float, float>> next;
        for (auto [lo, hi] : free) {
            if (cell.maxY() <= lo || cell.minY() >= hi) {
                next.push_back({lo, hi});
                continue;
            }
            if (cell.minY() > lo) next.push_back({lo, cell.minY()});
            if (cell.maxY() < hi) next.push_back({cell.maxY(), hi});
        }
        free = std::move(next);
    }
    const float homeY = home.midY();
    const float height = home.size.height * widthScale;
    const float bestScale = widthScale;
    // Larger than any distance on a screen, so the first stretch that fits is taken.
    float bestY = homeY, bestDistance = 1e30f;
    bool fitted = homeIsFree;
    for (auto [lo, hi] : free) {
        // A home that is free but too wide for the screen needs only the smaller scale, so the
        // search is skipped and the caption keeps its height.
        if (fitted && homeIsFree) break;
        if (hi - lo - 2 * kCaptionGap < height) continue;
        // The nearest height to the home that keeps both gaps. In a stretch from 350 to 740 with
        // height 100, the middle may lie from 404 to 686, so a home of 280 gives 404. The size
        // check above keeps the lower bound from passing the upper one, which std::clamp requires.
        const float y =
            std::clamp(homeY, lo + kCaptionGap + height / 2, hi - kCaptionGap - height / 2);
        // Stretches run from low to high, so on equal distances the lower one stays chosen.
        if (std::abs(y - homeY) < bestDistance) {
            bestY = y, bestDistance = std::abs(y - homeY);
            fitted = true;
        }
    }
    const Node* parent = TutoTextImage->getParent();
    // The search worked in world coordinates, while a position is relative to the parent.
    TutoTextImage->setPosition(parent->convertToNodeSpace({home.midX(), bestY}));
    TutoTextImage->setScale(bestScale);
    return fitted;
}

// The double-wire stage: the caption blinks while a cell has one wire end. Blinks are added,
// never replaced, so repeated calls run side by side until a call with another count.
void UIMainHud::fnTutoBlinkText(int package, int stage, int wireEnds) {
    // Check_Light_Connected calls this for each bulb and power source it looks at, so the last
    // cell before the test ends decides. Counts of 1, 1 and 2 start two blinks and then stop both.
    if (package != 1 || stage != 2 || !TutoTextImage) return;
    if (wireEnds == 1)
        TutoTextImage->runAction(
            act::forever(act::seq(act::hide(), act::delay(0.5f), act::show(), act::delay(1.0f))));
    else
        TutoTextImage->stopAllActions();
}

// The rows leave the screen, up and down; the HUD hides before they jump back.
void UIMainHud::Clear_Action() {
    // The position is read now, before the move begins, so after half a second each item jumps
    // back to where it started. The HUD hides after 0.3 seconds, which keeps that jump out of
    // sight and leaves the rows in place for the next time it is shown.
    for (Node* item : TopItems)
        item->runAction(act::seq(act::moveBy(0.5f, {0, 200}), act::place(item->getPosition())));
    for (Node* item : BottomItems)
        item->runAction(act::seq(act::moveBy(0.5f, {0, -200}), act::place(item->getPosition())));
    runAction(act::seq(act::delay(0.3f), act::hide()));
}

// --- Buttons ---------------------------------------------------------------------------------

// Buttons act only while input is ready, no pop-up or other window is open and the board is
// not solved; then they click.
bool UIMainHud::buttonMayAct() const {
    // A true result also promises that both shared objects exist, and the handlers below use them
    // without checking again. Since it plays the click as well, call it once per press and not as
    // a mere query.
    UIManager* ui = UIManager::_sm_SharedUIManager;
    GameManager* gm = GameManager::_sm_SharedGameManager;
    if (!ui || !gm) return false;
    if (ui->IsPopupTouched()) return false;
    if (!ui->getInputReady() || ui->getPossible_ChildUIOpen() || gm->getEndActionPlay())
        return false;
    gm->playEffect("Sound/Button.wav");
    return true;
}

void UIMainHud::menuCloseCallback_Back(Node* sender) {
    (void)sender;
    if (!buttonMayAct()) return;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    // The HUD is hidden before the screen change starts, and the stage list is then set to the
    // package being played, if that window exists.
    setVisible(false);
    ui->PlayBackCutAction();
    if (UISelectMap* select = ui->getUISelectMapWnd())
        select->initUISelectIndex(UserSaveData::getInstance()->PackageIndex);
}

void UIMainHud::menuCloseCallback_Reset(Node* sender) {
    (void)sender;
    if (!buttonMayAct()) return;
    // The manager is looked for two levels up in the scene first. A missing parent or a node of
    // another type gives null from the cast, and the shared manager takes over.
    Node* up = getParent() ? getParent()->getParent() : nullptr;
    auto* gm = dynamic_cast<GameManager*>(up);
    if (!gm) gm = GameManager::_sm_SharedGameManager;
    gm->ResetGame();
}

void UIMainHud::menuCloseCallback_Pause(Node* sender) {
    (void)sender;
    if (!buttonMayAct()) return;
    UIManager::_sm_SharedUIManager->setShow_Popup_Option(true);
}

void UIMainHud::menuCloseCallback_Undo(Node* sender) {
    (void)sender;
    if (!buttonMayAct()) return;
    GameManager::_sm_SharedGameManager->Undo_play();
}

void UIMainHud::menuCloseCallback_Redo(Node* sender) {
    (void)sender;
    if (!buttonMayAct()) return;
    GameManager::_sm_SharedGameManager->Redo_play();
}

// The spend is reported whatever the hint did.
void UIMainHud::menuCloseCallback_Hint(Node* sender) {
    (void)sender;
    if (!buttonMayAct()) return;
    // Nothing here checks or changes the coins. The amount reported next is the constant that is
    // also printed beside the button.
    GameManager::_sm_SharedGameManager->setting_HintMode();
    GameAnalytics::getInstance()->fnGameAnalyticsResourceEventJNI(GAME_ANALYTICS_FLOW_SINK, "Coin",
                                                                  kHintPrice, "Coin", "useHint");
}
