#include "tools/stagegen/Rewire.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "board/rules/Rules.h"

namespace stagegen {

using rules::Cell;
using rules::Wire;

namespace {

constexpr int kCells = rules::kGridSize * rules::kGridSize;

int indexOf(Cell c) {
    return c.x * rules::kGridSize + c.y;
}

// Wire ends by the pair of cells a wire joins: a slot for each cell's right and upper neighbour.
class WireEnds {
  public:
    explicit WireEnds(const std::vector<Wire>& wires) {
        for (const Wire& w : wires)
            ends_[slotOf(w)] = static_cast<std::int8_t>(rules::lineEnds(w.type));
    }
    int at(const Wire& pair) const { return ends_[slotOf(pair)]; }

  private:
    static int slotOf(const Wire& w) {
        const bool row = w.a.y == w.b.y;
        const Cell low = (row ? w.a.x < w.b.x : w.a.y < w.b.y) ? w.a : w.b;
        return 2 * indexOf(low) + (row ? 0 : 1);
    }
    std::array<std::int8_t, 2 * kCells> ends_{};
};

bool samePair(const Wire& p, const Wire& q) {
    return (p.a == q.a && p.b == q.b) || (p.a == q.b && p.b == q.a);
}

int typeWithEnds(int ends) {
    return ends == 1 ? rules::LINE_SINGLE : rules::LINE_DOUBLE;
}

// Every occupied cell in a group of wired cells that holds a power source, and every power
// source wired.
bool everyCellPowered(const rules::Grid& grid, const std::vector<Wire>& wires) {
    std::array<int, kCells> group;
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&](int c) {
        while (group[c] != c) c = group[c] = group[group[c]];
        return c;
    };
    std::array<bool, kCells> wired{}, powered{};
    for (const Wire& w : wires) {
        wired[indexOf(w.a)] = wired[indexOf(w.b)] = true;
        group[root(indexOf(w.a))] = root(indexOf(w.b));
    }
    for (int c = 0; c < kCells; ++c) {
        if (grid.kind[c / rules::kGridSize][c % rules::kGridSize] != rules::CELL_POWER) continue;
        if (!wired[c]) return false;
        powered[root(c)] = true;
    }
    for (int c = 0; c < kCells; ++c) {
        if (grid.kind[c / rules::kGridSize][c % rules::kGridSize] != rules::CELL_EMPTY &&
            !powered[root(c)])
            return false;
    }
    return true;
}

// A bulb keeps its number whether it shows it or hides it behind "?": the player's answer must
// still meet it.
bool hasNumber(const rules::Grid& grid, Cell c) {
    return grid.kindAt(c) == rules::CELL_BULB || grid.kindAt(c) == rules::CELL_QUESTION;
}

bool crossesAny(const std::vector<Wire>& wires, const Wire& wire) {
    return std::any_of(wires.begin(), wires.end(),
                       [&](const Wire& w) { return rules::wiresCross(w, wire); });
}

// The wire between `pair`'s cells set to `ends` (0: taken away), with the numbers of its two
// cells following, when that leaves a solution within the number limit.
bool rewire(rules::Stage& stage, const Wire& pair, int before, int ends, int maxNumber) {
    for (Cell c : {pair.a, pair.b}) {
        if (!hasNumber(stage.grid, c)) continue;
        const int number = stage.grid.numberAt(c) + ends - before;
        if (number < 1 || number > maxNumber) return false;
    }
    auto& wires = stage.solution;
    const auto at =
        std::find_if(wires.begin(), wires.end(), [&](const Wire& w) { return samePair(w, pair); });
    if (before == 0) {
        const Wire added{typeWithEnds(ends), pair.a, pair.b};
        if (crossesAny(wires, added)) return false;
        wires.push_back(added);
    } else if (ends > 0) {
        at->type = typeWithEnds(ends);
    } else {
        const Wire taken = *at;
        const auto place = wires.erase(at);
        // Taking a wire away may cut cells off from the power sources; a refused change leaves
        // the solution as it was, in its order.
        if (!everyCellPowered(stage.grid, wires)) {
            wires.insert(place, taken);
            return false;
        }
    }
    for (Cell c : {pair.a, pair.b}) {
        if (hasNumber(stage.grid, c)) stage.grid.number[c.x][c.y] += ends - before;
    }
    return true;
}

}  // namespace

namespace {

// The pairs two solutions wire differently, with our ends and theirs.
struct Difference {
    Wire pair;
    int ours, theirs;
};

bool lowerAll(rules::Stage& stage, const std::vector<Difference>& differing, int maxNumber) {
    bool changed = false;
    for (const Difference& d : differing) {
        if (d.ours == 2 && rewire(stage, d.pair, 2, 1, maxNumber)) changed = true;
    }
    for (const Difference& d : differing) {
        if (d.ours == 1 && rewire(stage, d.pair, 1, 0, maxNumber)) changed = true;
    }
    return changed;
}

// The value neither solution has, then the other solution's, where that is more than ours.
bool raiseOne(rules::Stage& stage, const std::vector<Difference>& differing, int maxNumber) {
    for (const Difference& d : differing) {
        for (int ends : {3 - d.ours - d.theirs, d.theirs}) {
            if (ends > d.ours && ends <= 2 && rewire(stage, d.pair, d.ours, ends, maxNumber))
                return true;
        }
    }
    return false;
}

}  // namespace

bool rewireAgainst(rules::Stage& stage, const std::vector<Wire>& other, int maxNumber,
                   RewireOrder order) {
    const WireEnds ours(stage.solution), theirs(other);
    std::vector<Difference> differing;
    for (const Wire& w : other) {
        if (ours.at(w) != theirs.at(w)) differing.push_back({w, ours.at(w), theirs.at(w)});
    }
    for (const Wire& w : stage.solution) {
        if (theirs.at(w) == 0) differing.push_back({w, ours.at(w), 0});
    }
    if (order == RewireOrder::RaiseFirst) {
        return raiseOne(stage, differing, maxNumber) || lowerAll(stage, differing, maxNumber);
    }
    return lowerAll(stage, differing, maxNumber) || raiseOne(stage, differing, maxNumber);
}

}  // namespace stagegen
