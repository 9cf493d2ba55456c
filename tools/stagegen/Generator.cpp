#include "tools/stagegen/Generator.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/rules/Rules.h"
#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/Random.h"
#include "tools/stagegen/Repair.h"
#include "tools/stagegen/Solver.h"

namespace stagegen {

using rules::Cell;
using rules::Wire;

// Sections: growing a network (Network), finishing it into a stage, hiding numbers, choosing.

namespace {

constexpr int kStep[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr int kLongestWire = 4;  // cells; longer wires make boards that read badly

// A network of wires grown cell by cell inside the board's extent. Every wire joins nearest
// occupied neighbours and crosses nothing, so the finished network is a solution.
class Network {
  public:
    Network(const GenerateOptions& o, Random& rng) : o_(o), rng_(rng) {}

    bool grow() {
        for (int i = 0; i < o_.powers; ++i) {
            if (!placeSeed()) return false;
        }
        const int total = o_.powers + o_.bulbs;
        for (int tries = 0; static_cast<int>(cells_.size()) < total; ++tries) {
            if (tries > 60 * total) return false;
            branch();
        }
        closeLoops();
        return true;
    }

    rules::Stage stage() const {
        rules::Stage stage;
        stage.grid = grid_;
        stage.solution = wires_;
        for (Cell c : cells_) {
            if (grid_.kindAt(c) == rules::CELL_BULB) {
                stage.grid.number[c.x][c.y] = rules::wireEndsAt(wires_, c);
            }
        }
        return stage;
    }

  private:
    bool inExtent(Cell c) const {
        return c.x >= 0 && c.x < o_.width && c.y >= 0 && c.y < o_.height;
    }

    bool onWire(Cell c) const {
        for (const Wire& w : wires_) {
            const bool row = w.a.y == w.b.y && c.y == w.a.y && c.x > std::min(w.a.x, w.b.x) &&
                             c.x < std::max(w.a.x, w.b.x);
            const bool column = w.a.x == w.b.x && c.x == w.a.x && c.y > std::min(w.a.y, w.b.y) &&
                                c.y < std::max(w.a.y, w.b.y);
            if (row || column) return true;
        }
        return false;
    }

    bool crossesAny(const Wire& wire) const {
        return std::any_of(wires_.begin(), wires_.end(),
                           [&](const Wire& w) { return rules::wiresCross(wire, w); });
    }

    bool placeSeed() {
        for (int tries = 0; tries < 100; ++tries) {
            const Cell c{rng_.below(o_.width), rng_.below(o_.height)};
            if (grid_.occupied(c)) continue;
            grid_.kind[c.x][c.y] = rules::CELL_POWER;
            cells_.push_back(c);
            return true;
        }
        return false;
    }

    // A new bulb some cells away from an existing cell, wired to it.
    void branch() {
        const Cell from = cells_[rng_.below(static_cast<int>(cells_.size()))];
        const int d = rng_.below(4);
        const int reach = d < 2 ? o_.width - 1 : o_.height - 1;
        if (reach < 1) return;
        const int k = rng_.between(1, std::min(reach, kLongestWire));
        const Cell to{from.x + kStep[d][0] * k, from.y + kStep[d][1] * k};
        if (!inExtent(to) || grid_.occupied(to) || onWire(to)) return;
        for (int i = 1; i < k; ++i) {
            if (grid_.occupied({from.x + kStep[d][0] * i, from.y + kStep[d][1] * i})) return;
        }
        const Wire wire{rng_.chance(o_.doubles) ? rules::LINE_DOUBLE : rules::LINE_SINGLE, from,
                        to};
        if (crossesAny(wire)) return;
        grid_.kind[to.x][to.y] = rules::CELL_BULB;
        cells_.push_back(to);
        wires_.push_back(wire);
    }

    // Extra wires between neighbours left unwired, so the network is not only a tree.
    void closeLoops() {
        const Puzzle puzzle(grid_);
        for (const PuzzleEdge& edge : puzzle.edges()) {
            const Cell a = puzzle.cells()[edge.a].at, b = puzzle.cells()[edge.b].at;
            if (wired(a, b) || !rng_.chance(o_.loops)) continue;
            const Wire wire{rng_.chance(o_.doubles) ? rules::LINE_DOUBLE : rules::LINE_SINGLE, a,
                            b};
            if (!crossesAny(wire)) wires_.push_back(wire);
        }
    }

    bool wired(Cell a, Cell b) const {
        return std::any_of(wires_.begin(), wires_.end(), [&](const Wire& w) {
            return (w.a == a && w.b == b) || (w.a == b && w.b == a);
        });
    }

    const GenerateOptions& o_;
    Random& rng_;
    rules::Grid grid_;
    std::vector<Cell> cells_;  // powers first, then bulbs in the order they were placed
    std::vector<Wire> wires_;
};

// Two power sources side by side could share any wire at all: no such stage is ever unique.
bool powersApart(const rules::Grid& grid) {
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            if (grid.kind[x][y] != rules::CELL_POWER) continue;
            for (int d : {rules::DIR_RIGHT, rules::DIR_UP}) {
                const auto n = rules::nearestOccupied(grid, x, y, d);
                if (n && grid.kindAt(*n) == rules::CELL_POWER) return false;
            }
        }
    }
    return true;
}

// Numbers a stage may show: every power source wired, every bulb within the limit, and the
// wanted number present when one is asked for.
bool numbersFit(const rules::Stage& stage, const GenerateOptions& o) {
    bool required = o.requireNumber <= 0;
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            const int kind = stage.grid.kind[x][y];
            const int ends = rules::wireEndsAt(stage.solution, {x, y});
            if (kind == rules::CELL_POWER && ends == 0) return false;
            if (kind != rules::CELL_BULB) continue;
            if (ends > o.maxNumber) return false;
            required |= ends == o.requireNumber;
        }
    }
    return required;
}

// Hides numbers one bulb at a time, in a random order, keeping only hidings that leave the
// solution unique. False when fewer than the wanted number could be hidden.
bool hideNumbers(rules::Stage& stage, int wanted, Random& rng) {
    std::vector<Cell> bulbs;
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            if (stage.grid.kind[x][y] == rules::CELL_BULB) bulbs.push_back({x, y});
        }
    }
    for (size_t i = bulbs.size(); i > 1; --i)
        std::swap(bulbs[i - 1], bulbs[rng.below(static_cast<int>(i))]);
    int hidden = 0;
    for (size_t i = 0; i < bulbs.size() && hidden < wanted; ++i) {
        const Cell c = bulbs[i];
        stage.grid.kind[c.x][c.y] = rules::CELL_QUESTION;
        if (solve(stage.grid, 2, PowerSources::MayStayUnwired).solutions == 1) {
            ++hidden;
        } else {
            stage.grid.kind[c.x][c.y] = rules::CELL_BULB;
        }
    }
    return hidden == wanted;
}

std::optional<Generated> makeOne(const GenerateOptions& o, Random& rng) {
    Network network(o, rng);
    if (!network.grow()) return std::nullopt;
    rules::Stage stage = network.stage();
    if (!powersApart(stage.grid) || !numbersFit(stage, o)) return std::nullopt;
    if (!repairUnique(stage, o.maxNumber, o.repairs)) return std::nullopt;
    if (!hideNumbers(stage, o.questions, rng)) return std::nullopt;
    return Generated{stage, grade(Puzzle(stage.grid, PowerSources::MayStayUnwired)), 0};
}

}  // namespace

std::optional<Generated> generate(const GenerateOptions& options, std::uint64_t seed) {
    GenerateOptions o = options;
    o.width = std::clamp(o.width, 1, rules::kGridSize);
    o.height = std::clamp(o.height, 1, rules::kGridSize);
    if (o.powers < 1 || o.bulbs < 1 || o.powers + o.bulbs > o.width * o.height) return std::nullopt;
    Random rng(seed);
    std::optional<Generated> best;
    int found = 0;
    for (int tried = 1; tried <= o.attempts; ++tried) {
        auto candidate = makeOne(o, rng);
        if (!candidate || (!o.guessing && candidate->grade.searchNodes > 0)) continue;
        if (o.accept && !o.accept(candidate->stage, candidate->grade)) continue;
        candidate->tried = tried;
        if (o.difficulty < 0) return candidate;
        const auto distance = [&](const Generated& g) {
            return std::llabs(g.grade.difficulty - o.difficulty);
        };
        if (!best || distance(*candidate) < distance(*best)) best = candidate;
        if (++found >= o.candidates) break;
    }
    return best;
}

}  // namespace stagegen
