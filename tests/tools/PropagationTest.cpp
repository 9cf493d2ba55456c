// An assumption on settled bounds looks only at the cells its wire touches; it must end in the
// same bounds, and the same verdict, as propagating the narrowed bounds from scratch. The quick
// test of the counting and crossing rules must agree with running their rounds to the end, and
// rounds counted from settled bounds with the rounds counted from scratch.
#include <gtest/gtest.h>

#include <cstdint>

#include "tools/stagegen/Generator.h"
#include "tools/stagegen/Propagation.h"
#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/Random.h"

namespace {

using stagegen::Bounds;
using stagegen::PowerSources;

// Every value of every open wire, assumed on `settled` both ways; then one of them is taken and
// the walk goes on from there, as the search does.
void compareAlongAWalk(const stagegen::Puzzle& puzzle, Bounds settled, stagegen::Random& rng,
                       int& compared) {
    const stagegen::Propagator propagator(puzzle);
    for (int depth = 0; depth < 6 && !settled.allDecided(); ++depth) {
        Bounds taken;
        bool any = false;
        for (int e = 0; e < static_cast<int>(settled.lo.size()); ++e) {
            for (int v = settled.lo[e]; v <= settled.hi[e] && !settled.decided(e); ++v) {
                Bounds quick = settled, fresh = settled;
                const bool quickOk = propagator.assume(quick, e, v, v);
                fresh.lo[e] = fresh.hi[e] = static_cast<std::int8_t>(v);
                const bool freshOk = propagator.propagate(fresh);
                ASSERT_EQ(quickOk, freshOk) << "wire " << e << " = " << v;
                // However many rounds they take, the counting and crossing rules meet a
                // contradiction exactly when they do settled in any order.
                ASSERT_EQ(propagator.countsAndCrossingsContradict(settled, e, v),
                          propagator.roundsToContradiction(settled, e, v, false, 1000) > 0)
                    << "wire " << e << " = " << v;
                // The first round from settled bounds looks only where the wire changed.
                for (bool connect : {false, true}) {
                    for (int rounds : {1, 2, 30}) {
                        ASSERT_EQ(propagator.roundsToContradictionFromSettled(settled, e, v,
                                                                              connect, rounds),
                                  propagator.roundsToContradiction(settled, e, v, connect, rounds))
                            << "wire " << e << " = " << v << (connect ? " with" : " without")
                            << " connections, " << rounds << " rounds";
                    }
                }
                if (quickOk) {
                    ASSERT_TRUE(quick.lo == fresh.lo && quick.hi == fresh.hi)
                        << "wire " << e << " = " << v;
                    if (!any || rng.chance(0.3)) taken = quick, any = true;
                }
                ++compared;
            }
        }
        if (!any) return;
        settled = taken;
    }
}

TEST(Propagation, AssumingOnSettledBoundsEndsWhereAFreshPropagationEnds) {
    stagegen::Random rng(99);
    int compared = 0;
    for (PowerSources powers : {PowerSources::MustBeWired, PowerSources::MayStayUnwired}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            stagegen::GenerateOptions o;
            o.width = o.height = 9;
            o.bulbs = 14 + static_cast<int>(seed);
            o.powers = 1 + static_cast<int>(seed % 3);
            o.questions = static_cast<int>(seed % 4);
            o.maxNumber = 6;
            const auto made = stagegen::generate(o, seed);
            ASSERT_TRUE(made) << seed;
            // The stage as made, and with every number hidden, which leaves far more open.
            rules::Grid hidden = made->stage.grid;
            for (auto& column : hidden.kind) {
                for (int& kind : column)
                    kind = kind == rules::CELL_BULB ? rules::CELL_QUESTION : kind;
            }
            for (const rules::Grid& grid : {made->stage.grid, hidden}) {
                const stagegen::Puzzle puzzle(grid, powers);
                const stagegen::Propagator propagator(puzzle);
                Bounds settled = propagator.initialBounds();
                if (!propagator.propagate(settled)) continue;
                compareAlongAWalk(puzzle, settled, rng, compared);
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

}  // namespace
