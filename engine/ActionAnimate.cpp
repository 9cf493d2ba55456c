// Frame animations on sprites. Frame i shows from i * delay on; the sprite's picture from the
// moment the animation started comes back at the end when the animation asks for it.
#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

namespace eng {
namespace {

class Animate : public IntervalAction {
  public:
    explicit Animate(std::shared_ptr<Animation> animation)
        : IntervalAction(durationOf(*animation)), animation_(std::move(animation)) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        shown_ = -1;
        if (!sprite_) {
            if (target) log("action: animate needs a sprite; nothing is shown");
            return;
        }
        original_ = sprite_->getSpriteFrame();
        showFrame(0);
    }

    void update(float t) override {
        if (!sprite_) return;
        const size_t n = animation_->frames.size();
        if (t >= 1) {
            if (animation_->restoreOriginalFrame) {
                sprite_->setSpriteFrame(original_);
                shown_ = -1;
            } else {
                showFrame(static_cast<long>(n) - 1);
            }
            return;
        }
        // A little slack so a frame change due exactly on a frame boundary is not a frame late.
        double position = static_cast<double>(t) * static_cast<double>(n) + 1e-5;
        showFrame(static_cast<long>(std::floor(position)));
    }

  private:
    static double durationOf(const Animation& a) {
        double d = static_cast<double>(a.delayPerFrame) * static_cast<double>(a.frames.size());
        return d > 0 ? d : 0;
    }

    void showFrame(long index) {
        const long n = static_cast<long>(animation_->frames.size());
        if (n == 0) return;
        index = std::clamp(index, 0L, n - 1);
        if (index == shown_) return;
        shown_ = index;
        sprite_->setSpriteFrame(animation_->frames[static_cast<size_t>(index)]);
    }

    std::shared_ptr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    SpriteFrame original_;
    long shown_ = -1;
};

}  // namespace

namespace act {

ActionPtr animate(std::shared_ptr<Animation> animation) {
    if (!animation) {
        log("action: animate without an animation does nothing");
        animation = std::make_shared<Animation>();
    }
    return std::make_unique<Animate>(std::move(animation));
}

}  // namespace act
}  // namespace eng
