#include "board/rules/Score.h"

#include <algorithm>

namespace rules {

namespace {

int starsOf(int score, int bulbs) {
    const int percent =
        bulbs > 0 ? static_cast<int>(static_cast<float>(score) / (bulbs * 100) * 100) : 0;
    return percent >= 80 ? 3 : percent >= 55 ? 2 : 1;
}

}  // namespace

ClearResult clearResult(int bulbs, int moves, bool hinted) {
    ClearResult result;
    result.score = bulbs * 100 - moves * 5;
    // The highest score that still reads below 80 per cent.
    if (hinted) result.score = std::min(result.score, bulbs * 80 - 1);
    result.stars = starsOf(result.score, bulbs);
    return result;
}

}  // namespace rules
