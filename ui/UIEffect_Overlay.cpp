/*
 * Draws a scaled backdrop behind a celebration and claims touches by that backdrop's visibility,
 * so a derived overlay must call addBackdrop() while building itself: until then Backdrop is null
 * and touches are not claimed.
 */
#include "ui/UIEffect_Overlay.h"

#include "core/DrawLevels.h"
#include "engine/App.h"
#include "ui/UIShared.h"

bool UIEffect_Overlay::UITouchBegan(eng::Touch* touch) {
    (void)touch;
    return Backdrop && Backdrop->isVisible();
}

void UIEffect_Overlay::UITouchEnded(eng::Touch* touch) {
    (void)touch;
    uikit::click();
}

void UIEffect_Overlay::addBackdrop(float scale) {
    const eng::App& app = eng::App::instance();
    const eng::Vec2 o = app.visibleOrigin();
    const eng::Size v = app.visibleSize();
    auto backdrop = eng::Sprite::create("black_back_small.png");
    backdrop->setName("backdrop");
    backdrop->setScale(scale);
    Backdrop = uikit::placed(this, backdrop, {o.x + v.width / 2, o.y + v.height / 2},
                             level::overlay::kBackdrop);
}
