#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "board/rules/MapFile.h"
#include "board/rules/Rules.h"
#include "tools/stagegen/Generator.h"
#include "tools/stagegen/Solver.h"
#include "tools/stagegen/Tutorial.h"

namespace {

using stagegen::PowerSources;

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

// Graded stages in the sizes the set uses, over many seeds: one solution whether or not a power
// source may stay unwired, and the stored one clears the board.
TEST(Generator, GradedStagesAreUniqueBothWaysOverManySeeds) {
    struct Case {
        int side, bulbs, questions, powers, maxNumber, difficulty, seeds;
    };
    const Case cases[] = {
        {9, 17, 0, 1, 4, 30, 60}, {7, 12, 2, 2, 6, 60, 30}, {9, 22, 3, 2, 7, 150, 6}};
    for (const Case& c : cases) {
        stagegen::GenerateOptions o;
        o.width = o.height = c.side, o.bulbs = c.bulbs, o.questions = c.questions;
        o.powers = c.powers, o.maxNumber = c.maxNumber, o.difficulty = c.difficulty;
        int found = 0;
        for (int seed = 1; seed <= c.seeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.bulbs << " bulbs, seed " << seed);
            const auto made = stagegen::generate(o, static_cast<std::uint64_t>(seed));
            if (!made) continue;  // a seed may find nothing; what it finds must hold
            ++found;
            const rules::Grid& grid = made->stage.grid;
            EXPECT_EQ(stagegen::solve(grid, 2, PowerSources::MustBeWired).solutions, 1);
            EXPECT_EQ(stagegen::solve(grid, 2, PowerSources::MayStayUnwired).solutions, 1);
            EXPECT_TRUE(rules::isSolved(grid, made->stage.solution));
            EXPECT_LE(countCells(grid).highest, c.maxNumber);
            EXPECT_EQ(countCells(grid).questions, c.questions);
        }
        EXPECT_GE(found, c.seeds / 2) << c.bulbs << " bulbs";
    }
}

// A seed's stage must not change by accident: the figures pin the stages this construction makes
// (a digest of 20 stage files per line). The shipped set in assets/map was made by an earlier
// construction and is kept as it was, since players' progress and stars belong to its stages, so
// these are not the shipped stages; a deliberate change of the construction pins new figures.
TEST(Generator, SeedsKeepTheirStages) {
    const auto hashOf = [](const stagegen::GenerateOptions& o, std::uint64_t first) {
        std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a over the stage files, in seed order
        for (std::uint64_t seed = first; seed < first + 20; ++seed) {
            const auto made = stagegen::generate(o, seed);
            if (!made) return std::uint64_t{0};
            for (unsigned char ch : rules::writeMap(rules::mapOf(made->stage)))
                h = (h ^ ch) * 0x100000001b3ULL;
        }
        return h;
    };
    stagegen::GenerateOptions plain;
    plain.width = plain.height = 9, plain.bulbs = 17, plain.difficulty = 30;
    EXPECT_EQ(hashOf(plain, 1), 0x6ea79f141eb6540aULL);
    stagegen::GenerateOptions mixed;
    mixed.width = 7, mixed.height = 6, mixed.bulbs = 12, mixed.questions = 2, mixed.powers = 2;
    mixed.maxNumber = 6, mixed.difficulty = 60;
    EXPECT_EQ(hashOf(mixed, 5), 0xecc4cecdad753396ULL);
}

// Crowded boards grade over a wide range, a few times the aim either way, so new networks alone
// seldom come near it within the candidates; neighbours of the nearest so far bring most there,
// also from a first stage whose proof took the solver only a node or two, as most do at an aim
// not far above what counting alone settles.
TEST(Generator, CrowdedBoardsMostlyLandNearTheAim) {
    struct Case {
        std::int64_t difficulty;
        int atLeastNear;  // of 20 seeds, within a tenth of the aim
    };
    for (const Case c : {Case{300, 14}, Case{150, 16}}) {
        stagegen::GenerateOptions o;
        o.width = o.height = 9, o.bulbs = 40, o.difficulty = c.difficulty;
        int near = 0;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const auto made = stagegen::generate(o, seed);
            ASSERT_TRUE(made) << c.difficulty << " " << seed;
            near += std::llabs(made->grade.difficulty - o.difficulty) * 10 <= o.difficulty;
        }
        EXPECT_GE(near, c.atLeastNear) << c.difficulty;
    }
}

// The repairs change numbers, so a number the stage must show is looked for after them.
TEST(Generator, ShowsTheWantedNumberAfterTheRepairs) {
    stagegen::GenerateOptions o;
    o.width = 6, o.height = 3, o.bulbs = 6, o.maxNumber = 4, o.requireNumber = 3;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const auto made = stagegen::generate(o, seed);
        ASSERT_TRUE(made) << seed;
        bool shown = false;
        for (int x = 0; x < rules::kGridSize; ++x) {
            for (int y = 0; y < rules::kGridSize; ++y) {
                shown |= made->stage.grid.kind[x][y] == rules::CELL_BULB &&
                         made->stage.grid.number[x][y] == 3;
            }
        }
        EXPECT_TRUE(shown) << seed;
    }
}

TEST(Generator, RefusesImpossibleRequests) {
    struct Case {
        const char* what;
        int width, height, bulbs, maxNumber;
    };
    const Case cases[] = {
        {"more cells than the board", 2, 2, 6, 4},
        {"no bulb may take a wire", 5, 5, 4, 0},
    };
    for (const Case& c : cases) {
        stagegen::GenerateOptions o;
        o.width = c.width, o.height = c.height, o.bulbs = c.bulbs, o.maxNumber = c.maxNumber;
        EXPECT_FALSE(stagegen::generate(o, 1)) << c.what;
    }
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
