#pragma once
// The stage file format: comma-ended records of hash-ended integer fields.
//
// A cell record is x#y#kind#number#, in cell coordinates; a solution wire record is
// type#x1#y1#x2#y2#, in board coordinates (96 times the cell). The reader follows the game's own
// reader exactly and, beyond it, sets aside records that a stage file never holds (see parseMap).

#include <string>
#include <string_view>
#include <vector>

namespace rules {

struct CellRecord {
    int x, y;    // cell: column 0..8, row 0..8 (row 0 at the bottom)
    int kind;    // 1 power, 2 bulb, 4 hidden-number bulb (a file's kind 3 reads as 2)
    int number;  // wire ends the cell needs; 0 shows no number
};

struct WireRecord {
    int type;            // 100 single; any other value of 100 or more is a double wire
    int x1, y1, x2, y2;  // cell coordinates of the two ends (the file holds 96 times these)
};

struct SkippedRecord {
    int index;           // record number in the file, counted from 1
    std::string text;    // the record as written, without its comma
    std::string reason;  // why the record was set aside
};

struct MapFile {
    std::vector<CellRecord> cells;  // in file order
    std::vector<WireRecord> wires;  // in file order: the stored solution
    std::vector<SkippedRecord> skipped;
};

// A field converts like C's atoi: leading white space, an optional sign, the digits that follow;
// no digits give 0. Values beyond int are clamped instead of overflowing.
int parseField(std::string_view field);

// Reads a whole stage file. Records end with ','; fields end with '#'; text after the last ','
// is ignored and text after the last '#' of a record is carried into the first field of the
// next record. Missing fields are 0. A first field below 100 makes a cell record (kind 3 reads
// as 2, kind 0 or less is ignored without a note), 100 or more a solution wire record.
// Set aside in `skipped`, because the game would misread them: records with more than five
// fields, cells outside 0..8, kinds above 4, a cell listed a second time (the later record),
// and wire records whose ends are not centres of cells of the 9 x 9 grid or are the same cell.
MapFile parseMap(std::string_view text);

// Writes cells then wires, one record a line; `skipped` is not written.
std::string writeMap(const MapFile& map);

}  // namespace rules
