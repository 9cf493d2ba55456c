/*
 * Judges one parsed stage by independent checks, each appending to the caller's list a fault that
 * pairs the offending record's text with a reason, or an empty record when the whole stage is at
 * fault. Nothing is thrown or returned, so a check that finds nothing leaves the list as it was.
 * The record checks read the map directly, while the later ones rebuild a rules::Stage from it.
 * Where a solution wire is blamed, its position also indexes map.wires, so both lists must keep
 * the same order. Solutions are compared as sets of direction-free keys, which makes record order
 * irrelevant.
 */
#include "tools/stagegen/StageFaults.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "board/rules/BoardState.h"
#include "board/rules/Rules.h"
#include "tools/stagegen/Layout.h"
#include "tools/stagegen/Solver.h"

namespace stagegen {

using rules::Cell;
using rules::Wire;

namespace {

std::string cellName(Cell c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// A wire as an unordered pair of cells with its type, to compare solutions.
using WireKey = std::tuple<int, int, int, int, int>;

// The end with the smaller x, then the smaller y, comes first. A single wire from (3, 1) to (1, 1)
// and one from (1, 1) to (3, 1) both give {1, 1, 3, 1, 100}.
WireKey keyOf(const Wire& w) {
    const bool swap = std::tie(w.b.x, w.b.y) < std::tie(w.a.x, w.a.y);
    const Cell p = swap ? w.b : w.a, q = swap ? w.a : w.b;
    return {p.x, p.y, q.x, q.y, w.type};
}

std::set<WireKey> keysOf(const std::vector<Wire>& wires) {
    std::set<WireKey> keys;
    for (const Wire& w : wires) keys.insert(keyOf(w));
    return keys;
}

// A single from (1, 2) to (3, 2) and a double on to (3, 4) read "(1, 2)-(3, 2) (3, 2)=(3, 4)". Any
// type but 100 is shown as double.
std::string wiresText(const std::vector<Wire>& wires) {
    std::string text;
    for (const Wire& w : wires) {
        text +=
            (text.empty() ? "" : " ") + cellName(w.a) + (w.type == 100 ? "-" : "=") + cellName(w.b);
    }
    return text;
}

// Cells strictly between two cells of one row or column.
std::vector<Cell> cellsBetween(Cell a, Cell b) {
    std::vector<Cell> between;
    // The loop below ends only on meeting b exactly, so a pair sharing neither row nor column
    // could step past it and never stop.
    if (a == b || (a.x != b.x && a.y != b.y)) return between;
    // Each difference of comparisons is -1, 0 or 1. From (1, 2) to (4, 2) the step is (1, 0),
    // giving (2, 2) and (3, 2); for adjacent cells the first step is already b and the list stays
    // empty.
    const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
    for (Cell c{a.x + dx, a.y + dy}; !(c == b); c = {c.x + dx, c.y + dy}) between.push_back(c);
    return between;
}

bool isBulb(int kind) {
    return kind == rules::CELL_BULB || kind == rules::CELL_QUESTION;
}

// The play screen's arrow on the stepping-down stage points a little under the middle of the
// board: on three columns and two rows that is the middle column's lower cell, which must be
// an empty cell under a single wire.
void checkArrowCell(const rules::Stage& s, StageFaults& faults) {
    const Extent e = extentOf(s.grid);
    if (e.columns() != 3 || e.rows() != 2) {
        faults.push_back({"", "the arrow's cell needs three columns and two rows"});
        return;
    }
    // The middle of three columns is one right of minX, and minY is the lower row: with minX 1 and
    // minY 1 the target is (2, 1).
    const Cell target{e.minX + 1, e.minY};
    const bool underSingle =
        !s.grid.occupied(target) &&
        std::any_of(s.solution.begin(), s.solution.end(), [&](const Wire& w) {
            const auto between = cellsBetween(w.a, w.b);
            return w.type == rules::LINE_SINGLE &&
                   std::find(between.begin(), between.end(), target) != between.end();
        });
    if (!underSingle) {
        faults.push_back({"", "the arrow's cell " + cellName(target) +
                                  " is not an empty cell under a single wire"});
    }
}

}  // namespace

// A cell at (2, 3) of kind 1 with number 4 becomes "2#3#1#4#", closing mark included.
std::string recordText(const rules::CellRecord& cell) {
    return std::to_string(cell.x) + "#" + std::to_string(cell.y) + "#" + std::to_string(cell.kind) +
           "#" + std::to_string(cell.number) + "#";
}

// Coordinates are written times 96: a single wire from (1, 2) to (3, 2) becomes
// "100#96#192#288#192#".
std::string recordText(const rules::WireRecord& wire) {
    std::string text = std::to_string(wire.type);
    for (int v : {wire.x1, wire.y1, wire.x2, wire.y2}) text += "#" + std::to_string(v * 96);
    return text + "#";
}

void checkCells(const rules::MapFile& map, StageFaults& faults) {
    int bulbs = 0, powers = 0;
    for (const rules::CellRecord& c : map.cells) {
        if (c.kind != rules::CELL_POWER && !isBulb(c.kind)) {
            faults.push_back({recordText(c), "cell kind must be 1, 2 or 4"});
            // An unknown kind counts as neither bulb nor power source, so it can't hide that the
            // stage lacks one.
            continue;
        }
        if (c.kind == rules::CELL_POWER) {
            ++powers;
            // Zero is valid here, unlike for bulbs: it marks a power source that shows no number.
            if (c.number < 0 || c.number > kMaxEnds) {
                faults.push_back({recordText(c), "power source number must be 0..8"});
            }
        } else {
            ++bulbs;
            if (c.number < 1 || c.number > kMaxEnds) {
                faults.push_back({recordText(c), "bulb number must be 1..8"});
            }
        }
    }
    if (bulbs == 0) faults.push_back({"", "stage has no bulb"});
    if (powers == 0) faults.push_back({"", "stage has no power source"});
}

void checkSolutionRecords(const rules::MapFile& map, StageFaults& faults) {
    const rules::Stage stage = rules::stageOf(map);
    if (map.wires.empty()) faults.push_back({"", "stage has no solution wires"});
    std::set<WireKey> pairs;  // cells joined so far, whatever the type
    for (const rules::WireRecord& w : map.wires) {
        const std::string text = recordText(w);
        const Cell a{w.x1, w.y1}, b{w.x2, w.y2};
        // A wrong type doesn't end the record's checks, so one record can collect several faults.
        // The two shape faults below do end them, because the later steps need a straight run
        // between two different cells.
        if (w.type != rules::LINE_SINGLE && w.type != rules::LINE_DOUBLE) {
            faults.push_back({text, "solution type must be 100 or 102"});
        }
        if (a == b) {
            faults.push_back({text, "wire joins a cell to itself"});
            continue;
        }
        if (a.x != b.x && a.y != b.y) {
            faults.push_back({text, "wire runs along neither a row nor a column"});
            continue;
        }
        for (Cell end : {a, b}) {
            if (!stage.grid.occupied(end)) {
                faults.push_back({text, "wire end " + cellName(end) + " is an empty cell"});
            }
        }
        for (Cell c : cellsBetween(a, b)) {
            if (stage.grid.occupied(c)) {
                faults.push_back({text, "wire passes over the occupied cell " + cellName(c)});
            }
        }
        // Type 0 stands in for the real one, so a single and a double between the same cells
        // collide, in whichever direction each was written.
        if (!pairs.insert(keyOf(Wire{0, a, b})).second) {
            faults.push_back({text, "an earlier record joins the same two cells"});
        }
    }
}

void checkSolutionClears(const rules::MapFile& map, StageFaults& faults) {
    const rules::Stage stage = rules::stageOf(map);
    const auto& wires = stage.solution;
    for (size_t i = 0; i < wires.size(); ++i) {
        // Starting at i + 1 visits each pair once and puts the fault on the later record, naming
        // the earlier one in the reason.
        for (size_t j = i + 1; j < wires.size(); ++j) {
            if (rules::wiresCross(wires[i], wires[j])) {
                faults.push_back({recordText(map.wires[j]),
                                  "wire crosses the record " + recordText(map.wires[i])});
            }
        }
    }
    // The solution laid on the board, judged as the game judges it.
    rules::BoardState laid = rules::freshBoard(stage.grid, stage.solution);
    // Whatever wires the fresh board starts with are replaced by the full solution, so the ends
    // counted below are those of the finished stage.
    laid.wires = wires;
    const rules::Evaluation verdict = rules::evaluate(laid);
    bool numbersKept = true;
    for (const rules::CellRecord& c : map.cells) {
        const int ends = verdict.at({c.x, c.y}).ends;
        // A "?" bulb is held to its stored number too, though the player can't see it; a power
        // source is held to its number only above zero.
        const bool shown = isBulb(c.kind) || c.number > 0;
        std::string reason;
        if (c.kind == rules::CELL_POWER && ends == 0) reason = "power source has no wire";
        // This reason replaces the one above: an unwired power source numbered 3 is reported as
        // needing 3 ends and getting 0, and only one without a number keeps "has no wire".
        if (shown && ends != c.number) {
            reason = "needs " + std::to_string(c.number) + " wire ends, the solution gives " +
                     std::to_string(ends);
        }
        if (!reason.empty()) faults.push_back({recordText(c), reason}), numbersKept = false;
    }
    // Blaming the connection makes sense only once every number fits; otherwise the faults above
    // already account for an unsolved verdict.
    if (numbersKept && !verdict.solved) {
        faults.push_back({"", "the solution leaves cells cut off from every power source"});
    }
}

void checkUnique(const rules::MapFile& map, StageFaults& faults) {
    const rules::Stage stage = rules::stageOf(map);
    const auto stored = keysOf(stage.solution);
    // Under the clear test first, then as a player who leaves a power source unwired would try
    // it: a second solution there would be one the game refuses for a rule it never shows.
    for (PowerSources powers : {PowerSources::MustBeWired, PowerSources::MayStayUnwired}) {
        // A limit of 2 is enough: of two different solutions at least one isn't the stored one, so
        // the loop below is sure to find something to report.
        const SolveResult result = solve(stage.grid, 2, powers);
        const std::string when =
            powers == PowerSources::MustBeWired ? "" : " when a power source may stay unwired";
        if (result.solutions == 0) {
            faults.push_back({"", "the stage has no solution" + when});
            // Returning at the first finding means one fault at most, and the looser rule is tried
            // only when the clear test found the stored solution alone.
            return;
        }
        for (const auto& found : result.found) {
            if (keysOf(found) == stored) continue;
            // With a single solution found that differs from the stored one, the stored wires
            // themselves don't solve the stage, hence the other wording.
            faults.push_back(
                {"", (result.solutions > 1 ? "the stage has another solution"
                                           : "the only solution is not the stored one") +
                         when + ": " + wiresText(found)});
            return;
        }
    }
}

void checkTutorial(int stage, const rules::MapFile& map, StageFaults& faults) {
    const rules::Stage s = rules::stageOf(map);
    if (stage == 1 || stage == 2) {
        // The dotted guide runs across the centre of cell (2, 2): the first wire goes there.
        const int type = stage == 1 ? rules::LINE_SINGLE : rules::LINE_DOUBLE;
        // The wire must pass over the cell, not end there: (1, 2) to (3, 2) fits, while (2, 2) to
        // (4, 2) fails because its smaller x isn't below 2.
        const bool guided = !s.grid.occupied({2, 2}) &&
                            std::any_of(s.solution.begin(), s.solution.end(), [&](const Wire& w) {
                                return w.type == type && w.a.y == 2 && w.b.y == 2 &&
                                       std::min(w.a.x, w.b.x) < 2 && std::max(w.a.x, w.b.x) > 2;
                            });
        if (!guided) {
            faults.push_back({"", std::string("the guide's ") + (stage == 1 ? "single" : "double") +
                                      " wire across cell (2, 2) is not in the solution"});
        }
    }
    if (stage == 3) {
        // The stage starts with every solution wire doubled; the player can only step a wire
        // down by tapping an empty cell under it, so every single wire needs one and no double
        // wire may have one (a slip there could never be undone by laying).
        bool single = false, dbl = false;
        for (size_t i = 0; i < s.solution.size(); ++i) {
            const Wire& w = s.solution[i];
            const bool isSingle = w.type == rules::LINE_SINGLE;
            (isSingle ? single : dbl) = true;
            // A wire from (1, 1) to (2, 1) has no cell between its ends and so may only be double;
            // one from (1, 1) to (3, 1) has (2, 1) and may only be single.
            const bool stepable = !cellsBetween(w.a, w.b).empty();
            if (isSingle && !stepable) {
                faults.push_back(
                    {recordText(map.wires[i]), "no empty cell to step this wire down"});
            }
            if (!isSingle && stepable) {
                faults.push_back({recordText(map.wires[i]),
                                  "an empty cell under this double wire would step it down"});
            }
        }
        // Without a single wire the all-double start would already be the solution, leaving
        // nothing to step down.
        if (!single || !dbl) {
            faults.push_back({"", "stepping down from all double needs single and double wires"});
        }
        checkArrowCell(s, faults);
    }
}

}  // namespace stagegen
