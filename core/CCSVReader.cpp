/*
 * Parses separated text into rows of string fields and looks values up by column header. CSVRead
 * cuts the text into lines and split cuts a line into fields; advquoted or advplain reads one
 * field and returns where it ended, which tells split where the next one begins. The first row
 * kept serves as the header for both lookups, so a text must be read before they can find
 * anything.
 */
#include "core/CCSVReader.h"

#include <cstdlib>
#include <cstring>

namespace {
// "%n" in a field stands for a line break.
std::string withLineBreaks(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        // A '%' at the end of the field or before another character stays as it is.
        if (field[i] == '%' && i + 1 < field.size() && field[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += field[i];
        }
    }
    return out;
}
}  // namespace

int CCSVReader::CSVRead(const char* text) {
    if (!text) return 0;
    if (std::strncmp(text, "\xEF\xBB\xBF", 3) == 0) text += 3;
    if (*text == '\0') return 0;
    std::vector<std::string> lines;
    StringSplit(text, lines, '\n');
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        split(fields, line);
        // A line left empty (a blank line of a CR LF file) makes no row.
        if (fields.empty()) continue;
        // The widest row sets the count, so the lookups must check each row's own length.
        if (static_cast<int>(fields.size()) > columnCount_)
            columnCount_ = static_cast<int>(fields.size());
        rows_.push_back(std::move(fields));
    }
    return 1;
}

void CCSVReader::StringSplit(const std::string& text, std::vector<std::string>& lines,
                             const char& delimiter) const {
    // The character before each line end is the CR of a CR LF pair.
    const size_t dropped = text.find(delimiter) != std::string::npos ? 1 : 0;
    size_t start = text.find_first_not_of(delimiter);
    while (start != std::string::npos) {
        size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        // A line starts at a character that is not the delimiter, so end - start is at least 1 and
        // the subtraction cannot wrap. "a,b\r\n" gives "a,b", and a lone "\r" gives an empty line.
        lines.push_back(text.substr(start, end - start - dropped));
        start = text.find_first_not_of(delimiter, end);
    }
}

void CCSVReader::split(std::vector<std::string>& fields, std::string line) const {
    if (line.empty()) return;
    const int length = static_cast<int>(line.size());
    int start = 0, end = 0;
    do {
        std::string f;
        if (start < length && line[static_cast<size_t>(start)] == '"')
            end = advquoted(line, f, start + 1);
        else
            end = advplain(line, f, start);
        fields.push_back(withLineBreaks(f));
        // Steps over the separator. For "a," end is 1 and the length 2, so the loop runs once more
        // and adds an empty last field.
        start = end + 1;
    } while (end < length);
}

int CCSVReader::advplain(const std::string& line, std::string& field, int start) const {
    size_t from = static_cast<size_t>(start);
    size_t end = from <= line.size() ? line.find(separator_, from) : std::string::npos;
    if (end == std::string::npos) end = line.size();
    field = from < end ? line.substr(from, end - from) : std::string();
    return static_cast<int>(end);
}

// Begins just after the opening quote. The line "a,""b""",c gives the field a,"b" and returns the
// index of the comma before c, since separators inside the quotes are plain text.
int CCSVReader::advquoted(const std::string& line, std::string& field, int start) const {
    field.clear();
    size_t j = static_cast<size_t>(start);
    for (; j < line.size(); ++j) {
        if (line[j] == '"') {
            if (j + 1 < line.size() && line[j + 1] == '"') {
                field += '"';
                ++j;
                continue;
            }
            // The closing quote: what follows up to the separator is taken as it is.
            ++j;
            size_t k = line.find_first_of(separator_, j);
            if (k == std::string::npos) k = line.size();
            field.append(line, j, k - j);
            return static_cast<int>(k);
        }
        field += line[j];
    }
    // Without a closing quote the field takes the rest of the line, and returning the line's
    // length ends the loop in split.
    return static_cast<int>(line.size());
}

const char* CCSVReader::getDataChar(int row, const char* column) const {
    if (!column || row < 0 || row >= rowCount()) return nullptr;
    const auto& header = rows_[0];
    const auto& fields = rows_[static_cast<size_t>(row)];
    for (int c = 0; c < columnCount_; ++c) {
        size_t i = static_cast<size_t>(c);
        if (i >= header.size() || i >= fields.size()) continue;
        // A "-1" does not end the search: a later column with the same header can still supply the
        // value.
        if (header[i] == column && fields[i] != "-1") return fields[i].c_str();
    }
    return nullptr;
}

double CCSVReader::getDataVal(int row, const char* column) const {
    if (!column || row < 0 || row >= rowCount()) return 0;
    const auto& header = rows_[0];
    const auto& fields = rows_[static_cast<size_t>(row)];
    for (int c = 0; c < columnCount_; ++c) {
        size_t i = static_cast<size_t>(c);
        // The first matching column decides, and unlike in getDataChar a "-1" is returned as a
        // value; text that is no number gives 0.
        if (i < header.size() && i < fields.size() && header[i] == column)
            return std::strtod(fields[i].c_str(), nullptr);
    }
    return 0;
}
