/*
 * Turns stage text into cell and wire records, and such records back into text. One pass over the
 * characters gathers fields at '#' and closes a record at ','. The finished record is checked as a
 * cell or as a wire and lands in the result or, with a reason, among the skipped ones. A reader
 * holds the partial result and the cells already taken, so it serves a single text.
 */
#include "board/rules/MapFile.h"

#include <climits>

#include "board/rules/Grid.h"

namespace rules {

namespace {

constexpr int kMaxFields = 5;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string trimmed(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

bool onAxis(int v) {
    return v >= 0 && v < kGridSize;
}

// A wire end must be the centre of a cell: a multiple of 96 in 0..768.
bool isCellCentre(int v) {
    return v >= 0 && v <= kCellSize * (kGridSize - 1) && v % kCellSize == 0;
}

struct RawRecord {
    int index;
    std::string text;
    std::vector<int> fields;
};

class MapReader {
  public:
    MapFile read(std::string_view text) {
        int index = 0;
        std::string field;   // survives a comma: leftover text joins the next record's first field
        std::string record;  // the record's own text, for notes
        std::vector<int> fields;
        for (char c : text) {
            if (c == ',') {
                handle({++index, trimmed(record), fields});
                fields.clear();
                // The field is not cleared here, so the next record's own text must start with the
                // same leftover: "5,3#" gives that record a first field of 53.
                record = field;
            } else if (c == '#') {
                fields.push_back(parseField(field));
                field.clear();
                record += c;
            } else {
                field += c;
                record += c;
            }
        }
        return std::move(map_);
    }

  private:
    void skip(const RawRecord& r, std::string reason) {
        map_.skipped.push_back({r.index, r.text, std::move(reason)});
    }

    void handle(RawRecord r) {
        // Checked before the resize, which would silently cut the extra fields off.
        if (r.fields.size() > kMaxFields) return skip(r, "more than five fields");
        r.fields.resize(kMaxFields, 0);
        if (r.fields[0] < 100) return handleCell(r);
        handleWire(r);
    }

    void handleCell(const RawRecord& r) {
        const int x = r.fields[0], y = r.fields[1], kind = r.fields[2], number = r.fields[3];
        if (kind <= 0) return;  // the game ignores such records without a word
        // The range check must come before taken_ is indexed, and the kind check before the cell
        // is marked, so that a rejected record does not block a later good one for the same cell.
        if (!onAxis(x) || !onAxis(y)) return skip(r, "cell outside the 9 x 9 grid");
        if (kind > 4) return skip(r, "cell kind above 4");
        if (taken_[x][y]) return skip(r, "cell listed twice");
        taken_[x][y] = true;
        map_.cells.push_back({x, y, kind == 3 ? 2 : kind, number});
    }

    void handleWire(const RawRecord& r) {
        for (int i = 1; i < kMaxFields; ++i) {
            if (!isCellCentre(r.fields[i])) return skip(r, "wire end is not the centre of a cell");
        }
        // A hint would lay such a wire from a cell to itself (and charge for it).
        if (r.fields[1] == r.fields[3] && r.fields[2] == r.fields[4])
            return skip(r, "wire ends are the same cell");
        // The division is exact because the ends were checked above: 288 / 96 gives 3.
        map_.wires.push_back({r.fields[0], r.fields[1] / kCellSize, r.fields[2] / kCellSize,
                              r.fields[3] / kCellSize, r.fields[4] / kCellSize});
    }

    MapFile map_;
    bool taken_[kGridSize][kGridSize] = {};
};

}  // namespace

int parseField(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && isSpace(field[i])) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        // Held at one above INT_MAX after every digit, so a long run of digits cannot overflow,
        // and -2147483648 still comes out as INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

MapFile parseMap(std::string_view text) {
    return MapReader().read(text);
}

std::string writeMap(const MapFile& map) {
    std::string out;
    for (const CellRecord& c : map.cells) {
        out += std::to_string(c.x) + "#" + std::to_string(c.y) + "#" + std::to_string(c.kind) +
               "#" + std::to_string(c.number) + "#,\n";
    }
    for (const WireRecord& w : map.wires) {
        out += std::to_string(w.type);
        for (int v : {w.x1, w.y1, w.x2, w.y2}) out += "#" + std::to_string(v * kCellSize);
        // The line feed after the comma is carried into the next record's first field, where
        // parseField skips it as white space.
        out += "#,\n";
    }
    return out;
}

}  // namespace rules
