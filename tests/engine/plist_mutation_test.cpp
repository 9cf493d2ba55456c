// Damaged files of every kind: thousands of random edits of a good document must only ever give
// a document or an error, never a crash (the sanitizer build checks the memory side).
#include <gtest/gtest.h>

#include <random>

#include "engine/Plist.h"

namespace {

// Holds dictionaries, an array, numbers, both booleans, an empty string, a date, entities, CDATA
// and a comment, so that random edits can land in many different parts of the parser.
const char* kGood = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "x.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>a.png</key>
    <dict><key>frame</key><string>{{0,0},{8,8}}</string><key>rotated</key><false/></dict>
  </dict>
  <key>list</key><array><integer>-3</integer><real>2.5</real><true/><string/><dict/></array>
  <key>text</key><string>&lt;&amp;&#65;&#x263A;<![CDATA[<raw>]]></string>
  <!-- a comment -->
  <key>when</key><date>2020-01-01T00:00:00Z</date>
</dict>
</plist>
)";

// Works on its own copy and applies one to four edits, each at a fresh position in the text as the
// earlier edits left it.
std::string mutate(std::string s, std::mt19937& rng) {
    // Bits of markup that open, close or cut short a construct. &#x110000; is one past 0x10FFFF,
    // the last Unicode code point.
    static const char* pieces[] = {"<",       ">",      "</", "/>",         "<dict>", "</dict>",
                                   "<key>",   "</key>", "&",  "&#x110000;", "<!--",   "]]>",
                                   "<array>", "\"",     "<?", "&#",         "\n"};
    // Needs n of at least 1: with 0, n - 1 would wrap round to the largest size_t. That is why the
    // loop below stops once the text is empty.
    auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits && !s.empty(); ++e) {
        size_t at = pick(s.size());
        switch (pick(5)) {
            case 0:
                // Any byte may come out, including NUL and bytes that are not valid UTF-8.
                s[at] = static_cast<char>(pick(256));
                break;
            case 1:
                s.erase(at, 1 + pick(16));
                break;
            case 2:
                // substr returns a separate copy, so inserting a string's own piece into it works;
                // a piece that runs past the end is just shorter.
                s.insert(at, s.substr(pick(s.size()), 1 + pick(40)));
                break;
            case 3:
                s.insert(at, pieces[pick(std::size(pieces))]);
                break;
            case 4:
                // Cuts the tail off. With at equal to 0 this empties the text and ends the loop.
                s.resize(at);
                break;
        }
    }
    return s;
}

TEST(PlistMutationTest, DamagedDocumentsGiveADocumentOrAnError) {
    // The undamaged text must parse, or the failures counted below would say nothing about the
    // edits.
    ASSERT_TRUE(eng::parsePlist(kGood));
    // A fixed seed makes a reported case number repeatable with the same build.
    std::mt19937 rng(20240611u);
    int failures = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string doc = mutate(kGood, rng);
        std::string error;
        if (!eng::parsePlist(doc, &error)) {
            ++failures;
            ASSERT_EQ(error.rfind("line ", 0), 0u) << "case " << i << ": " << error;
        }
    }
    // The edits must reach the error paths, or this test checks nothing.
    EXPECT_GT(failures, 1000);
}

TEST(PlistMutationTest, AHugeNestingIsRefusedWithoutRunningOutOfStack) {
    std::string doc = "<plist>";
    // Each level needs a key before the next dict can be its value. None is closed, so the parser
    // has to give up on depth, not on the missing end tags.
    for (int i = 0; i < 200000; ++i) doc += "<dict><key>k</key>";
    std::string error;
    EXPECT_FALSE(eng::parsePlist(doc, &error));
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;
}

}  // namespace
