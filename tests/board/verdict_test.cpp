// The board, played by touches, against the shared rules: after every move on many random wire
// sets (most unsolved, some solved), the board's clear, numbers and lit bulbs must be what the
// rules say of the same wires.
#include <algorithm>
#include <random>

#include "board/rules/BoardState.h"
#include "board/rules/Rules.h"
#include "tests/board/BoardFixture.h"

using namespace board_test;

namespace {

class Verdicts : public BoardTest {
  protected:
    // The board's view of every cell against the rules' evaluation of `wires`.
    void expectAgreement(const rules::BoardState& model, const std::string& trace) {
        const rules::Evaluation e = rules::evaluate(model);
        ASSERT_EQ(board->getbClear(), rules::isSolved(model)) << trace;
        ASSERT_EQ(board->getLineList(), model.wires) << trace;
        if (board->getbClear()) return;  // the finishing look takes over
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                const MapInfo& info = cell(x, y);
                const rules::CellVerdict& v = e.at({x, y});
                const bool lit = info.Type == CELL_BULB_ON || info.Type == CELL_QUESTION_ON;
                if (model.grid.kind[x][y] != CELL_POWER) {
                    ASSERT_EQ(lit, v.lit) << trace << " cell " << x << "," << y;
                }
                if (!info.NumberLabel) continue;
                const int kind = model.grid.kind[x][y];
                const bool hidden = kind == CELL_QUESTION;
                std::string text = v.remaining > 0   ? (hidden ? "?" : std::to_string(v.remaining))
                                   : v.remaining < 0 ? (hidden ? "-?" : std::to_string(v.remaining))
                                   : v.lit           ? " "
                                                     : "0";
                if (kind == CELL_POWER) text = v.remaining <= 0 ? " " : std::to_string(v.remaining);
                ASSERT_EQ(label(info), text) << trace << " cell " << x << "," << y;
            }
        }
    }

    // One drag as a player makes it, applied to the model by the shared rules.
    static void apply(rules::BoardState& model, rules::Cell a, rules::Cell b) {
        rules::Move m = rules::lay(model, a, b);
        if (m.refusal == rules::Refusal::AlreadyLaid) {
            const int at = rules::wireBetween(model, a, b);
            m = model.wires[at].type == LINE_SINGLE ? rules::doubleWire(model, a, b)
                                                    : rules::removeWire(model, a, b);
        }
        if (m) model = *m.state;
    }
};

TEST_F(Verdicts, BoardAgreesWithTheRulesOnRandomWireSets) {
    std::mt19937 random(20261224);
    int solvedSets = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const int package = 2 + trial % 6;
        const int stage = 1 + static_cast<int>(random() % 59);
        loadShipped(package, stage == 20 || stage == 40 ? stage + 1 : stage);
        rules::BoardState model = board->state();
        const std::string where = std::to_string(package) + "/" + std::to_string(stage);
        std::vector<rules::Cell> occupied;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (model.grid.occupied({x, y})) occupied.push_back({x, y});

        // Odd trials lay the stored solution in a shuffled order, with random detours.
        std::vector<std::pair<rules::Cell, rules::Cell>> drags;
        if (trial % 2) {
            for (const rules::Wire& w : model.solution)
                for (int i = 0; i < (w.type == LINE_SINGLE ? 1 : 2); ++i)
                    drags.push_back({w.a, w.b});
            std::shuffle(drags.begin(), drags.end(), random);
        } else {
            for (int i = 0; i < 40; ++i) {
                const rules::Cell a = occupied[random() % occupied.size()];
                const auto b =
                    rules::nearestOccupied(model.grid, a.x, a.y, static_cast<int>(random() % 4));
                if (b) drags.push_back({a, *b});
            }
        }
        for (size_t i = 0; i < drags.size() && !board->getbClear(); ++i) {
            auto [a, b] = drags[i];
            dragCells(a.x, a.y, b.x, b.y);
            apply(model, a, b);
            expectAgreement(model, where + " drag " + std::to_string(i));
        }
        solvedSets += board->getbClear();
        scene->removeChild(board);
    }
    EXPECT_GT(solvedSets, 10);  // the solved side was really tried
}

}  // namespace
