#include "tools/stagegen/Generator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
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
// occupied neighbours, crosses nothing and leaves no bulb with more wire ends than a stage may
// show, so the finished network is a solution within the number limit. Most steps fail (a wire
// that would leave the extent or run into a cell), so growing keeps tables (wire ends per cell,
// and as bits per row and column the occupied cells and those a wire passes over) instead of
// searching the wires again for every step.
class Network {
  public:
    Network(const GenerateOptions& o, Random& rng) : o_(o), rng_(rng) {
        cells_.reserve(static_cast<size_t>(o.powers + o.bulbs));
        open_.reserve(static_cast<size_t>(o.powers + o.bulbs));
        wires_.reserve(2 * static_cast<size_t>(o.powers + o.bulbs));
    }

    bool grow() {
        for (int i = 0; i < o_.powers; ++i) {
            if (!placeSeed()) return false;
        }
        const int total = o_.powers + o_.bulbs;
        for (int tries = 0; static_cast<int>(cells_.size()) < total; ++tries) {
            if (tries > 60 * total || open_.empty()) return false;
            branch();
        }
        closeLoops();
        return true;
    }

    // Wire ends at a cell of the grown network.
    int endsAt(Cell c) const { return ends_[c.x][c.y]; }
    const rules::Grid& grid() const { return grid_; }

    rules::Stage stage() const {
        rules::Stage stage;
        stage.grid = grid_;
        stage.solution = wires_;
        for (Cell c : cells_) {
            if (grid_.kindAt(c) == rules::CELL_BULB) stage.grid.number[c.x][c.y] = endsAt(c);
        }
        return stage;
    }

  private:
    bool inExtent(Cell c) const {
        return c.x >= 0 && c.x < o_.width && c.y >= 0 && c.y < o_.height;
    }

    // Bits a+1 .. b-1: the cells strictly between a and b of one row or column.
    static unsigned between(int a, int b) {
        const int lo = std::min(a, b), hi = std::max(a, b);
        return ((1u << hi) - 1) & ~((2u << lo) - 1);
    }

    bool onWire(Cell c) const {
        return ((rowCover_[c.y] >> c.x) & 1u) || ((columnCover_[c.x] >> c.y) & 1u);
    }

    // Wires run along rows and columns between cell centres, so two of them cross exactly when
    // one passes over a cell that the other, running the other way, passes over too.
    bool crossesAny(const Wire& wire) const {
        if (wire.a.y == wire.b.y)
            return (columnCoverByRow_[wire.a.y] & between(wire.a.x, wire.b.x)) != 0;
        return (rowCoverByColumn_[wire.a.x] & between(wire.a.y, wire.b.y)) != 0;
    }

    void lay(const Wire& wire) {
        wires_.push_back(wire);
        const bool row = wire.a.y == wire.b.y;
        const bool forward = row ? wire.b.x > wire.a.x : wire.b.y > wire.a.y;
        const int ahead = row ? (forward ? rules::DIR_RIGHT : rules::DIR_LEFT)
                              : (forward ? rules::DIR_UP : rules::DIR_DOWN);
        const int back = row ? (forward ? rules::DIR_LEFT : rules::DIR_RIGHT)
                             : (forward ? rules::DIR_DOWN : rules::DIR_UP);
        linked_[wire.a.x][wire.a.y][ahead] = linked_[wire.b.x][wire.b.y][back] = true;
        const int n = rules::lineEnds(wire.type);
        ends_[wire.a.x][wire.a.y] += n;
        ends_[wire.b.x][wire.b.y] += n;
        closeIfFull(wire.a);
        closeIfFull(wire.b);
        if (row) {
            const unsigned over = between(wire.a.x, wire.b.x);
            rowCover_[wire.a.y] |= over;
            for (unsigned rest = over; rest != 0; rest &= rest - 1)
                rowCoverByColumn_[std::countr_zero(rest)] |= 1u << wire.a.y;
        } else {
            const unsigned over = between(wire.a.y, wire.b.y);
            columnCover_[wire.a.x] |= over;
            for (unsigned rest = over; rest != 0; rest &= rest - 1)
                columnCoverByRow_[std::countr_zero(rest)] |= 1u << wire.a.x;
        }
    }

    bool placeSeed() {
        for (int tries = 0; tries < 100; ++tries) {
            const Cell c{rng_.below(o_.width), rng_.below(o_.height)};
            if (grid_.occupied(c)) continue;
            grid_.kind[c.x][c.y] = rules::CELL_POWER;
            occupy(c);
            return true;
        }
        return false;
    }

    // A new bulb some cells away from a cell that can take another wire end, wired to it.
    void branch() {
        const Cell from = open_[rng_.below(static_cast<int>(open_.size()))];
        const int d = rng_.below(4);
        const int reach = d < 2 ? o_.width - 1 : o_.height - 1;
        if (reach < 1) return;
        const int k = rng_.between(1, std::min(reach, kLongestWire));
        const Cell to{from.x + kStep[d][0] * k, from.y + kStep[d][1] * k};
        // Most tries fail, at random, so every test is made at once and only the verdict jumps:
        // the end cell inside, empty and under no wire, and no occupied cell on the way.
        const bool inside = inExtent(to);
        const int x = inside ? to.x : 0, y = inside ? to.y : 0;
        const unsigned taken = row_[y] | rowCover_[y];
        const unsigned way =
            d < 2 ? row_[from.y] & between(from.x, x) : column_[from.x] & between(from.y, y);
        if (!(inside & !((taken >> x) & 1u) & !((columnCover_[x] >> y) & 1u) & (way == 0))) return;
        const Wire wire{typeFor(from, to), from, to};
        if (crossesAny(wire)) return;
        grid_.kind[to.x][to.y] = rules::CELL_BULB;
        occupy(to);
        lay(wire);
    }

    // Extra wires between neighbours left unwired, so the network is not only a tree, where both
    // ends can take them. The neighbours are taken in the solver's edge order (cells by column,
    // then row; right, then up).
    void closeLoops() {
        for (int x = 0; x < rules::kGridSize; ++x) {
            for (unsigned rest = column_[x]; rest != 0; rest &= rest - 1) {
                const int y = std::countr_zero(rest);
                for (int direction : {rules::DIR_RIGHT, rules::DIR_UP}) {
                    const auto other = nextOccupied(x, y, direction);
                    if (!other || linked_[x][y][direction] || !rng_.chance(o_.loops)) continue;
                    const Cell here{x, y};
                    if (room(here) < 1 || room(*other) < 1) continue;
                    const Wire wire{typeFor(here, *other), here, *other};
                    if (!crossesAny(wire)) lay(wire);
                }
            }
        }
    }

    // Wire ends a cell may still take: a bulb up to the largest number a stage may show, a power
    // source (whose number is not shown) up to a double wire each way.
    int room(Cell c) const {
        const int most = grid_.kindAt(c) == rules::CELL_BULB ? o_.maxNumber : kMaxEnds;
        return most - endsAt(c);
    }

    // A double wire by chance, where both ends can take one. The random draw is made either way,
    // so a full cell does not shift the draws after it.
    int typeFor(Cell a, Cell b) {
        const bool wanted = rng_.chance(o_.doubles);
        const bool fits =
            room(a) >= 2 &&
            (grid_.kind[b.x][b.y] == rules::CELL_EMPTY ? o_.maxNumber >= 2 : room(b) >= 2);
        return wanted && fits ? rules::LINE_DOUBLE : rules::LINE_SINGLE;
    }

    // The nearest occupied cell right of or above (x, y).
    std::optional<Cell> nextOccupied(int x, int y, int direction) const {
        const bool right = direction == rules::DIR_RIGHT;
        const unsigned beyond = (right ? row_[y] : column_[x]) & ~((2u << (right ? x : y)) - 1);
        if (beyond == 0) return std::nullopt;
        const int at = std::countr_zero(beyond);
        return right ? Cell{at, y} : Cell{x, at};
    }

    void closeIfFull(Cell c) {
        if (room(c) > 0) return;
        const auto at = std::find(open_.begin(), open_.end(), c);
        if (at != open_.end()) open_.erase(at);
    }

    void occupy(Cell c) {
        cells_.push_back(c);
        open_.push_back(c);
        row_[c.y] |= 1u << c.x;
        column_[c.x] |= 1u << c.y;
    }

    using Lines = std::array<unsigned, rules::kGridSize>;

    const GenerateOptions& o_;
    Random& rng_;
    rules::Grid grid_;
    std::vector<Cell> cells_;  // powers first, then bulbs in the order they were placed
    std::vector<Cell> open_;   // cells that can take another wire end, in the order placed
    std::vector<Wire> wires_;
    std::array<std::array<int, rules::kGridSize>, rules::kGridSize> ends_{};
    // Cells a row wire passes over, as bits: rowCover_[y] bit x, and the same by column; and
    // likewise the cells a column wire passes over.
    Lines rowCover_{}, rowCoverByColumn_{}, columnCover_{}, columnCoverByRow_{};
    // Which way a cell is wired to its nearest neighbour (rules::Direction).
    std::array<std::array<std::array<bool, 4>, rules::kGridSize>, rules::kGridSize> linked_{};
    // Occupied cells as bits: row_[y] bit x, column_[x] bit y.
    Lines row_{}, column_{};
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

bool everyPowerWired(const Network& network) {
    const rules::Grid& grid = network.grid();
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            if (grid.kind[x][y] == rules::CELL_POWER && network.endsAt({x, y}) == 0) return false;
        }
    }
    return true;
}

// Some bulb shows the wanted number, when one is asked for. Checked after the repairs, which
// change numbers.
bool showsWantedNumber(const rules::Grid& grid, const GenerateOptions& o) {
    if (o.requireNumber <= 0) return true;
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            if (grid.kind[x][y] == rules::CELL_BULB && grid.number[x][y] == o.requireNumber)
                return true;
        }
    }
    return false;
}

// Hides numbers one bulb at a time, in a random order, keeping only hidings that leave the
// solution unique. False when fewer than the wanted number could be hidden. `proofNodes` follows
// the last proof of uniqueness.
bool hideNumbers(rules::Stage& stage, int wanted, Random& rng, std::int64_t& proofNodes) {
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
        const SolveResult result = solve(stage.grid, 2, PowerSources::MayStayUnwired);
        if (result.solutions == 1) {
            ++hidden;
            proofNodes = result.nodes;
        } else {
            stage.grid.kind[c.x][c.y] = rules::CELL_BULB;
        }
    }
    return hidden == wanted;
}

// An aim below this many difficulty points a bulb asks for a board that counting nearly settles
// alone; repairs that raise numbers leave such boards, those that lower them harder ones.
constexpr double kEasyAimPerBulb = 3;

RewireOrder rewireOrderFor(const GenerateOptions& o) {
    const bool easyAim =
        o.difficulty >= 0 && static_cast<double>(o.difficulty) < kEasyAimPerBulb * o.bulbs;
    return easyAim ? RewireOrder::RaiseFirst : RewireOrder::LowerFirst;
}

// A unique stage, numbers hidden, with the nodes the solver took to prove it unique.
struct Candidate {
    rules::Stage stage;
    std::int64_t proofNodes = 1;
};

// A unique stage from one grown network, not yet graded.
std::optional<Candidate> makeOne(const GenerateOptions& o, Random& rng) {
    Network network(o, rng);
    if (!network.grow() || !everyPowerWired(network) || !powersApart(network.grid()))
        return std::nullopt;
    Candidate made{network.stage()};
    if (!repairUnique(made.stage, {o.maxNumber, o.repairs, o.rewires, rewireOrderFor(o)},
                      &made.proofNodes) ||
        !showsWantedNumber(made.stage.grid, o))
        return std::nullopt;
    if (!hideNumbers(made.stage, o.questions, rng, made.proofNodes)) return std::nullopt;
    return made;
}

// A near neighbour of a unique stage: one wire of its solution stepped down or up, the numbers
// following, then made unique again by changing wires only, so the bulbs stay as they are. Most
// such stages grade within a fifth of the stage they come from, far nearer than a new network,
// and cost a few solves instead of a dozen.
std::optional<Candidate> neighbourOf(const rules::Stage& from, const GenerateOptions& o,
                                     Random& rng) {
    constexpr int kTries = 4;
    Candidate made{from};
    auto& wires = made.stage.solution;
    for (int tries = 0;; ++tries) {
        if (tries == kTries || wires.empty()) return std::nullopt;
        std::vector<Wire> other = wires;
        const auto at = other.begin() + rng.below(static_cast<int>(other.size()));
        const bool lower = rng.chance(0.5);
        if (lower && at->type == rules::LINE_SINGLE) {
            other.erase(at);
        } else {
            at->type = at->type == rules::LINE_DOUBLE ? rules::LINE_SINGLE : rules::LINE_DOUBLE;
        }
        const RewireOrder order = lower ? RewireOrder::LowerFirst : RewireOrder::RaiseFirst;
        if (rewireAgainst(made.stage, other, o.maxNumber, order)) break;
    }
    if (!repairUnique(made.stage, {o.maxNumber, 0, o.rewires, rewireOrderFor(o)},
                      &made.proofNodes) ||
        !showsWantedNumber(made.stage.grid, o))
        return std::nullopt;
    return made;
}

// Near enough the wanted difficulty to stop looking.
std::int64_t toleranceOf(const GenerateOptions& o) {
    return std::max<std::int64_t>(1, std::llround(o.tolerance * static_cast<double>(o.difficulty)));
}

// Neighbours looked at for each step towards the aim, and steps before one is graded.
constexpr int kNeighbours = 4;
constexpr int kSteps = 3;
// Neighbours are made of a best stage within this share of the wanted difficulty from it (a
// farther one is left faster by new networks), and only when its proof took this many solver
// nodes: with fewer the nodes foretell little, and a new network is cheap enough to do better.
constexpr double kNeighbourReach = 0.7;
constexpr std::int64_t kForetellingNodes = 4;
// On a board at least this crowded, a new network costs a dozen solves to make unique and more
// often fails, so even a neighbour whose grade is hardly foretold beats it: neighbours are made
// of a best stage whatever its proof took, unless the aim is easy (trials decide little there, and
// neighbours of a stage settled by counting grade alike).
constexpr double kCrowded = 0.4;
// Before any stage is graded, one this much harder than the aim is no start for neighbours.
constexpr double kFirstReach = 1.5;
// New networks left ungraded as foretold too hard, at most, for each candidate looked at.
constexpr int kSkippedPerCandidate = 2;

// Before any stage is graded, a new network on a crowded board is foretold to grade about this
// many points a bulb times the square root of its proof nodes (fitted over new 9 x 9 networks
// of 32 and 40 bulbs, which grade 3.6 to 3.9 points a bulb; taken lower, so that only networks
// foretold well past the first reach are left ungraded).
constexpr double kNetworkPointsPerBulb = 3.2;
constexpr double kNetworkNodesPower = 0.52;

// The fewest proof nodes of a new network foretold to grade above `limit`.
std::int64_t nodesForetoldAbove(double limit, int bulbs) {
    const double nodes = std::pow(limit / (kNetworkPointsPerBulb * bulbs), 1 / kNetworkNodesPower);
    return std::max<std::int64_t>(kForetellingNodes, static_cast<std::int64_t>(std::ceil(nodes)));
}

// The grade a neighbour is foretold from the stage it comes from: the difficulty grows about as
// the square root of the solver's proof nodes (fitted over neighbours of 9 x 9 stages of 40
// bulbs).
double foretold(double from, std::int64_t fromNodes, std::int64_t nodes) {
    constexpr double kNodesPower = 0.43;
    const double ratio = static_cast<double>(std::max<std::int64_t>(nodes, 1)) /
                         static_cast<double>(std::max<std::int64_t>(fromNodes, 1));
    return from * std::pow(ratio, kNodesPower);
}

// A graded stage and the nodes of its proof, the start of a walk.
struct Start {
    const rules::Stage& stage;
    std::int64_t difficulty, proofNodes;
};

// A few steps from a graded stage towards the aim, each to the neighbour of the last foretold
// nearest it, ending early at one foretold within the tolerance. Every neighbour built counts in
// `tried`. Nothing when the stage's wires cannot be changed so.
std::optional<Candidate> walkTowardsAim(const Start& start, const GenerateOptions& o,
                                        std::int64_t tolerance, Random& rng, int& tried) {
    std::optional<Candidate> step;
    double value = static_cast<double>(start.difficulty);
    for (int s = 0; s < kSteps; ++s) {
        const rules::Stage& from = step ? step->stage : start.stage;
        const std::int64_t fromNodes = step ? step->proofNodes : start.proofNodes;
        std::optional<Candidate> nearest;
        double nearestValue = 0, nearestDistance = 0;
        for (int n = 0; n < kNeighbours && tried < o.attempts; ++n) {
            ++tried;
            auto next = neighbourOf(from, o, rng);
            if (!next) continue;
            const double v = foretold(value, fromNodes, next->proofNodes);
            const double d = std::abs(v - static_cast<double>(o.difficulty));
            if (!nearest || d < nearestDistance) {
                nearest = std::move(next), nearestValue = v, nearestDistance = d;
            }
            if (nearestDistance <= static_cast<double>(tolerance)) break;
        }
        if (!nearest) break;
        step = std::move(nearest);
        value = nearestValue;
        if (nearestDistance <= static_cast<double>(tolerance)) break;
    }
    return step;
}

}  // namespace

std::optional<Generated> generate(const GenerateOptions& options, std::uint64_t seed) {
    GenerateOptions o = options;
    o.width = std::clamp(o.width, 1, rules::kGridSize);
    o.height = std::clamp(o.height, 1, rules::kGridSize);
    // A bulb takes at least one wire end, so a limit below 1 leaves no stage.
    if (o.powers < 1 || o.bulbs < 1 || o.maxNumber < 1 || o.powers + o.bulbs > o.width * o.height)
        return std::nullopt;
    Random rng(seed);
    int tried = 0, unique = 0, graded = 0;
    const auto made = [&](std::optional<Generated> g) {
        if (g) g->tried = tried, g->unique = unique, g->graded = graded;
        return g;
    };
    const auto passes = [&](const rules::Stage& stage, const Grade& g) {
        return (o.guessing || g.searchNodes == 0) && (!o.accept || o.accept(stage, g));
    };
    if (o.difficulty < 0) {
        while (tried < o.attempts) {
            ++tried;
            auto candidate = makeOne(o, rng);
            if (!candidate) continue;
            ++unique;
            const Grade g = grade(Puzzle(candidate->stage.grid, PowerSources::MayStayUnwired));
            ++graded;
            if (passes(candidate->stage, g)) return made(Generated{candidate->stage, g});
        }
        return std::nullopt;
    }
    // Aiming: new networks until one grades and passes, then, once the nearest so far is within
    // reach of the aim, walks from it to neighbours foretold nearer, until one grades near
    // enough or the candidates run out. A candidate graded past the best one's distance above the
    // aim cannot replace it; before there is a best one, a candidate far harder than the aim is
    // set aside ungraded and only graded when nothing nearer turns up. A new network whose proof
    // took as many nodes as one already found too hard, or on a crowded board as many as foretell
    // a grade past the first reach, is foretold too hard and left ungraded.
    const std::int64_t tolerance = toleranceOf(o);
    const auto distance = [&](const Grade& g) { return std::llabs(g.difficulty - o.difficulty); };
    std::optional<Generated> best;
    std::int64_t bestNodes = 1;
    const bool crowded = o.bulbs + o.powers >= kCrowded * o.width * o.height &&
                         static_cast<double>(o.difficulty) >= kEasyAimPerBulb * o.bulbs;
    const auto withinReach = [&] {
        return best && (bestNodes >= kForetellingNodes || crowded) &&
               static_cast<double>(distance(best->grade)) <=
                   kNeighbourReach * static_cast<double>(o.difficulty);
    };
    std::optional<rules::Stage> farOff;
    const std::int64_t firstGiveUp =
        std::llround(kFirstReach * static_cast<double>(o.difficulty)) + tolerance;
    std::int64_t tooHardNodes = crowded
                                    ? nodesForetoldAbove(static_cast<double>(firstGiveUp), o.bulbs)
                                    : std::numeric_limits<std::int64_t>::max();
    int found = 0, skipped = 0;
    // A walk may come back to a stage graded before (its start, most often); it counts as a look.
    std::vector<rules::Grid> gradedGrids;
    while (tried < o.attempts && found < o.candidates) {
        const bool walking = withinReach();
        std::optional<Candidate> candidate;
        if (walking) {
            candidate = walkTowardsAim({best->stage, best->grade.difficulty, bestNodes}, o,
                                       tolerance, rng, tried);
            // A stage whose wires cannot be changed so counts as a look, so such a search ends.
            if (!candidate) {
                ++found;
                continue;
            }
        } else {
            ++tried;
            candidate = makeOne(o, rng);
            if (!candidate) continue;
            if (candidate->proofNodes >= tooHardNodes &&
                skipped < kSkippedPerCandidate * o.candidates) {
                ++skipped;
                continue;
            }
        }
        if (std::find(gradedGrids.begin(), gradedGrids.end(), candidate->stage.grid) !=
            gradedGrids.end()) {
            ++found;
            continue;
        }
        gradedGrids.push_back(candidate->stage.grid);
        ++unique;
        ++found;
        const std::int64_t giveUpAbove =
            best ? o.difficulty + distance(best->grade) - 1 : firstGiveUp;
        const Grade g =
            grade(Puzzle(candidate->stage.grid, PowerSources::MayStayUnwired), giveUpAbove);
        if (g.gaveUp) {
            if (!best && !farOff) farOff = candidate->stage;
            if (!walking && candidate->proofNodes >= kForetellingNodes)
                tooHardNodes = std::min(tooHardNodes, candidate->proofNodes);
            continue;
        }
        ++graded;
        if (!passes(candidate->stage, g)) continue;
        if (!best || distance(g) < distance(best->grade)) {
            best = Generated{candidate->stage, g};
            bestNodes = candidate->proofNodes;
        }
        if (distance(best->grade) <= tolerance) break;
    }
    if (!best && farOff) {
        const Grade g = grade(Puzzle(farOff->grid, PowerSources::MayStayUnwired));
        ++graded;
        if (passes(*farOff, g)) best = Generated{*farOff, g};
    }
    return made(best);
}

}  // namespace stagegen
