// The package list: seven rows built anew from the progress every time the list is shown, and
// the taps on them.
#include <cstdio>
#include <string>

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/TextId.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "ui/UISelectMap.h"
#include "ui/UISelectMap_Layout.h"

namespace {

constexpr const char* kMedium = "fonts/Poppins-Medium.ttf";
constexpr const char* kRegular = "fonts/Poppins-Regular.ttf";
constexpr eng::Color4B kShadow{0, 0, 0, 85};
constexpr eng::Color4B kGreyText{130, 130, 130, 255};

// Small print on the rows: a thin dark outline and a short shadow keep it readable on any slot.
void outlineSmallPrint(eng::Label* label) {
    label->enableOutline(kShadow, 1);
    label->enableShadow(kShadow, {1.3f, -1.3f}, 0);
}

// Ownership moves into content, and the plain pointer handed back is valid only while content
// keeps the part. Names, listeners and other settings are therefore applied by the callers before
// the move, or through the returned pointer.
template <class T>
T* placeIn(eng::Node* content, eng::Ptr<T> part, eng::Vec2 at, bool shown = true) {
    part->setPosition(at);
    part->setVisible(shown);
    return content->add(std::move(part));
}

}  // namespace

// Throws away the old list with its records, builds every row again, then fills the header and
// scrolls to the stored package. The rows must exist before the scroll position is worked out,
// because the row height is read from the first one.
void UISelectMap::Replash_Scroll() {
    if (PackageList) removeChild(PackageList);
    PackageList = nullptr;
    // The records hold plain pointers into the list just removed, so they must go with it.
    // Dropping them also makes the weak references in the old buttons' callbacks expire.
    for (auto& item : PackageItems) item.reset();

    auto list = makeList(selectmap::kPackageContentHeight);
    PackageList = add(std::move(list), level::stageSelect::kLists);
    eng::Node* content = PackageList->getInnerContainer();
    // Packages count from 1 while PackageItems counts from 0. The array has seven places, so
    // kPackages must not grow past that without it.
    for (int n = 1; n <= selectmap::kPackages; ++n) buildPackageRow(n, content);

    GameManager* gm = GameManager::_sm_SharedGameManager;
    int total = 0;
    for (int n = 1; n <= selectmap::kPackages; ++n)
        total += gm ? gm->getClearMapCount_MapSubIndex(n) : 0;
    HeaderTitle->setString(gameText(TextId::kPacks));
    HeaderTotal->setString(std::to_string(total));
    HeaderTotal->setVisible(true);
    HeaderStar->setVisible(true);
    placeHeaderStar();

    // The 30 taken off here must match the one in buildPackageRow, or the list would scroll by a
    // different row height than the rows were placed with.
    const float rowHeight = PackageItems[0]->SlotButton->getContentSize().height - 30;
    // PackageIndex is the package whose stage grid was last shown, since showStageGrid stores it,
    // so the list comes back to that row.
    PackageList->jumpToPercentVertical(selectmap::packageListPercent(
        selectmap::kPackageContentHeight, rowHeight, UserSaveData::getInstance()->PackageIndex));
}

// Creates the parts for every state of a row and picks between them by visibility: locked, in
// progress (open but not complete) or complete. Without a game manager the package counts as
// locked with nothing cleared.
void UISelectMap::buildPackageRow(int n, eng::Node* content) {
    GameManager* gm = GameManager::_sm_SharedGameManager;
    auto item = std::make_shared<UISelectMapSubIndexItem>();
    item->Window = this;
    item->PackageNo = n;

    auto slot = eng::Button::create("ui/slot_package_a0001.png", "ui/slot_package_a0002.png");
    const float s = slot->getContentSize().height - 30;
    const eng::Vec2 c = selectmap::packageRowCentre(selectmap::kViewWidth,
                                                    selectmap::kPackageContentHeight, s, n - 1);
    const bool open = gm && gm->getIsOpened_MapIndex(n);
    const int cleared = gm ? gm->getClearMapCount_MapSubIndex(n) : 0;
    const bool complete = cleared == selectmap::kStagesPerGrid;

    // The button only forwards to its record while that record is still the one shown.
    std::weak_ptr<UISelectMapSubIndexItem> weak = item;
    auto forward = [weak](eng::Button* b, eng::TouchEventType t) {
        // Locking holds the record for the length of the call, even if the tap leads to the lists
        // being rebuilt. A shared pointer captured here instead would keep an old record alive
        // after its list is gone.
        if (auto record = weak.lock()) record->touchEvent(b, t);
    };

    // The slot is made transparent, not hidden, whenever the locked or complete picture takes its
    // place. Whether a tap counts is decided in touchEvent, not by this opacity.
    slot->setOpacity(open && !complete ? 255 : 0);
    slot->addTouchEventListener(forward);
    const std::string id = "package " + std::to_string(n);
    slot->setName(id);
    item->SlotButton = placeIn(content, std::move(slot), c);
    item->LockedSlot = placeIn(content, eng::Sprite::create("ui/slot_package_e0001.png"), c, !open);
    item->LockedSlot->setName(id + " locked");
    auto done = eng::Button::create("ui/slot_package_h0001.png", "ui/slot_package_h0002.png");
    done->setName(id + " done");
    done->addTouchEventListener(forward);
    // Shares the slot's position and callback, so a tap on a complete package opens its grid
    // through the same touchEvent.
    item->CompleteButton = placeIn(content, std::move(done), c, complete);
    item->Crown = placeIn(content, eng::Sprite::create("ui/icon_crown_a0001.png"),
                          {c.x + 153, c.y - 2}, complete);
    item->Crown->setName(id + " crown");

    auto name = eng::Label::createWithTTF(gameText(packageName(n)), kMedium, 30, {250, 45},
                                          eng::HAlign::Left, eng::VAlign::Center);
    name->setName(id + " name");
    name->enableShadow(kShadow, {2, -2}, 0);
    if (!open) name->setTextColor(kGreyText);
    item->NameLabel = placeIn(content, std::move(name), {c.x - 52, c.y + 15});

    auto subtitle = eng::Label::createWithTTF(gameText(packageSubtitle(n)), kRegular, 20, {250, 19},
                                              eng::HAlign::Left, eng::VAlign::Center);
    subtitle->setName(id + " subtitle");
    outlineSmallPrint(subtitle.get());
    if (!open) subtitle->setTextColor(kGreyText);
    item->SubtitleLabel = placeIn(content, std::move(subtitle), {c.x - 52, c.y - 14});

    const bool inProgress = open && !complete;
    auto progress = eng::Sprite::create("ui/slot_package_g0001.png");
    progress->setName(id + " progress");
    placeIn(content, std::move(progress), {c.x + 120, c.y}, inProgress);
    char count[16];
    // The 60 is written out here, while complete compares with kStagesPerGrid, so the two must
    // change together. Sixteen characters hold even the longest int with "/60" after it.
    std::snprintf(count, sizeof count, "%d/60", cleared);
    auto countLabel = eng::Label::createWithTTF(count, kRegular, 19, {100, 45}, eng::HAlign::Center,
                                                eng::VAlign::Center);
    countLabel->setName(id + " count");
    outlineSmallPrint(countLabel.get());
    placeIn(content, std::move(countLabel), {c.x + 140, c.y - 2}, inProgress);

    // This mark is more than decoration: touchEvent reads its visibility to tell whether the
    // package is open, so showing or hiding it also changes what can be tapped.
    item->LockMark =
        placeIn(content, eng::Sprite::create("ui/mark_lock_a.png"), {c.x + 153, c.y + 3}, !open);
    item->LockMark->setName(id + " lock");
    // Stored last, once all the pointers are filled in. Until then the local item is the only
    // owner of the record.
    PackageItems[static_cast<size_t>(n - 1)] = std::move(item);
}

// A package opens only through a finished tap: a touch that a scroll took over is cancelled.
void UISelectMapSubIndexItem::touchEvent(eng::Button* sender, eng::TouchEventType type) {
    (void)sender;
    if (type != eng::TouchEventType::Ended) return;
    if (PackageNo == 0 || !LockMark || LockMark->isVisible() || !Window) return;
    if (GameManager* gm = GameManager::_sm_SharedGameManager) gm->playEffect("Sound/Button.wav");
    // Only hides the package list, without removing it, so this record and the button that sent
    // the tap outlive the call.
    Window->initUISelectIndex_Fast(PackageNo);
}
