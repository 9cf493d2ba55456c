#pragma once
// The board of a stage left unfinished, kept in the stored settings (one stage per package) so
// that coming back to it, also after a restart, finds it as it was, bought hints included.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/BoardState.h"

namespace eng {
class Settings;
}

struct KeptBoard {
    int stage = 0;
    int moves = 0;                   // the attempt's move count so far
    std::vector<rules::Wire> wires;  // in the order they came
    std::vector<int> revealed;       // indices of the solution wires hints have shown

    friend bool operator==(const KeptBoard&, const KeptBoard&) = default;
};

// "stage moves|type x1 y1 x2 y2,...|i,i": small, and plain enough to read in the settings file.
std::string writeKeptBoard(const KeptBoard& kept);
// Nothing when the text is not one written by writeKeptBoard.
std::optional<KeptBoard> readKeptBoard(std::string_view text);

// The kept wires laid again on the stage's board by the rules' own moves (so a kept board can
// never hold what play could not make), then the revealed hints; nothing when they do not fit.
std::optional<rules::BoardState> restoreOn(const rules::BoardState& fresh, const KeptBoard& kept);
KeptBoard keptOf(int stage, int moves, const rules::BoardState& state);

// The settings key of a package's kept board; no key, no kept board.
std::string keptBoardKey(int package);
std::optional<KeptBoard> loadKeptBoard(const eng::Settings& settings, int package);
void storeKeptBoard(eng::Settings& settings, int package, const std::optional<KeptBoard>& kept);
