#include <gtest/gtest.h>

#include "board/rules/Progression.h"

namespace {

using rules::StageId;

TEST(Progression, NextStageRunsThroughThePackages) {
    const std::pair<StageId, StageId> cases[] = {
        {{1, 1}, {1, 2}},    // within a package
        {{1, 59}, {1, 60}},  // up to its last stage
        {{1, 60}, {2, 1}},   // on to the next package
        {{6, 60}, {7, 1}},   // into the last package
        {{7, 60}, {7, 1}},   // the last package starts over
    };
    for (auto [from, next] : cases)
        EXPECT_EQ(rules::nextStage(from), next) << from.package << "/" << from.stage;
    EXPECT_TRUE(rules::isStageOf({7, 60}));
    EXPECT_FALSE(rules::isStageOf({8, 1}));
    EXPECT_FALSE(rules::isStageOf({1, 61}));
    EXPECT_FALSE(rules::isStageOf({0, 1}));
}

}  // namespace
