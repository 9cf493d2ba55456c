// The progress record's writer and reader. The reader follows the game's historic rules (short
// entries read missing numbers as 0, text after an entry's last '#' runs into the next entry's
// first number) and adds the ones that keep a damaged record harmless: entries naming a package
// or stage that does not exist, or holding more than five numbers, are skipped, and stars are
// never taken above 3.
#include "core/ProgressRecord.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

namespace progress {

namespace {

constexpr int kMaxStars = 3;
constexpr int kMaxEntryNumbers = 5;

void appendEntry(std::string& out, int package0, int stage, int score, int stars) {
    out += std::to_string(package0);
    out += '#';
    out += std::to_string(stage);
    out += '#';
    out += std::to_string(score);
    out += '#';
    out += std::to_string(stars);
    out += "#,";
}

// One stage entry's numbers; `carry` holds the text after the previous entry's last '#'.
struct Entry {
    std::vector<int> numbers;
};

Entry splitEntry(std::string_view field, std::string& carry) {
    Entry e;
    size_t start = 0;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '#') continue;
        carry.append(field.substr(start, i - start));
        e.numbers.push_back(toInt(carry));
        carry.clear();
        start = i + 1;
    }
    carry.append(field.substr(start));
    return e;
}

bool applyEntry(const Entry& e, StageRecords& records) {
    if (e.numbers.size() > static_cast<size_t>(kMaxEntryNumbers)) return false;
    auto number = [&](size_t i) { return i < e.numbers.size() ? e.numbers[i] : 0; };
    int p = number(0), s = number(1), score = number(2), stars = number(3);
    if (p < 0 || p >= kPackageCount || s < 1 || s > kStagesPerPackage) return false;
    auto& list = records[static_cast<size_t>(p)];
    if (list.size() != static_cast<size_t>(kStagesPerPackage)) return false;
    StageRecord& r = list[static_cast<size_t>(s - 1)];
    r.StageNo = s;
    r.BestScore = score;
    if (stars > 0) r.Stars = stars > kMaxStars ? kMaxStars : stars;
    return true;
}

}  // namespace

int toInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string writeRecord(const StageRecords& records, int coins) {
    std::string out = "1,";
    out += std::to_string(coins);
    out += ',';
    for (int p = 0; p < kPackageCount; ++p)
        for (const StageRecord& r : records[static_cast<size_t>(p)])
            appendEntry(out, p, r.StageNo, 0, r.Stars);
    return out;
}

ReadResult readRecord(std::string_view record, StageRecords& records) {
    ReadResult result;
    std::string carry;
    size_t start = 0;
    int fieldNo = 0;
    for (size_t comma = record.find(','); comma != std::string_view::npos;
         start = comma + 1, comma = record.find(',', start), ++fieldNo) {
        std::string_view field = record.substr(start, comma - start);
        if (fieldNo == 0) continue;  // the header flag
        if (fieldNo == 1) {
            result.coins = toInt(field);
            continue;
        }
        if (applyEntry(splitEntry(field, carry), records))
            ++result.entriesRead;
        else
            ++result.entriesSkipped;
    }
    return result;
}

ReadResult mergeRecord(std::string_view record, StageRecords& records) {
    StageRecords other;
    resetRecords(other);
    ReadResult result = readRecord(record, other);
    for (size_t p = 0; p < records.size(); ++p) {
        if (records[p].size() != other[p].size()) continue;
        for (size_t s = 0; s < records[p].size(); ++s) {
            StageRecord& mine = records[p][s];
            mine.StageNo = static_cast<int>(s) + 1;
            mine.Stars = std::max(mine.Stars, other[p][s].Stars);
            mine.BestScore = std::max(mine.BestScore, other[p][s].BestScore);
        }
    }
    return result;
}

void resetRecords(StageRecords& records) {
    for (auto& list : records) {
        list.clear();
        for (int s = 1; s <= kStagesPerPackage; ++s) list.push_back(StageRecord{s, 0, 0});
    }
}

}  // namespace progress
