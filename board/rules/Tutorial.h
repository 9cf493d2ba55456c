#pragma once
// The teaching stages of package 1, shared by the play screen (which shows their captions) and
// the stage tools (which lay those stages out and check the set teaches before it asks).

namespace rules {

// Stages with a caption, in the order of the caption picture's rows: the single wire, the
// double wire, stepping wires down, no crossings and power through bulbs, the numbers 3, the
// first "?" bulb and the first stage with two power sources.
inline constexpr int kCaptionedStages[] = {1, 2, 3, 4, 6, 7, 45};
inline constexpr int kFirstQuestionStage = 7;
inline constexpr int kFirstTwoPowerStage = 45;

// The caption picture's row for a stage of package 1, or -1 for a stage without a caption.
constexpr int captionRow(int stage) {
    int row = 0;
    for (int captioned : kCaptionedStages) {
        if (captioned == stage) return row;
        ++row;
    }
    return -1;
}

static_assert(kFirstQuestionStage % 20 != 0 && kFirstTwoPowerStage % 20 != 0,
              "a rule is taught on an ordinary stage, not on one that ends with the gift box");
static_assert(captionRow(kFirstQuestionStage) >= 0 && captionRow(kFirstTwoPowerStage) >= 0);

}  // namespace rules
