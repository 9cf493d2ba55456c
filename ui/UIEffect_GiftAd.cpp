// The coin overlay: a gift box wobbles open, a coin with the amount pops out, then the thanks.
#include "ui/UIEffect_GiftAd.h"
#include "ui/UIShared.h"

#include <algorithm>
#include <string>

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/GameNumbers.h"
#include "core/TextId.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "ui/UIEffect_PopIn.h"
#include "ui/UIManager.h"

using namespace eng;

namespace {

using uikit::click;
using uikit::placed;

}  // namespace

void UIEffect_GiftAd::initUI() {
    const App& app = App::instance();
    const Vec2 o = app.visibleOrigin();
    const Size v = app.visibleSize();
    const float cx = o.x + v.width / 2, cy = o.y + v.height / 2;

    addBackdrop(14);
    auto message =
        Label::createWithTTF(gameText(TextId::kVideoRewardThanks), "fonts/Poppins-Regular.ttf", 30,
                             {}, HAlign::Center, VAlign::Center);
    message->setTextColor({255, 255, 255, 255});
    MessageLabel = placed(this, message, {cx, cy - 120}, level::overlay::kWords);

    auto ok = MenuItemImage::create("ui/btn_ok0001.png", "ui/btn_ok0002.png",
                                    [this](Node* sender) { menuCloseCallback_Ok(sender); });
    ok->setPosition(cx, o.y + 163);
    OkButton = ok.get();
    add(Menu::createWithItem(ok), level::overlay::kButton);

    Light = placed(this, Sprite::create("ui/eff_rotatelt0001.png"), {cx, cy + 170},
                   level::overlay::kRays);
    GiftBox =
        placed(this, Sprite::create("ui/giftbox_big.png"), {cx, cy + 170}, level::overlay::kBox);
    Coin = placed(this, Sprite::create("ui/coin_big_event.png"), {cx, cy + 170},
                  level::overlay::kCoin);
    auto amount = Label::createWithTTF("5", "fonts/Poppins-Medium.ttf", 22);
    amount->setTextColor({255, 255, 255, 255});
    amount->enableOutline({0, 0, 0, 85}, 0);
    amount->enableShadow({0, 0, 0, 85}, {2, -2}, 0);
    AmountLabel = placed(Coin, amount, {97, 93}, level::overlay::kCoinAmount);
    ThanksPicture =
        placed(this, Sprite::create("ui/text_thanks.png"), {cx, cy - 40}, level::overlay::kHeading);
    // Laid out for the longer of its two messages, so the window's fitting on screen holds
    // for both.
    MessageLabel->setString(gameText(TextId::kSignInBonusThanks));
    placeOkBelowMessage();
    MessageLabel->setString(gameText(TextId::kVideoRewardThanks));
    uikit::nameNodes({{MessageLabel, "message"},
                      {OkButton, "ok"},
                      {Light, "light"},
                      {GiftBox, "gift_box"},
                      {Coin, "coin"},
                      {AmountLabel, "amount"},
                      {ThanksPicture, "thanks"}});
    setVisible(false);
}

// The sign-in bonus has its own words; any other amount is a video's reward.
void UIEffect_GiftAd::UIShow(int amount) {
    using namespace act;
    setVisible(true);
    Light->setOpacity(0);
    Light->setRotation(0);
    Light->setScale(0.5f);
    AmountLabel->setOpacity(0);
    MessageLabel->setString(
        gameText(amount == kSignInBonus ? TextId::kSignInBonusThanks : TextId::kVideoRewardThanks));
    AmountLabel->setString(std::to_string(amount));
    placeOkBelowMessage();

    GiftBox->runAction(overlay::wobble(GiftBox));
    Coin->runAction(overlay::popIn(Coin, 1.1f));
    AmountLabel->runAction(seq(delay(1.1f), fadeIn(0.3f)));
    Light->stopAllActions();
    Light->runAction(seq(delay(0.5f), spawn(scaleTo(0.3f, 1.0f), fadeIn(0.3f))));
    // Straight turns: the light comes back to 0 at once after each full turn.
    Light->runAction(
        seq(delay(0.1f), forever(seq(rotateTo(30, 180), rotateTo(30, 360),
                                     call([light = Light] { light->setRotation(0); })))));
    ThanksPicture->runAction(overlay::popIn(ThanksPicture, 1.4f));
    MessageLabel->runAction(overlay::popIn(MessageLabel, 1.5f));
    OkButton->runAction(overlay::popIn(OkButton, 1.6f));
}

// The OK button keeps its place near the bottom, unless a short screen would put it over the
// message: then it sits just under the message.
void UIEffect_GiftAd::placeOkBelowMessage() {
    const App& app = App::instance();
    const float bottomPlace = app.visibleOrigin().y + 163;
    const float messageBottom =
        MessageLabel->getPositionY() - MessageLabel->getContentSize().height / 2;
    const float underMessage = messageBottom - 6 - OkButton->getContentSize().height / 2;
    OkButton->setPositionY(std::min(bottomPlace, underMessage));
}

void UIEffect_GiftAd::menuCloseCallback_Ok(Node* sender) {
    (void)sender;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui || !ui->getInputReady()) return;
    click();
    setVisible(false);
}
