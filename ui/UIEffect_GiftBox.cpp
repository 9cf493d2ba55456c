// The gift box of a first clear of every twentieth stage: the panel rises, the box wobbles open,
// the coin pops out, and after 2.5 s the board's clear sequence goes on. No input meanwhile.
#include "ui/UIEffect_GiftBox.h"
#include "ui/UIShared.h"

#include "board/CLightMap.h"
#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/TextId.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "ui/UIEffect_PopIn.h"
#include "ui/UIManager.h"

using namespace eng;

namespace {

// Returns the owning pointer, so the caller can still place the label before adding it to the
// panel.
Ptr<Label> whiteText(TextId row) {
    auto label = Label::createWithTTF(gameText(row), "fonts/Poppins-Regular.ttf", 30, {},
                                      HAlign::Center, VAlign::Center);
    label->setTextColor({255, 255, 255, 255});
    return label;
}

}  // namespace

void UIEffect_GiftBox::initUI() {
    const App& app = App::instance();
    const Vec2 o = app.visibleOrigin();
    const float cx = o.x + app.visibleSize().width / 2;

    addBackdrop(20);

    auto panel = Sprite::create("ui/giftget_back.png");
    panel->setPosition(cx, o.y + 200);
    Panel = add(panel, level::overlay::kPanel);
    // Words, box and coin become children of the panel, so their places count from its corner and
    // they travel with it. Both lines share one spot, 60 left of the middle; box and coin share
    // another, 165 to the right.
    const Size p = Panel->getContentSize();
    auto first = whiteText(TextId::kBonusGift);
    first->setPosition(p.width / 2 - 60, p.height / 2);
    FirstLabel = Panel->add(first, level::overlay::kPanelWords);
    auto second = whiteText(TextId::kGiftBoxCoinsLine);
    second->setPosition(p.width / 2 - 60, p.height / 2);
    SecondLabel = Panel->add(second, level::overlay::kPanelWords);
    auto box = Sprite::create("ui/giftbox_middle.png");
    box->setPosition(p.width / 2 + 165, p.height / 2);
    GiftBox = Panel->add(box, level::overlay::kPanelBox);
    auto coin = Sprite::create("ui/giftget_coin.png");
    coin->setPosition(p.width / 2 + 165, p.height / 2);
    Coin = Panel->add(coin, level::overlay::kPanelCoin);
    uikit::nameNodes({{Panel, "panel"},
                      {FirstLabel, "first_line"},
                      {SecondLabel, "second_line"},
                      {GiftBox, "gift_box"},
                      {Coin, "coin"}});
    setVisible(false);
}

void UIEffect_GiftBox::UIShow() {
    using namespace act;
    setVisible(true);
    // From here until End_Step() input is off, so whatever stops the panel's sequence early must
    // also give input back.
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setInputReady(false);

    const App& app = App::instance();
    const Vec2 o = app.visibleOrigin();
    const Size v = app.visibleSize();
    const float cx = o.x + v.width / 2, cy = o.y + v.height / 2;
    // Clearing an earlier run first keeps its End_Step() from firing during this one. Opacity and
    // place then return to the start values the sequence expects.
    Panel->stopAllActions();
    Panel->setOpacity(0);
    Panel->setPosition(cx, o.y + 200);
    FirstLabel->setVisible(true);
    SecondLabel->setVisible(false);

    // The rise takes 0.5 s, as the 0.3 s fade runs inside it; with 1.5 s of rest and 0.5 s to
    // leave through the top, End_Step() comes at 2.5 s.
    Panel->runAction(seq(spawn(fadeIn(0.3f), backOut(moveTo(0.5f, {cx, cy}))), delay(1.5f),
                         backIn(moveTo(0.5f, {cx, o.y + v.height + 100})),
                         call([this] { End_Step(); })));
    GiftBox->stopAllActions();
    GiftBox->runAction(overlay::wobble(GiftBox));
    Coin->stopAllActions();
    Coin->runAction(overlay::popIn(Coin, 1.1f));
    // The change of lines runs on the overlay itself, apart from the panel's sequence. At 1.25 s
    // the panel is at rest, which it is from 0.5 to 2.0 s.
    stopAllActions();
    runAction(seq(delay(1.25f), call([this] {
                      FirstLabel->setVisible(false);
                      SecondLabel->setVisible(true);
                  })));
}

// Input comes back and the board's clear sequence goes on, once.
void UIEffect_GiftBox::End_Step() {
    // Input returns before End_Actions(), so that anything the board starts there has the last
    // word on it. Without a board the overlay still closes.
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setInputReady(true);
    GameManager* gm = GameManager::_sm_SharedGameManager;
    if (gm && gm->getLightMap()) gm->getLightMap()->End_Actions();
    setVisible(false);
}
