#include <gtest/gtest.h>

#include "board/rules/MapFile.h"
#include "board/rules/Rules.h"
#include "tools/stagegen/Generator.h"
#include "tools/stagegen/Solver.h"
#include "tools/stagegen/Tutorial.h"

namespace {

struct Counts {
    int powers = 0, bulbs = 0, questions = 0, highest = 0;
};

Counts countCells(const rules::Grid& grid) {
    Counts c;
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            const int kind = grid.kind[x][y];
            c.powers += kind == rules::CELL_POWER;
            c.bulbs += kind == rules::CELL_BULB || kind == rules::CELL_QUESTION;
            c.questions += kind == rules::CELL_QUESTION;
            if (kind != rules::CELL_POWER) c.highest = std::max(c.highest, grid.number[x][y]);
        }
    }
    return c;
}

TEST(Generator, SameSeedSameStage) {
    stagegen::GenerateOptions o;
    o.width = 6, o.height = 5, o.bulbs = 8;
    const auto a = stagegen::generate(o, 42), b = stagegen::generate(o, 42);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(rules::writeMap(rules::mapOf(a->stage)), rules::writeMap(rules::mapOf(b->stage)));
}

TEST(Generator, MakesUniqueStagesAsAsked) {
    struct Case {
        int width, height, bulbs, questions, powers, maxNumber;
    };
    const Case cases[] = {{4, 4, 4, 0, 1, 3}, {7, 7, 14, 2, 1, 5}, {9, 9, 26, 3, 3, 8}};
    for (const Case& c : cases) {
        stagegen::GenerateOptions o;
        o.width = c.width, o.height = c.height, o.bulbs = c.bulbs;
        o.questions = c.questions, o.powers = c.powers, o.maxNumber = c.maxNumber;
        const auto made = stagegen::generate(o, 7);
        ASSERT_TRUE(made) << c.width << "x" << c.height;
        const rules::Stage& s = made->stage;
        EXPECT_EQ(stagegen::solve(s.grid).solutions, 1);
        // The stored solution clears the board as the game sees it (hidden numbers are kept).
        EXPECT_TRUE(rules::isSolved(s.grid, s.solution));
        const Counts n = countCells(s.grid);
        EXPECT_EQ(n.powers, c.powers);
        EXPECT_EQ(n.questions, c.questions);
        EXPECT_GE(n.bulbs, c.bulbs);
        EXPECT_LE(n.bulbs, c.bulbs + o.repairs);
        EXPECT_LE(n.highest, c.maxNumber);
    }
}

TEST(Generator, RefusesImpossibleRequests) {
    stagegen::GenerateOptions o;
    o.width = 2, o.height = 2, o.bulbs = 6;
    EXPECT_FALSE(stagegen::generate(o, 1));
}

TEST(Tutorial, StagesAreUniqueAndSolved) {
    for (int s = 1; s <= stagegen::kTutorialStages; ++s) {
        const auto stage = stagegen::tutorialStage(s);
        ASSERT_TRUE(stage) << s;
        EXPECT_EQ(stagegen::solve(stage->grid).solutions, 1) << s;
        EXPECT_TRUE(rules::isSolved(stage->grid, stage->solution)) << s;
    }
    EXPECT_FALSE(stagegen::tutorialStage(stagegen::kTutorialStages + 1));
}

}  // namespace
