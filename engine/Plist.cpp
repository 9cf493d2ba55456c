// A strict reader of XML property lists: just the XML that property lists use (declaration,
// doctype, comments, CDATA, the five named entities and numeric ones, attributes that are read
// and ignored) and the plist elements. Sections: cursor and errors, XML pieces, values, helpers.
#include "engine/Plist.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include "engine/NumberText.h"

namespace eng {

namespace {

// Hostile files must not run the stack out.
constexpr int kMaxDepth = 64;

class Reader {
  public:
    explicit Reader(std::string_view s) : s_(s) {}

    std::optional<PlistValue> document();
    const std::string& error() const { return error_; }

  private:
    // --- Cursor and errors --------------------------------------------------------------------
    bool atEnd() const { return i_ >= s_.size(); }
    bool startsWith(std::string_view t) const { return s_.substr(i_, t.size()) == t; }
    int lineAt(size_t pos) const {
        int line = 1;
        for (size_t k = 0; k < pos && k < s_.size(); ++k)
            if (s_[k] == '\n') ++line;
        return line;
    }
    std::string found() const {
        if (atEnd()) return "the end of the file";
        std::string t(s_.substr(i_, 20));
        t = t.substr(0, t.find('\n'));
        // Binary junk stays out of log lines.
        for (char& c : t)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        return "\"" + t + "\"";
    }
    // Keeps the first error: it is the one that says what went wrong.
    bool fail(const std::string& expected) {
        if (error_.empty())
            error_ = "line " + std::to_string(lineAt(i_)) + ": expected " + expected + ", found " +
                     found();
        return false;
    }
    void skipSpace() {
        while (!atEnd() && std::strchr(" \t\r\n", s_[i_])) ++i_;
    }

    // --- XML pieces ---------------------------------------------------------------------------
    bool skipUntil(std::string_view end, const char* what) {
        size_t k = s_.find(end, i_);
        if (k == std::string_view::npos) {
            i_ = s_.size();
            return fail(what);
        }
        i_ = k + end.size();
        return true;
    }
    bool skipComment() {
        i_ += 4;
        return skipUntil("-->", "the end of a comment \"-->\"");
    }
    bool skipDoctype() {
        int brackets = 0;
        for (; !atEnd(); ++i_) {
            char c = s_[i_];
            if (c == '[') ++brackets;
            if (c == ']') --brackets;
            if (c == '>' && brackets <= 0) {
                ++i_;
                return true;
            }
        }
        return fail("the end of the DOCTYPE \">\"");
    }
    // Whitespace, comments and (before the root only) the declaration and the doctype.
    bool skipMisc(bool prolog) {
        while (true) {
            skipSpace();
            if (startsWith("<!--")) {
                if (!skipComment()) return false;
            } else if (prolog && startsWith("<?")) {
                if (!skipUntil("?>", "the end of the declaration \"?>\"")) return false;
            } else if (prolog && startsWith("<!DOCTYPE")) {
                if (!skipDoctype()) return false;
            } else {
                return true;
            }
        }
    }
    static bool isNameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
               c == ':';
    }
    std::string_view name() {
        size_t start = i_;
        while (!atEnd() && isNameChar(s_[i_])) ++i_;
        return s_.substr(start, i_ - start);
    }
    // After "<name": attributes, then ">" or "/>". Sets selfClosing.
    bool tagRest(bool& selfClosing) {
        while (true) {
            skipSpace();
            if (startsWith("/>")) {
                i_ += 2;
                selfClosing = true;
                return true;
            }
            if (startsWith(">")) {
                ++i_;
                selfClosing = false;
                return true;
            }
            if (name().empty()) return fail("an attribute, \">\" or \"/>\"");
            skipSpace();
            if (!startsWith("=")) return fail("\"=\" after an attribute name");
            ++i_;
            skipSpace();
            if (atEnd() || (s_[i_] != '"' && s_[i_] != '\'')) return fail("a quoted value");
            char q = s_[i_++];
            size_t end = s_.find(q, i_);
            if (end == std::string_view::npos) {
                i_ = s_.size();
                return fail("the closing quote of an attribute");
            }
            i_ = end + 1;
        }
    }
    // "<name ...>" or "<name .../>"; the name is returned, empty on error.
    bool openTag(std::string_view& tag, bool& selfClosing) {
        if (!startsWith("<") || startsWith("</")) return fail("an element");
        ++i_;
        tag = name();
        if (tag.empty()) return fail("an element name");
        return tagRest(selfClosing);
    }
    bool closeTag(std::string_view tag) {
        const std::string want = "</" + std::string(tag);
        if (!startsWith(want) || (i_ + want.size() < s_.size() && isNameChar(s_[i_ + want.size()])))
            return fail("\"" + want + ">\"");
        i_ += want.size();
        skipSpace();
        if (!startsWith(">")) return fail("\">\" closing " + want);
        ++i_;
        return true;
    }
    bool entity(std::string& out);
    // Character data up to the next tag, with entities, CDATA and comments handled.
    bool text(std::string& out) {
        out.clear();
        while (true) {
            if (atEnd()) return fail("a closing tag");
            if (startsWith("<![CDATA[")) {
                size_t start = i_ + 9;
                size_t end = s_.find("]]>", start);
                if (end == std::string_view::npos) {
                    i_ = s_.size();
                    return fail("the end of a CDATA section \"]]>\"");
                }
                out.append(s_.substr(start, end - start));
                i_ = end + 3;
            } else if (startsWith("<!--")) {
                if (!skipComment()) return false;
            } else if (s_[i_] == '<') {
                return true;
            } else if (s_[i_] == '&') {
                if (!entity(out)) return false;
            } else {
                out += s_[i_++];
            }
        }
    }

    // --- Values -------------------------------------------------------------------------------
    bool value(PlistValue& v, int depth);
    bool dict(PlistValue& v, int depth);
    bool array(PlistValue& v, int depth);
    bool scalar(PlistValue& v, std::string_view tag, bool selfClosing);

    std::string_view s_;
    size_t i_ = 0;
    std::string error_;
};

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Reader::entity(std::string& out) {
    size_t semi = s_.find(';', i_);
    if (semi == std::string_view::npos || semi - i_ > 12) return fail("an entity ending in \";\"");
    std::string_view e = s_.substr(i_ + 1, semi - i_ - 1);
    static const std::pair<std::string_view, char> named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (auto [n, c] : named) {
        if (e == n) {
            out += c;
            i_ = semi + 1;
            return true;
        }
    }
    if (e.size() >= 2 && e[0] == '#') {
        bool hex = e[1] == 'x' || e[1] == 'X';
        std::string_view digits = e.substr(hex ? 2 : 1);
        uint32_t cp = 0;
        auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        bool valid = ec == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
                     cp != 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (valid) {
            appendUtf8(out, cp);
            i_ = semi + 1;
            return true;
        }
    }
    return fail("a known entity (&lt; &gt; &amp; &quot; &apos; or &#...;)");
}

std::optional<PlistValue> Reader::document() {
    if (startsWith("\xEF\xBB\xBF")) i_ += 3;
    if (!skipMisc(true)) return std::nullopt;
    std::string_view tag;
    bool selfClosing = false;
    if (!openTag(tag, selfClosing)) return std::nullopt;
    if (tag != "plist") {
        fail("the <plist> element");
        error_ += " (" + std::string(tag) + ")";
        return std::nullopt;
    }
    if (selfClosing) {
        fail("a value inside <plist>");
        return std::nullopt;
    }
    PlistValue v;
    if (!skipMisc(false) || !value(v, 1) || !skipMisc(false) || !closeTag("plist") ||
        !skipMisc(false))
        return std::nullopt;
    if (!atEnd()) {
        fail("nothing after </plist>");
        return std::nullopt;
    }
    return v;
}

bool Reader::value(PlistValue& v, int depth) {
    if (depth > kMaxDepth)
        return fail("at most " + std::to_string(kMaxDepth) + " levels of nesting");
    std::string_view tag;
    bool selfClosing = false;
    if (!openTag(tag, selfClosing)) return false;
    if (tag == "dict") {
        v.type = PlistValue::Type::Dict;
        return selfClosing || dict(v, depth);
    }
    if (tag == "array") {
        v.type = PlistValue::Type::Array;
        return selfClosing || array(v, depth);
    }
    return scalar(v, tag, selfClosing);
}

bool Reader::dict(PlistValue& v, int depth) {
    while (true) {
        if (!skipMisc(false)) return false;
        if (startsWith("</")) return closeTag("dict");
        std::string_view tag;
        bool selfClosing = false;
        size_t keyAt = i_;
        if (!openTag(tag, selfClosing)) return false;
        if (tag != "key") {
            i_ = keyAt;
            return fail("<key> or </dict>");
        }
        std::string key;
        if (!selfClosing && (!text(key) || !closeTag("key"))) return false;
        if (!skipMisc(false)) return false;
        if (startsWith("</")) return fail("a value for the key \"" + key + "\"");
        if (v.dict.count(key)) {
            i_ = keyAt;
            return fail("each key once in a dict (\"" + key + "\" repeats)");
        }
        PlistValue& item = v.dict[key];
        if (!value(item, depth + 1)) return false;
    }
}

bool Reader::array(PlistValue& v, int depth) {
    while (true) {
        if (!skipMisc(false)) return false;
        if (startsWith("</")) return closeTag("array");
        v.array.emplace_back();
        if (!value(v.array.back(), depth + 1)) return false;
    }
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::strchr(" \t\r\n", s.front())) s.remove_prefix(1);
    while (!s.empty() && std::strchr(" \t\r\n", s.back())) s.remove_suffix(1);
    return s;
}

bool Reader::scalar(PlistValue& v, std::string_view tag, bool selfClosing) {
    if (tag == "true" || tag == "false") {
        v.type = PlistValue::Type::Bool;
        v.boolean = tag == "true";
        if (selfClosing) return true;
        std::string inside;
        if (!text(inside)) return false;
        if (!trim(inside).empty()) return fail("<" + std::string(tag) + "/> to be empty");
        return closeTag(tag);
    }
    bool known =
        tag == "string" || tag == "integer" || tag == "real" || tag == "date" || tag == "data";
    if (!known) return fail("a plist value element, not <" + std::string(tag) + ">");
    std::string content;
    if (!selfClosing && (!text(content) || !closeTag(tag))) return false;
    if (tag == "string" || tag == "data") {
        // Data (base64) is kept as its text; nothing we ship embeds pictures.
        v.type = PlistValue::Type::String;
        v.string = std::move(content);
        return true;
    }
    if (tag == "date") {
        v.type = PlistValue::Type::Date;
        v.string = std::string(trim(content));
        return true;
    }
    std::string_view t = trim(content);
    if (tag == "integer") {
        v.type = PlistValue::Type::Integer;
        std::string_view digits = t;
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v.integer);
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return fail("a whole number in <integer> (\"" + std::string(t) + "\")");
        v.real = static_cast<double>(v.integer);
        return true;
    }
    v.type = PlistValue::Type::Real;
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const char* end = readNumber(digits, v.real);
    if (end != digits.data() + digits.size() || digits.empty())
        return fail("a number in <real> (\"" + std::string(t) + "\")");
    return true;
}

// --- Helpers ---------------------------------------------------------------------------------

bool parseNumberText(std::string_view s, double& out) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return !s.empty() && readNumber(s, out) == s.data() + s.size();
}

// "{a,b}" and "{{a,b},{c,d}}", spaces allowed around every part.
class BracedReader {
  public:
    explicit BracedReader(std::string_view s) : s_(s) {}
    bool pair(float* out) {
        return open() && number(out[0]) && comma() && number(out[1]) && close();
    }
    bool pairOfPairs(float* out) {
        return open() && pair(out) && comma() && pair(out + 2) && close();
    }
    bool finished() {
        space();
        return i_ == s_.size();
    }

  private:
    void space() {
        while (i_ < s_.size() && std::strchr(" \t\r\n", s_[i_])) ++i_;
    }
    bool punct(char c) {
        space();
        if (i_ >= s_.size() || s_[i_] != c) return false;
        ++i_;
        return true;
    }
    bool open() { return punct('{'); }
    bool close() { return punct('}'); }
    bool comma() { return punct(','); }
    bool number(float& out) {
        space();
        size_t end = s_.find_first_of(",}", i_);
        if (end == std::string_view::npos) return false;
        double d;
        if (!parseNumberText(s_.substr(i_, end - i_), d)) return false;
        out = static_cast<float>(d);
        i_ = end;
        return true;
    }
    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

const PlistValue* PlistValue::find(const std::string& key) const {
    if (type != Type::Dict) return nullptr;
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

double PlistValue::number(const std::string& key, double def) const {
    const PlistValue* v = find(key);
    if (!v) return def;
    switch (v->type) {
        case Type::Integer:
            return static_cast<double>(v->integer);
        case Type::Real:
            return v->real;
        case Type::String: {
            double d;
            return parseNumberText(v->string, d) ? d : def;
        }
        default:
            return def;
    }
}

std::string PlistValue::text(const std::string& key, const std::string& def) const {
    const PlistValue* v = find(key);
    if (!v || (v->type != Type::String && v->type != Type::Date)) return def;
    return v->string;
}

std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error) {
    Reader r(xml);
    std::optional<PlistValue> v = r.document();
    if (!v && error) *error = r.error().empty() ? "unreadable property list" : r.error();
    return v;
}

bool parseRectString(std::string_view s, float out[4]) {
    float v[4];
    BracedReader r(s);
    if (!r.pairOfPairs(v) || !r.finished()) return false;
    std::copy(v, v + 4, out);
    return true;
}

bool parsePointString(std::string_view s, float out[2]) {
    float v[2];
    BracedReader r(s);
    if (!r.pair(v) || !r.finished()) return false;
    std::copy(v, v + 2, out);
    return true;
}

}  // namespace eng
