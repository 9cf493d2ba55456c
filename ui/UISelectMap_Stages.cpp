// The stage grid: sixty stages of one package in four columns, built anew from the progress every
// time it is shown, and the taps that start a stage.
#include <string>

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/TextId.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"
#include "ui/UISelectMap_Layout.h"

namespace {

constexpr const char* kMedium = "fonts/Poppins-Medium.ttf";
constexpr eng::Color4B kShadow{0, 0, 0, 85};

template <class T>
T* placeIn(eng::Node* content, eng::Ptr<T> part, eng::Vec2 at, bool shown) {
    part->setPosition(at);
    part->setVisible(shown);
    return content->add(std::move(part));
}

// What each look shows; the slot button is always there, only transparent when not in front.
struct LookParts {
    bool cover, lock, slotOpaque, cleared, number, bonus;
};

LookParts partsOf(selectmap::StageLook look) {
    using L = selectmap::StageLook;
    switch (look) {
        case L::Cleared:
            return {false, false, false, true, true, false};
        case L::First:
        case L::Next:
            return {false, false, true, false, true, false};
        case L::NextBonus:
            return {false, false, true, false, false, true};
        case L::Locked:
            return {true, true, false, false, false, false};
        case L::LockedBonus:
            return {true, false, false, false, false, true};
    }
    return {true, true, false, false, false, false};
}

// A cleared stage's three small stars, the earned ones gold.
void placeStageStars(int stars, const selectmap::StageCell& at, eng::Node* content) {
    for (int i = 0; i < 3; ++i) {
        const bool earned = i < stars;
        auto star =
            eng::Sprite::create(earned ? "ui/icon_star_stage.png" : "ui/icon_star_stage_empty.png");
        star->setName(earned ? "stage_star" : "stage_star_empty");
        placeIn(content, std::move(star), {at.x + (i - 1) * selectmap::kStageStarStep, at.starsY},
                true);
    }
}

}  // namespace

// From the play screen the grid waits for the transition to cover the change; a tap on a
// package opens it at once.
void UISelectMap::initUISelectIndex(int package) {
    showStageGrid(package, false);
}

void UISelectMap::initUISelectIndex_Fast(int package) {
    showStageGrid(package, true);
}

void UISelectMap::removeStageGrid() {
    if (ScrollSelectIndex) removeChild(ScrollSelectIndex);
    setScrollSelectIndex(nullptr);
    for (auto& item : StageItems) item.reset();
}

void UISelectMap::showStageGrid(int package, bool fast) {
    using namespace eng::act;
    UserSaveData* save = UserSaveData::getInstance();
    save->PackageIndex = package;

    removeStageGrid();
    setScrollSelectIndex(add(makeList(selectmap::kGridContentHeight), level::stageSelect::kLists));
    eng::Node* content = ScrollSelectIndex->getInnerContainer();
    for (int s = 1; s <= selectmap::kStagesPerGrid; ++s) buildStageCell(package, s, content);

    // The grid opens at the row of the current stage, whichever package that stage was in.
    const float p = StageItems[0]->SlotButton->getContentSize().height - 20;
    ScrollSelectIndex->jumpToPercentVertical(
        selectmap::stageGridPercent(selectmap::kGridContentHeight, p, save->StageIndex));

    HeaderTitle->setString(gameText(packageName(package)));
    HeaderTotal->setVisible(false);
    HeaderStar->setVisible(false);

    slideIn(ScrollSelectIndex, fast ? 0.3f : 1.0f);
    if (PackageList) PackageList->setVisible(false);
    if (fast) {
        setVisible(true);
    } else {
        runAction(seq(delay(0.5f), show()));
        // Up by the time it shows; not before the screen it replaces has darkened.
        // Its background only: the cells' small pictures take little of its first frame.
        if (GameManager* gm = GameManager::_sm_SharedGameManager; gm && Background)
            gm->askPicturesAheadIn(UIManager::kCutDarkensAfter, [this] {
                return std::vector<std::string>{Background->getTexture()};
            });
    }
}

void UISelectMap::buildStageCell(int package, int s, eng::Node* content) {
    GameManager* gm = GameManager::_sm_SharedGameManager;
    auto item = std::make_shared<UISelectMapIndexItem>();
    item->Window = this;
    item->StageNo = s;

    auto slot = eng::Button::create("ui/slot_stage_a0001.png", "ui/slot_stage_a0002.png");
    const selectmap::StageCell at = selectmap::stageCell(
        selectmap::kViewWidth, selectmap::kGridContentHeight, slot->getContentSize(), s);
    const bool hasStars = gm && gm->getIsOpened_MapIndex(package, s);
    const bool previousHasStars = gm && gm->getIsOpened_MapIndex(package, s - 1);
    const LookParts look = partsOf(selectmap::stageLook(s, hasStars, previousHasStars));

    std::weak_ptr<UISelectMapIndexItem> weak = item;
    auto forward = [weak](eng::Button* b, eng::TouchEventType t) {
        if (auto record = weak.lock()) record->touchEvent(b, t);
    };

    slot->setOpacity(look.slotOpaque ? 255 : 0);
    slot->addTouchEventListener(forward);
    const std::string id = "stage " + std::to_string(s);
    slot->setName(id);
    item->SlotButton = placeIn(content, std::move(slot), {at.x, at.slotY}, true);
    item->Cover = placeIn(content, eng::Sprite::create("ui/slot_stage_b0001.png"), {at.x, at.slotY},
                          look.cover);
    item->Cover->setName(id + " cover");
    auto cleared = eng::Button::create("ui/slot_stage_h0001.png", "ui/slot_stage_h0002.png");
    cleared->setName(id + " cleared");
    cleared->addTouchEventListener(forward);
    item->ClearedButton = placeIn(content, std::move(cleared), {at.x, at.slotY}, look.cleared);
    item->LockMark =
        placeIn(content, eng::Sprite::create("ui/mark_lock_b.png"), {at.x, at.lockY}, look.lock);
    item->LockMark->setName(id + " lock");

    auto number = eng::Label::createWithTTF(std::to_string(s), kMedium, 28);
    number->setName(id + " number");
    number->enableShadow(kShadow, {2, -2}, 0);
    item->NumberLabel = placeIn(content, std::move(number), {at.x, at.numberY}, look.number);
    if (look.bonus) {
        auto bonus = eng::Sprite::create("ui/icon_bonus0001.png");
        bonus->setName(id + " bonus");
        placeIn(content, std::move(bonus), {at.x, at.bonusY}, true);
    }
    if (look.cleared) placeStageStars(gm->getStarCount_MapIndex(package, s), at, content);
    StageItems[static_cast<size_t>(s - 1)] = std::move(item);
}

// A stage starts only through a finished tap on a stage whose cover is hidden.
void UISelectMapIndexItem::touchEvent(eng::Button* sender, eng::TouchEventType type) {
    (void)sender;
    using namespace eng::act;
    if (type != eng::TouchEventType::Ended) return;
    if (StageNo == 0 || !Cover || Cover->isVisible() || !Window) return;
    GameManager* gm = GameManager::_sm_SharedGameManager;
    if (!gm) return;
    gm->playEffect("Sound/Button.wav");
    // Read everything needed before the stage start, which may change the screens.
    UISelectMap* window = Window;
    const int stage = StageNo;
    gm->ResetGame_SelectStage(stage);
    if (eng::ScrollView* grid = window->getScrollSelectIndex()) grid->setVisible(false);
    window->runAction(seq(delay(0.5f), hide()));
}
