// Text labels: the style, the measured size (kept until the text, the style or the installed
// metrics change) and one command per frame that the backend renders by revision.
#include "engine/Label.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/DrawList.h"

namespace eng {

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Ptr<Label> Label::createWithTTF(const std::string& text, const std::string& font, float size,
                                Size box, HAlign h, VAlign v) {
    auto l = std::make_shared<Label>();
    l->text_ = text;
    l->style_.font = font;
    l->style_.size = size;
    l->style_.box = box;
    l->style_.hAlign = h;
    l->style_.vAlign = v;
    l->changed();
    return l;
}

// Setters come here after changing text or style: the new revision marks text cached by a backend
// as stale, and the cleared flag makes getContentSize() measure again.
void Label::changed() {
    ++revision_;
    measured_ = false;
}

void Label::setString(const std::string& text) {
    // Setting the same text every frame thus costs neither a new measure nor a new revision.
    if (text == text_) return;
    text_ = text;
    changed();
}

void Label::setTextColor(Color4B c) {
    if (c == style_.textColor) return;
    style_.textColor = c;
    changed();
}

void Label::enableOutline(Color4B color, int width) {
    // A width of 0 or less turns the outline off and is stored as 0, so it can't shrink the
    // measured size.
    style_.outline = width > 0;
    style_.outlineColor = color;
    style_.outlineWidth = width > 0 ? width : 0;
    changed();
}

void Label::enableShadow(Color4B color, Size offset, int blur) {
    style_.shadow = true;
    style_.shadowColor = color;
    style_.shadowOffset = offset;
    style_.shadowBlur = blur > 0 ? blur : 0;
    changed();
}

void Label::disableEffects() {
    style_.outline = false;
    style_.outlineWidth = 0;
    style_.shadow = false;
    changed();
}

void Label::setDimensions(float width, float height) {
    // A negative side becomes 0, which leaves that side open: (200, -5) gives 200 x 0, wrapping at
    // 200 with the height of the text.
    style_.box = {width > 0 ? width : 0, height > 0 ? height : 0};
    changed();
}

void Label::setAlignment(HAlign h, VAlign v) {
    style_.hAlign = h;
    style_.vAlign = v;
    changed();
}

Size Label::getContentSize() const {
    const Size box = style_.box;
    if (box.width > 0 && box.height > 0) return box;
    App& app = App::instance();
    // The second test catches metrics replaced since the last measure, which changed() knows
    // nothing about.
    if (!measured_ || measuredWith_ != app.textMetricsRevision()) {
        Size s = app.textMetrics().measure(style_.font, style_.size, text_, box.width);
        if (style_.outline) {
            s.width += 2.0f * static_cast<float>(style_.outlineWidth);
            s.height += 2.0f * static_cast<float>(style_.outlineWidth);
        }
        // A given width replaces the measured one, outline included: text of 150 x 40 with outline
        // 3 in a 200 x 0 box gives 200 x 46.
        if (box.width > 0) s.width = box.width;
        measuredSize_ = s;
        measured_ = true;
        measuredWith_ = app.textMetricsRevision();
    }
    return measuredSize_;
}

// Measures on each call, as the cached size may hold the box width instead of the text's own.
Rect Label::textBounds() const {
    const Size content = getContentSize();
    Size text =
        App::instance().textMetrics().measure(style_.font, style_.size, text_, style_.box.width);
    if (style_.outline) {
        text.width += 2.0f * static_cast<float>(style_.outlineWidth);
        text.height += 2.0f * static_cast<float>(style_.outlineWidth);
    }
    // Text larger than the content is cut to it, which keeps the spare space below from going
    // negative.
    text.width = std::min(text.width, content.width);
    text.height = std::min(text.height, content.height);
    const float spareX = content.width - text.width, spareY = content.height - text.height;
    const float x = style_.hAlign == HAlign::Left     ? 0
                    : style_.hAlign == HAlign::Center ? spareX / 2
                                                      : spareX;
    // The origin is at the bottom, so Top takes all the spare height: text 20 high in a box of 50
    // gets y 0, 15 or 30.
    const float y = style_.vAlign == VAlign::Bottom   ? 0
                    : style_.vAlign == VAlign::Center ? spareY / 2
                                                      : spareY;
    return {x, y, text.width, text.height};
}

void Label::draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) {
    if (text_.empty()) return;
    DrawCommand& c = list.add();
    c.kind = DrawKind::Label;
    // The backend reads text and style through this pointer, so the label must outlive the
    // command.
    c.node = this;
    c.content = revision_;
    c.transform = world;
    c.size = getContentSize();
    c.color = color;
    c.opacity = opacity;
    c.clip = list.currentClip;
    c.globalZ = list.currentGlobalZ;
}

}  // namespace eng
