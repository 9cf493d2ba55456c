/*
 * Feeds sound and broken documents to parsePlist, checks the tree or the error that comes back,
 * and then tries the helpers that read numbers in braces. The sheet text serves twice: whole, as
 * the document whose values are looked up, and cut short, as a malformed case. A small builder of
 * nested arrays likewise supplies one document within the depth limit and one beyond it. A
 * malformed document must give no result, and its error must begin with the line and contain the
 * words listed for that case. The tests share only constant text, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "engine/Plist.h"

namespace {

using eng::parsePlist;
using eng::PlistValue;

// The second key in frames uses the five predefined XML entities plus a decimal and a hexadecimal
// reference. An empty element is written in both forms, <true></true> and <string/>.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<!-- written by hand for the test -->
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>light_on.png</key>
        <dict>
            <key>frame</key><string>{{96,0},{96,96}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{96,96}</string>
        </dict>
        <key>a &amp; b &lt;&#65;&#x42;&gt; &quot;&apos;</key>
        <dict/>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>scale</key><real>-1.5e0</real>
        <key>premultiplied</key><true></true>
        <key>textureFileName</key><string>light.png</string>
        <key>empty</key><string/>
        <key>list</key><array><integer> 7 </integer><array/><string>&#x96fb;</string></array>
        <key>made</key><date>2020-01-02T03:04:05Z</date>
    </dict>
</dict>
</plist>
)";

TEST(PlistTest, ASheetLikeDocumentParses) {
    std::string error;
    auto doc = parsePlist(kSheet, &error);
    // ASSERT leaves the test on failure, so the lookups below never go through an empty result.
    ASSERT_TRUE(doc) << error;
    const PlistValue* frames = doc->find("frames");
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->dict.size(), 2u);
    const PlistValue* on = frames->find("light_on.png");
    ASSERT_TRUE(on);
    float rect[4];
    // The four floats come out as x, y, width, height: {{96,0},{96,96}} gives 96, 0, 96, 96.
    ASSERT_TRUE(eng::parseRectString(on->text("frame"), rect));
    EXPECT_EQ(rect[0], 96);
    EXPECT_EQ(rect[3], 96);
    EXPECT_EQ(on->find("rotated")->type, PlistValue::Type::Bool);
    EXPECT_FALSE(on->find("rotated")->boolean);
    // Keys are decoded like strings: &#65; is A and &#x42; is B, so the lookup uses the plain
    // characters.
    EXPECT_TRUE(frames->find("a & b <AB> \"'"));

    const PlistValue* meta = doc->find("metadata");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->number("format"), 2);
    EXPECT_EQ(meta->number("scale"), -1.5);
    EXPECT_TRUE(meta->find("premultiplied")->boolean);
    EXPECT_EQ(meta->text("textureFileName"), "light.png");
    EXPECT_EQ(meta->find("empty")->type, PlistValue::Type::String);
    // The fallback "x" is for a missing key. Here the key exists with an empty string, so the
    // empty string is returned.
    EXPECT_EQ(meta->text("empty", "x"), "");
    const PlistValue* list = meta->find("list");
    ASSERT_EQ(list->array.size(), 3u);
    // The element holds " 7 ", so spaces around an integer are accepted.
    EXPECT_EQ(list->array[0].integer, 7);
    EXPECT_EQ(list->array[1].type, PlistValue::Type::Array);
    // U+96FB as its three UTF-8 bytes.
    EXPECT_EQ(list->array[2].string, "\xE9\x9B\xBB");
    EXPECT_EQ(meta->find("made")->type, PlistValue::Type::Date);
    EXPECT_EQ(meta->number("missing", 4), 4);
    // The key exists but its text is no number, so the fallback comes back just as for a missing
    // key.
    EXPECT_EQ(meta->number("textureFileName", 4), 4);
}

// The whole string must be a number, apart from spaces around it: " 2.5 " reads as 2.5, while
// "2.5x" is not cut to 2.5 but gives the fallback.
TEST(PlistTest, NumbersAreReadFromNumericStrings) {
    auto doc = parsePlist(
        "<plist><dict><key>a</key><string> 2.5 </string><key>b</key><string>2.5x</string>"
        "</dict></plist>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->number("a"), 2.5);
    EXPECT_EQ(doc->number("b", -1), -1);
}

struct Malformed {
    // Becomes part of the test's name, so it must be unique in the list and made of letters and
    // digits.
    const char* name;
    std::string xml;
    const char* expected;  // part of the error text
};

class PlistMalformedTest : public ::testing::TestWithParam<Malformed> {};

// rfind with position 0 can match only at the very start, so this checks a prefix; the expected
// words may stand anywhere in the message.
TEST_P(PlistMalformedTest, GivesAClearErrorNamingTheLine) {
    std::string error;
    EXPECT_FALSE(parsePlist(GetParam().xml, &error));
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Well formed at any depth, so the depth alone decides the result: 100 levels are refused and 60
// accepted, which puts the limit between them.
std::string nested(int depth) {
    std::string s = "<plist>";
    for (int i = 0; i < depth; ++i) s += "<array>";
    for (int i = 0; i < depth; ++i) s += "</array>";
    return s + "</plist>";
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PlistMalformedTest,
    ::testing::Values(
        Malformed{"Empty", "", "expected an element"},
        Malformed{"Truncated", std::string(kSheet).substr(0, 400), "expected"},
        Malformed{"TruncatedInATag", "<plist><dict><key>a</key><inte", "expected"},
        Malformed{"UnclosedDict", "<plist><dict><key>a</key><true/>", "expected"},
        Malformed{"UnclosedString", "<plist><string>abc", "closing tag"},
        Malformed{"WrongClosingTag", "<plist><dict></array></plist>", "</dict>"},
        Malformed{"WrongClosingTagInside",
                  "<plist><dict><key>a</key><array><true/><dict/></dict></plist>",
                  "expected \"</array>\", found \"</dict>"},
        Malformed{"TextBeforeTheRoot", "junk<plist><true/></plist>", "expected an element"},
        Malformed{"TextAfterTheRoot", "<plist><true/></plist>junk", "nothing after"},
        Malformed{"InstructionInsideAValue", "<plist><string>a<?pi x?></string></plist>",
                  "</string>"},
        Malformed{"KeyWithoutValue", "<plist><dict><key>a</key></dict></plist>",
                  "a value for the key \"a\""},
        Malformed{"ValueWithoutKey", "<plist><dict><true/></dict></plist>", "<key>"},
        Malformed{"DuplicateKey",
                  "<plist><dict><key>a</key><true/><key>a</key><true/></dict></plist>", "repeats"},
        Malformed{"DeepNesting", nested(100), "levels of nesting"},
        Malformed{"Garbage", "\x7f\x45LF\x02\x01\x01\x00\x00", "expected an element"},
        Malformed{"NotAPlist", "<html></html>", "<plist>"},
        Malformed{"UnknownElement", "<plist><float>1</float></plist>", "<float>"},
        Malformed{"BadInteger", "<plist><integer>1.5</integer></plist>", "whole number"},
        Malformed{"BadReal", "<plist><real>fast</real></plist>", "a number"},
        Malformed{"UnknownEntity", "<plist><string>&nbsp;</string></plist>", "entity"},
        Malformed{"NulEntity", "<plist><string>&#0;</string></plist>", "entity"},
        Malformed{"TextInADict", "<plist><dict>oops</dict></plist>", "an element"},
        Malformed{"TwoRoots", "<plist><true/><true/></plist>", "</plist>"},
        Malformed{"TrailingJunk", "<plist><true/></plist><x/>", "nothing after"},
        Malformed{"UnclosedComment", "<plist><!-- <true/></plist>", "-->"},
        Malformed{"ErrorOnLaterLine", "<plist>\n<dict>\n<key>k</key>\n<bogus/>", "line 4"}),
    [](const auto& info) { return std::string(info.param.name); });

// Text is kept as written: whitespace, line ends, comments dropped from it, CDATA undecoded.
TEST(PlistTest, StringsKeepTheirTextAsWritten) {
    // In the CDATA row the first &amp; stays as five characters and the second, outside the
    // section, becomes a single &. The first row keeps \r\n as two characters and does not trim
    // the spaces.
    const struct {
        const char* inside;
        const char* text;
    } cases[] = {
        {" \r\n ", " \r\n "},
        {"a<!-- note -->b", "ab"},
        {"<![CDATA[&amp;<x>]]>&amp;", "&amp;<x>&"},
        {"&#x41;&#66;&lt;", "AB<"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto doc =
            parsePlist(std::string("<plist><string>") + c.inside + "</string></plist>", &error);
        ASSERT_TRUE(doc) << c.inside << ": " << error;
        EXPECT_EQ(doc->string, c.text) << c.inside;
    }
}

TEST(PlistTest, NestingWithinTheLimitIsFine) {
    EXPECT_TRUE(parsePlist(nested(60)));
}

TEST(PlistTest, RectAndPointStrings) {
    // The arrays start at 9, a value that no accepted string here contains, so an element left
    // unwritten would show.
    float r[4] = {9, 9, 9, 9};
    ASSERT_TRUE(eng::parseRectString(" { {1.5, -2} , {3,4} } ", r));
    EXPECT_EQ(r[0], 1.5f);
    EXPECT_EQ(r[1], -2);
    EXPECT_EQ(r[2], 3);
    EXPECT_EQ(r[3], 4);
    float p[2] = {9, 9};
    ASSERT_TRUE(eng::parsePointString("{5,6}", p));
    EXPECT_EQ(p[0], 5);
    EXPECT_EQ(p[1], 6);
    // Wrong shapes, a missing brace, text after the end, a third number in a pair, and a word in
    // place of a number.
    for (const char* bad : {"", "{}", "{1,2}", "{{1,2},{3}}", "{{1,2},{3,4}", "{{1,2},{3,4}}x",
                            "{{1,2,3},{4,5}}", "{{a,2},{3,4}}"}) {
        float out[4] = {9, 9, 9, 9};
        EXPECT_FALSE(eng::parseRectString(bad, out)) << bad;
        // A refused string must leave the output alone. "{{1,2},{3}}" has a good first pair, so
        // the results may be stored only once the whole string has been read.
        EXPECT_EQ(out[0], 9) << bad;
    }
    for (const char* bad : {"", "{1}", "{1,2,3}", "1,2", "{{1,2}}", "{1,}"})
        EXPECT_FALSE(eng::parsePointString(bad, p)) << bad;
}

}  // namespace
