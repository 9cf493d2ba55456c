// The result screen's stars: three places on the guideline, and the earned ones popping in one
// after another, each with the star sound, all before taps count (from 0.5 s).
#include <algorithm>

#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "engine/Action.h"
#include "ui/UIGameResult.h"
#include "ui/UIShared.h"

using namespace eng;

namespace {

// The middle star stands a little higher and larger; all stay clear of the trophy row below.
constexpr float kSideOffsetX = 62, kSideDropY = 6;
constexpr float kMiddleScale = 1.0f, kSideScale = 0.8f;
constexpr float kFirstPop = 0.2f, kPopStep = 0.13f;
constexpr float kPopGrow = 0.15f, kPopSettle = 0.1f, kPopOvershoot = 1.25f;

float scaleOf(int i) {
    return i == 1 ? kMiddleScale : kSideScale;
}

}  // namespace

void UIGameResult::initStars(Vec2 row) {
    // Left, middle, right: the middle one is earned second, so the row fills from the left.
    for (int i = 0; i < kMostStars; ++i) {
        const Vec2 at{row.x + (i - 1) * kSideOffsetX, i == 1 ? row.y : row.y - kSideDropY};
        auto place = Sprite::create("ui/result_star_slot.png");
        place->setName("result_star_slot");
        place->setScale(scaleOf(i));
        StarPlaces[i] = uikit::placed(this, place, at, level::result::kStarSlots);
        auto star = Sprite::create("ui/result_star.png");
        star->setName("result_star");
        star->setVisible(false);
        StarImages[i] = uikit::placed(this, star, at, level::result::kStars);
    }
}

void UIGameResult::setEarnedStars(int stars) {
    EarnedStars = std::clamp(stars, 0, kMostStars);
}

void UIGameResult::Start_Star_Actions() {
    using namespace act;
    for (int i = 0; i < kMostStars; ++i) {
        StarPlaces[i]->stopAllActions();
        StarPlaces[i]->setOpacity(0);
        StarPlaces[i]->runAction(seq(delay(0.1f), fadeIn(0.2f)));

        Sprite* star = StarImages[i];
        star->stopAllActions();
        star->setVisible(false);
        if (i >= EarnedStars) continue;
        const float scale = scaleOf(i);
        star->setScale(0);
        star->setOpacity(0);
        star->runAction(seq(delay(kFirstPop + kPopStep * i), show(), call([] {
                                if (GameManager* gm = GameManager::_sm_SharedGameManager)
                                    gm->playEffect("Sound/407258__star.wav");
                            }),
                            spawn(fadeIn(kPopGrow), scaleTo(kPopGrow, scale * kPopOvershoot)),
                            scaleTo(kPopSettle, scale)));
    }
}
