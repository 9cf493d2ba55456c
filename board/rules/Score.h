#pragma once
// What a clear earns: its score and its stars.

namespace rules {

struct ClearResult {
    int score = 0;
    int stars = 1;
};

// 100 a bulb less 5 a move; 3 stars from 80 per cent of the full score, 2 from 55, else 1.
// A clear that took hints earns at most 2 stars. Its score is held just under the three-star
// mark, so the stars still follow the score: a later clear without hints and with 3 stars always
// counts as better, and a clear with hints never replaces a record of 3 stars.
ClearResult clearResult(int bulbs, int moves, bool hinted);

}  // namespace rules
