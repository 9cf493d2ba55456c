// The result screen's Replay: a small button beside "tap to continue" that starts the cleared
// stage again. Its menu swallows the touch, so a press on it is never also the continue tap.
#include <algorithm>

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "ui/UIGameResult.h"
#include "ui/UIManager.h"
#include "ui/UIShared.h"

using namespace eng;

namespace {

// Half the width of the words "tap to continue" in their picture, and the gaps kept around the
// button.
constexpr float kContinueWordsHalfWidth = 125, kGap = 10, kEdgeMargin = 4;

}  // namespace

void UIGameResult::initReplay() {
    auto item = MenuItemImage::create("ui/btn_replay0001.png", "ui/btn_replay0002.png",
                                      [this](Node* sender) { menuCloseCallback_Replay(sender); });
    item->setName("replay");
    ReplayButton = item.get();
    add(Menu::createWithItem(item), level::result::kTexts);
    // Where the 480 x 800 design has it, so that the window's layout is measured with it there.
    ReplayButton->setPosition(besideTheWords());
}

Vec2 UIGameResult::besideTheWords() const {
    const Vec2 words = ContinueGlow->getPosition();
    return {words.x + kContinueWordsHalfWidth + kGap + ReplayButton->getContentSize().width / 2,
            words.y};
}

// Beside the words when the visible area is wide enough, else under them; always wholly inside
// the visible area, whatever the screen's shape and the layer's fitting. Worked out at every
// opening, when the layer has its final place.
void UIGameResult::Place_Replay() {
    const App& app = App::instance();
    const Vec2 visibleLow = convertToNodeSpace(app.visibleOrigin());
    const Vec2 visibleHigh = convertToNodeSpace(
        app.visibleOrigin() + Vec2(app.visibleSize().width, app.visibleSize().height));
    const Size size = ReplayButton->getContentSize();
    const float halfW = size.width / 2, halfH = size.height / 2;

    const Vec2 words = ContinueGlow->getPosition();
    Vec2 at = besideTheWords();
    if (at.x + halfW + kEdgeMargin > visibleHigh.x)
        at = {words.x, words.y - ContinueGlow->getContentSize().height / 2 - halfH};
    at.x =
        std::clamp(at.x, visibleLow.x + halfW + kEdgeMargin, visibleHigh.x - halfW - kEdgeMargin);
    at.y =
        std::clamp(at.y, visibleLow.y + halfH + kEdgeMargin, visibleHigh.y - halfH - kEdgeMargin);
    ReplayButton->setPosition(at);

    // The clear that completes a package leads to its celebration: only the continue tap goes on.
    GameManager* gm = GameManager::_sm_SharedGameManager;
    ReplayButton->setVisible(!(gm && gm->getbIsNowPackageClear()));
}

void UIGameResult::menuCloseCallback_Replay(Node* sender) {
    (void)sender;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    GameManager* gm = GameManager::_sm_SharedGameManager;
    if (!ui || !gm || !ui->getInputReady() || ui->IsPopupTouched()) return;
    uikit::click();
    gm->ResetGame_SelectStage(UserSaveData::getInstance()->StageIndex);
    runAction(act::seq(act::delay(0.5f), act::hide()));
}
