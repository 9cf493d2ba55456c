/*
 * Breaks text into lines no wider than a limit, measuring with a function the caller supplies, so
 * no font is needed here. breakLines cuts the text at newlines and hands each paragraph to
 * Wrapper, which collects words in its current line and moves that line to the shared output when
 * the next word does not fit. Words too wide for a line are cut between UTF-8 code points, never
 * inside one.
 */
#include "engine/TextLayout.h"

namespace eng {

namespace {

// Bytes of the form 10xxxxxx continue a code point, so the end is the next byte that is not one. i
// must be inside s.
size_t codePointEnd(std::string_view s, size_t i) {
    size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    return j;
}

// Holds references to the caller's width function and output list, so it must not outlive the
// breakLines call that makes it.
struct Wrapper {
    float wrapWidth;
    const std::function<float(std::string_view)>& width;
    std::vector<std::string>& out;
    std::string line;

    bool fits(std::string_view s) const { return width(s) <= wrapWidth; }

    // A word that is too wide alone: as many characters as fit on each line (one at least).
    void cutWord(std::string_view word) {
        size_t start = 0;
        while (start < word.size()) {
            size_t end = codePointEnd(word, start);
            while (end < word.size() && fits(word.substr(start, codePointEnd(word, end) - start)))
                end = codePointEnd(word, end);
            if (end >= word.size()) {
                // The last piece stays in line and is not put out yet, so the next word can follow
                // it. With one unit per character and a limit of 3, "abcdefgh" puts out "abc" and
                // "def" and leaves "gh".
                line = std::string(word.substr(start));
                return;
            }
            out.emplace_back(word.substr(start, end - start));
            start = end;
        }
    }

    void startLineWith(std::string_view word) {
        if (fits(word)) {
            line = std::string(word);
        } else {
            cutWord(word);
        }
    }

    void paragraph(std::string_view p) {
        line.clear();
        size_t i = 0;
        bool first = true;
        while (i < p.size()) {
            size_t wordStart = p.find_first_not_of(' ', i);
            if (wordStart == std::string_view::npos) {
                // Spaces after the last word take no room and are dropped; a paragraph of
                // spaces alone is kept as it is.
                if (first) line = std::string(p);
                break;
            }
            size_t wordEnd = p.find(' ', wordStart);
            if (wordEnd == std::string_view::npos) wordEnd = p.size();
            std::string_view word = p.substr(wordStart, wordEnd - wordStart);
            if (first) {
                // Leading spaces of a paragraph are kept as an indent.
                std::string_view lead = p.substr(0, wordEnd);
                if (fits(lead)) {
                    line = std::string(lead);
                } else {
                    // An indent that leaves no room for the first word is dropped.
                    startLineWith(word);
                }
            } else {
                // Starts at i, the end of the previous word, so the spaces between are measured
                // and kept. With a limit of 5, "ab cd ef" gives "ab cd" and then "ef"; the spaces
                // at the break are lost.
                std::string candidate = line + std::string(p.substr(i, wordEnd - i));
                if (fits(candidate)) {
                    line = std::move(candidate);
                } else {
                    out.push_back(std::move(line));
                    line.clear();
                    startLineWith(word);
                }
            }
            first = false;
            i = wordEnd;
        }
        // Runs for an empty paragraph too, so a blank line in the text stays a blank line.
        out.push_back(std::move(line));
    }
};

}  // namespace

std::vector<std::string> breakLines(std::string_view text, float wrapWidth,
                                    const std::function<float(std::string_view)>& width) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    Wrapper w{wrapWidth, width, lines, {}};
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view p = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Lines ending in \r\n lose the \r, which would otherwise be measured and kept.
        if (!p.empty() && p.back() == '\r') p.remove_suffix(1);
        if (wrapWidth > 0) {
            w.paragraph(p);
        } else {
            lines.emplace_back(p);
        }
        // Checked after the paragraph is handled, so "a\n" gives two lines, the second one empty.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Counts the bytes that start a code point: the two bytes C3 A9 count as 1. A letter followed by a
// combining accent counts as 2.
size_t utf8Length(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace eng
