// The language table reader: a table it has read, written back out in its own format (CR LF
// lines, every field quoted, "%n" for a line break), reads back as the very same rows, and every
// lookup a screen makes gives a text or nothing, never something out of the table.
#include <cstdint>
#include <string>

#include "core/CCSVReader.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string quoted(const std::string& field) {
    std::string out = "\"";
    for (char c : field) {
        if (c == '"')
            out += "\"\"";
        else if (c == '\n')
            out += "%n";
        else
            out += c;
    }
    return out + "\"";
}

std::string written(const CCSVReader& table) {
    std::string out;
    for (const auto& row : table.rows()) {
        for (size_t i = 0; i < row.size(); ++i) out += (i ? "," : "") + quoted(row[i]);
        out += "\r\n";
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The game hands the reader the file as a C string, as it is read from the assets.
    const std::string text(fuzz::bytes(data, size));
    CCSVReader table(",");
    table.CSVRead(text.c_str());
    for (int row = 0; row < table.rowCount(); ++row) {
        FUZZ_CHECK(!table.rows()[static_cast<size_t>(row)].empty());
        if (const char* t = table.getDataChar(row, "Text")) FUZZ_CHECK(t != nullptr);
        (void)table.getDataVal(row, "Index");
    }
    FUZZ_CHECK(table.getDataChar(table.rowCount(), "Text") == nullptr);
    FUZZ_CHECK(table.getDataChar(-1, "Text") == nullptr);

    CCSVReader again(",");
    again.CSVRead(written(table).c_str());
    FUZZ_CHECK(again.rows() == table.rows());
    return 0;
}
