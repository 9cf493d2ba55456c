#pragma once
// Text labels set in a TrueType font. The content size is the box when one is given, otherwise
// the text as measured by the font rasteriser of the backend (the same in both backends).
// Default anchor (0.5, 0.5). Lines break at '\n'; text in a box also wraps at its width. A box of
// width w and height 0 wraps at w and is as high as its text. An outline of width n makes the
// measured text 2n larger both ways, as the rasteriser draws it. Backends read the text and
// style through the command's node; they multiply the text colour by the displayed colour.
#include <string>

#include "engine/Node.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct LabelStyle {
    std::string font;  // asset name of the .ttf
    float size = 12;
    Size box;  // 0 x 0: no box, the label is as big as its text
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    Color4B textColor{255, 255, 255, 255};
    bool outline = false;
    Color4B outlineColor{0, 0, 0, 255};
    int outlineWidth = 0;
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    Size shadowOffset;
    int shadowBlur = 0;
};

class Label : public Node {
  public:
    Label();
    static Ptr<Label> createWithTTF(const std::string& text, const std::string& font, float size,
                                    Size box = {}, HAlign h = HAlign::Left, VAlign v = VAlign::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return style_.textColor; }
    void enableOutline(Color4B color, int width);
    void enableShadow(Color4B color, Size offset, int blur = 0);
    void disableEffects();
    void setDimensions(float width, float height);
    void setAlignment(HAlign h, VAlign v);
    const LabelStyle& style() const { return style_; }
    // Grows by one on every change of text or style; backends cache rendered text by it.
    uint64_t revision() const { return revision_; }

    Size getContentSize() const override;
    // Where the text itself lies in the content box: its measured size placed by the alignment
    // (a box is often wider or taller than the words in it).
    Rect textBounds() const;
    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) override;

  private:
    void changed();
    std::string text_;
    LabelStyle style_;
    uint64_t revision_ = 0;
    mutable bool measured_ = false;
    mutable uint64_t measuredWith_ = 0;  // the App's text-metrics revision of that measure
    mutable Size measuredSize_;
};

}  // namespace eng
