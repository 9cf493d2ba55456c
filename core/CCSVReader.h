#pragma once
// A small comma-separated reader with the language table's own rules: CR LF line ends (the
// character before every line feed is dropped, so a bare-LF file loses one character a line),
// quoted fields with "" for a quote, and "%n" in a field for a line break. Row 0 is the header.
#include <string>
#include <vector>

class CCSVReader {
  public:
    explicit CCSVReader(std::string separator = ",") : separator_(std::move(separator)) {}

    // Parses a whole file held in memory; 1 when read, 0 when empty (after a byte order mark).
    int CSVRead(const char* text);
    // The row's field in the column whose header is `column`, skipping fields that are "-1";
    // nullptr when none qualifies. Valid while the reader lives.
    const char* getDataChar(int row, const char* column) const;
    // The row's field in that column as a decimal number; 0 when no header matches.
    double getDataVal(int row, const char* column) const;

    void StringSplit(const std::string& text, std::vector<std::string>& lines,
                     const char& delimiter) const;
    void split(std::vector<std::string>& fields, std::string line) const;
    int advplain(const std::string& line, std::string& field, int start) const;
    int advquoted(const std::string& line, std::string& field, int start) const;

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return columnCount_; }
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }

  private:
    std::vector<std::vector<std::string>> rows_;
    std::string separator_;
    int columnCount_ = 0;
};
