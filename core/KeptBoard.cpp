/*
 * Turns an unfinished board into a short settings text and back into a board state. On the way out
 * keptOf picks the wires and revealed indices from a state, and storeKeptBoard writes them under
 * the package's key. On the way in loadKeptBoard only parses the text; restoreOn then replays it
 * on a fresh board and decides whether it fits. A failure at either step yields nothing, not a
 * partly restored board.
 */
#include "core/KeptBoard.h"

#include <charconv>

#include "engine/Services.h"

namespace {

// Whole numbers separated by `sep`; nothing when any piece is not a number.
std::optional<std::vector<int>> numbers(std::string_view text, char sep) {
    std::vector<int> out;
    // An empty text is an empty list, not an error, so a board without revealed hints reads back.
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        const std::string_view piece = text.substr(start, end - start);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character it cannot use, so the end check refuses a piece
        // like "3x"; an empty piece, as in "1,,2", fails too.
        if (ec != std::errc() || ptr != piece.data() + piece.size() || piece.empty())
            return std::nullopt;
        out.push_back(value);
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

}  // namespace

// Stage 12 with 7 moves, no wires and hints 0 and 3 gives "12 7||0,3"; both bars are written even
// around an empty section, because the reader wants exactly three parts.
std::string writeKeptBoard(const KeptBoard& kept) {
    std::string out = std::to_string(kept.stage) + " " + std::to_string(kept.moves) + "|";
    for (size_t i = 0; i < kept.wires.size(); ++i) {
        const rules::Wire& w = kept.wires[i];
        if (i) out += ",";
        out += std::to_string(w.type) + " " + std::to_string(w.a.x) + " " + std::to_string(w.a.y) +
               " " + std::to_string(w.b.x) + " " + std::to_string(w.b.y);
    }
    out += "|";
    for (size_t i = 0; i < kept.revealed.size(); ++i)
        out += (i ? "," : "") + std::to_string(kept.revealed[i]);
    return out;
}

std::optional<KeptBoard> readKeptBoard(std::string_view text) {
    const auto parts = split(text, '|');
    if (parts.size() != 3) return std::nullopt;
    const auto head = numbers(parts[0], ' ');
    if (!head || head->size() != 2) return std::nullopt;
    KeptBoard kept;
    kept.stage = (*head)[0];
    kept.moves = (*head)[1];
    if (kept.moves < 0) return std::nullopt;
    // split returns one empty piece for an empty text, which would fail as a five-number record,
    // so a board without wires skips the loop.
    if (!parts[1].empty()) {
        for (std::string_view record : split(parts[1], ',')) {
            const auto w = numbers(record, ' ');
            if (!w || w->size() != 5) return std::nullopt;
            kept.wires.push_back({(*w)[0], {(*w)[1], (*w)[2]}, {(*w)[3], (*w)[4]}});
        }
    }
    const auto revealed = numbers(parts[2], ',');
    if (!revealed) return std::nullopt;
    kept.revealed = *revealed;
    return kept;
}

std::optional<rules::BoardState> restoreOn(const rules::BoardState& fresh, const KeptBoard& kept) {
    rules::BoardState state = fresh;
    state.wires.clear();
    std::fill(state.revealed.begin(), state.revealed.end(), false);
    for (const rules::Wire& w : kept.wires) {
        if (w.type != rules::LINE_SINGLE && w.type != rules::LINE_DOUBLE) return std::nullopt;
        rules::Move laid = rules::lay(state, w.a, w.b);
        // A double wire takes two moves: lay comes first, and doubleWire works on the state it
        // returned.
        if (laid && w.type == rules::LINE_DOUBLE) laid = rules::doubleWire(*laid.state, w.a, w.b);
        if (!laid) return std::nullopt;
        state = std::move(*laid.state);
    }
    for (int i : kept.revealed) {
        if (i < 0 || i >= static_cast<int>(state.solution.size())) return std::nullopt;
        // A revealed solution wire always lies on the board as the solution has it.
        const rules::Wire& solution = state.solution[i];
        // Looked up once all wires are laid; a hint whose wire is absent or of another type
        // rejects the whole board.
        const int at = rules::wireBetween(state, solution.a, solution.b);
        if (at < 0 || state.wires[at].type != solution.type) return std::nullopt;
        state.revealed[i] = true;
    }
    return state;
}

KeptBoard keptOf(int stage, int moves, const rules::BoardState& state) {
    KeptBoard kept{stage, moves, state.wires, {}};
    for (size_t i = 0; i < state.revealed.size(); ++i)
        if (state.revealed[i]) kept.revealed.push_back(static_cast<int>(i));
    return kept;
}

std::string keptBoardKey(int package) {
    return "KeptBoard" + std::to_string(package);
}

std::optional<KeptBoard> loadKeptBoard(const eng::Settings& settings, int package) {
    const std::string text = settings.getString(keptBoardKey(package));
    if (text.empty()) return std::nullopt;
    return readKeptBoard(text);
}

void storeKeptBoard(eng::Settings& settings, int package, const std::optional<KeptBoard>& kept) {
    const std::string key = keptBoardKey(package);
    if (!kept) {
        if (!settings.has(key)) return;
        settings.remove(key);
    } else {
        const std::string text = writeKeptBoard(*kept);
        // An unchanged text returns before the flush, as an absent key does above, so repeated
        // calls write nothing.
        if (settings.has(key) && settings.getString(key) == text) return;
        settings.setString(key, text);
    }
    settings.flush();
}
