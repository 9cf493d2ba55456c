#pragma once
// Makes stages with exactly one solution, also for a player who leaves a power source unwired: a
// random network of wires is grown from the power sources within the number limit, its wire ends
// become the bulbs' numbers, the solver's other solutions are ruled out by changing wires or
// adding bulbs (Repair.h), some numbers are hidden behind "?" while the solution stays unique,
// and of several such boards the first near enough the wanted difficulty, or else the nearest,
// is kept. Once one is graded within reach of the aim, the next boards are its neighbours (one
// wire changed, made unique again), which grade near it, instead of new networks, which grade
// anywhere over a range of several times the aim. The same options and seed always make the same
// stage. Grades are those of that player (power sources may stay unwired).

#include <cstdint>
#include <functional>
#include <optional>

#include "board/rules/Stage.h"
#include "tools/stagegen/Grader.h"

namespace stagegen {

struct GenerateOptions {
    int width = 5, height = 5;  // the cells used: columns 0..width-1, rows 0..height-1
    int bulbs = 5;
    int questions = 0;  // "?" bulbs
    int powers = 1;
    int maxNumber = 4;             // no bulb needs more wire ends
    int requireNumber = 0;         // when above 0, some bulb shows exactly this number
    double doubles = 0.35;         // share of double wires
    double loops = 0.3;            // chance of each extra wire that closes a loop
    std::int64_t difficulty = -1;  // wanted difficulty; below 0: the first good board
    int candidates = 12;           // unique boards looked at, at most, when a difficulty is wanted
    double tolerance = 0.1;        // share of the wanted difficulty near enough to stop looking
    int attempts = 4000;           // boards built before giving up
    int repairs = 3;               // bulbs that may be added to make a solution unique (Repair.h)
    int rewires = 12;              // wires of the solution that may be changed to that end
    bool guessing = false;         // keep boards that deductions and trials alone cannot settle
    // A further test every kept board passes (the stage set's own rules); empty: none.
    std::function<bool(const rules::Stage&, const Grade&)> accept;
};

struct Generated {
    rules::Stage stage;
    Grade grade;
    int tried = 0;   // boards built: networks grown and neighbours changed
    int unique = 0;  // of them made unique and graded, fully or until they could not win
    int graded = 0;  // of those graded to the end
};

std::optional<Generated> generate(const GenerateOptions& options, std::uint64_t seed);

}  // namespace stagegen
