// Reading a script: every line is checked before anything runs, so a bad line stops the run
// with its number before the game has changed anything.
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/Script.h"
#include "engine/NumberText.h"

namespace {

// This limit and the one on moves are also spelled out in parseLine()'s messages, so change both
// places together.
constexpr double kMaxWait = 24 * 60 * 60;  // seconds
constexpr int kMaxMoves = 10000;
constexpr double kMaxCoordinate = 100000;

// The whole word must be a number, and infinity and NaN are refused: a NaN would slip through the
// range checks in parseLine(), as its comparisons are false.
bool toNumber(const std::string& word, double& out) {
    return eng::readNumber(word, out) == word.data() + word.size() && std::isfinite(out);
}

bool toInt(const std::string& word, int& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// A '#' cuts the line even inside a word, so "dump a#b" names the file "a". Without one, find()
// gives npos and the whole line is kept. File names can't contain spaces, as there is no quoting.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// One row describes the arguments of one command; parseLine() checks them from the row, so a new
// command of a known shape needs only a Kind and a row.
struct Shape {
    const char* name;
    ScriptCommand::Kind kind;
    int numbers;  // required numbers
    bool optionalMoves;
    bool file;
    bool cells;  // numbers are cell coordinates 0..8
};

const Shape kShapes[] = {
    {"wait", ScriptCommand::Wait, 1, false, false, false},
    {"tap", ScriptCommand::Tap, 2, false, false, false},
    {"drag", ScriptCommand::Drag, 4, true, false, false},
    {"tapcell", ScriptCommand::TapCell, 2, false, false, true},
    {"dragcell", ScriptCommand::DragCell, 4, true, false, true},
    {"dump", ScriptCommand::Dump, 0, false, true, false},
    {"screenshot", ScriptCommand::Screenshot, 0, false, true, false},
    {"reward", ScriptCommand::Reward, 1, false, false, false},
    {"signin", ScriptCommand::SignIn, 0, false, false, false},
    {"signout", ScriptCommand::SignOut, 0, false, false, false},
    {"quit", ScriptCommand::Quit, 0, false, false, false},
};

// Empty when the words make a good command.
std::string parseLine(const std::vector<std::string>& w, ScriptCommand& c) {
    // The words must not be empty, which parseScript() ensures. "key" takes a fixed word instead
    // of numbers or a file, so it is handled outside the table.
    if (w[0] == "key") {
        if (w.size() != 2 || w[1] != "back") return "key wants exactly one key: back";
        c.kind = ScriptCommand::KeyBack;
        return "";
    }
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
        if (w[0] == s.name) shape = &s;
    if (!shape) return "unknown command '" + w[0] + "'";
    c.kind = shape->kind;
    const size_t args = w.size() - 1;
    // File commands end here; their row's number count is not looked at.
    if (shape->file) {
        if (args != 1) return w[0] + " wants one file name";
        c.file = w[1];
        return "";
    }
    // For drag this is 4 + 1 = 5: "drag 1 2 3 4" keeps the default of 10 moves, "drag 1 2 3 4 20"
    // sets 20, and a sixth argument is an error.
    size_t allowed = static_cast<size_t>(shape->numbers) + (shape->optionalMoves ? 1 : 0);
    if (args < static_cast<size_t>(shape->numbers) || args > allowed)
        return w[0] + " wants " + std::to_string(shape->numbers) + " numbers" +
               (shape->optionalMoves ? " and an optional number of moves" : "");
    for (int i = 0; i < shape->numbers; ++i) {
        const std::string& word = w[static_cast<size_t>(i) + 1];
        // Cells and reward numbers must be whole, so "tapcell 1.5 2" is refused. Only cells have a
        // range check here; any int passes for a reward.
        if (shape->cells || c.kind == ScriptCommand::Reward) {
            int n = 0;
            if (!toInt(word, n)) return "'" + word + "' is not a whole number";
            if (shape->cells && (n < 0 || n > 8)) return "cell " + word + " is outside 0..8";
            c.numbers.push_back(n);
        } else {
            double d = 0;
            if (!toNumber(word, d)) return "'" + word + "' is not a number";
            if (std::fabs(d) > kMaxCoordinate) return "'" + word + "' is too large";
            c.numbers.push_back(d);
        }
    }
    // The count check above guarantees that numbers[0] exists for a wait.
    if (c.kind == ScriptCommand::Wait && (c.numbers[0] < 0 || c.numbers[0] > kMaxWait))
        return "wait wants 0 to 86400 seconds";
    // For commands without optional moves, args equals allowed too, so the second test is needed
    // to keep their last word from being read as moves.
    if (args == allowed && shape->optionalMoves) {
        const std::string& word = w.back();
        if (!toInt(word, c.moves) || c.moves < 1 || c.moves > kMaxMoves)
            return "moves must be a whole number from 1 to 10000, not '" + word + "'";
    }
    return "";
}

}  // namespace

ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count as well, so the number matches what an editor shows.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        ScriptCommand c;
        c.line = lineNo;
        std::string error = parseLine(w, c);
        if (!error.empty()) {
            result.errorLine = lineNo;
            result.error = error;
            // Drops the good commands read so far: a result with an error holds no commands to
            // run.
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}
