// Property lists on pugixml. pugixml reads the XML; the walk over its tree keeps our rules on top:
// one <plist> root holding one value, only the plist elements, each key once, strict numbers,
// only the five named entities and valid numeric ones, at most 64 levels of nesting, nothing but
// comments and whitespace around the root. pugixml runs in its lenient fragment mode, without
// entity decoding, so that nothing it would skip or accept quietly goes unseen here. An error
// names the line of the first fault in the file, whether pugixml or the walk finds it.
// Sections: the source and its errors, text, values, the document, helpers.
#include "engine/Plist.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "engine/NumberText.h"

namespace eng {

namespace {

// Hostile files must not run the stack out.
constexpr int kMaxDepth = 64;

// Everything pugixml can report becomes a node, so the walk sees it. Entities and line ends are
// left as written: entities are decoded here, strictly, and text keeps its "\r\n".
constexpr unsigned kParseFlags = pugi::parse_cdata | pugi::parse_comments | pugi::parse_pi |
                                 pugi::parse_declaration | pugi::parse_doctype |
                                 pugi::parse_ws_pcdata | pugi::parse_fragment;

// --- The source and its errors ---------------------------------------------------------------

struct Fault {
    size_t at;
    std::string expected;
    // Something missing at the end of an element's content, where pugixml gives no position;
    // `at` is then the element's start. After an XML error the element may just be cut short.
    bool missing = false;
};

std::string describe(std::string_view s, const Fault& fault) {
    const size_t at = std::min(fault.at, s.size());
    const int line = 1 + static_cast<int>(std::count(s.begin(), s.begin() + at, '\n'));
    std::string found = "the end of the file";
    if (at < s.size()) {
        std::string t(s.substr(at, 20));
        t = t.substr(0, t.find('\n'));
        // Binary junk stays out of log lines.
        for (char& c : t)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        found = "\"" + t + "\"";
    }
    return "line " + std::to_string(line) + ": expected " + fault.expected + ", found " + found;
}

// Where a node starts in the source: an element at its "<", anything else at its text.
size_t startOf(pugi::xml_node node) {
    const ptrdiff_t offset = node.offset_debug();
    if (offset < 0) return 0;
    return node.type() == pugi::node_element && offset > 0 ? offset - 1 : offset;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isBlank(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata && trim(node.value()).empty();
}

// Comments and the whitespace between elements carry nothing.
bool isInsignificant(pugi::xml_node node) {
    return node.type() == pugi::node_comment || isBlank(node);
}

// --- Text ------------------------------------------------------------------------------------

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

// The entity at the start of e ("&...;") appended to out; its length, or 0 when it is unknown.
size_t decodeEntity(std::string_view e, std::string& out) {
    const size_t semi = e.find(';');
    if (semi == std::string_view::npos || semi > 12) return 0;
    const std::string_view name = e.substr(1, semi - 1);
    static const std::pair<std::string_view, char> named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (auto [n, c] : named) {
        if (name == n) {
            out += c;
            return semi + 1;
        }
    }
    if (name.size() < 2 || name[0] != '#') return 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    uint32_t cp = 0;
    auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
    const bool valid = ec == std::errc() && end == digits.data() + digits.size() &&
                       !digits.empty() && cp != 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    if (!valid) return 0;
    appendUtf8(out, cp);
    return semi + 1;
}

// --- Values ----------------------------------------------------------------------------------

class TreeReader {
  public:
    bool document(const pugi::xml_document& doc, PlistValue& v);
    const std::optional<Fault>& fault() const { return fault_; }

  private:
    // Keeps the first fault: it is the one that says what went wrong.
    bool fail(size_t at, std::string expected) {
        if (!fault_) fault_ = Fault{at, std::move(expected)};
        return false;
    }
    bool fail(pugi::xml_node node, std::string expected) {
        return fail(startOf(node), std::move(expected));
    }
    bool missing(size_t at, std::string expected) {
        if (!fault_) fault_ = Fault{at, std::move(expected), true};
        return false;
    }
    bool missing(pugi::xml_node node, std::string expected) {
        return missing(startOf(node), std::move(expected));
    }
    bool text(pugi::xml_node element, std::string& out);
    bool value(pugi::xml_node element, PlistValue& v, int depth);
    bool dict(pugi::xml_node element, PlistValue& v, int depth);
    bool array(pugi::xml_node element, PlistValue& v, int depth);
    bool scalar(pugi::xml_node element, PlistValue& v);

    std::optional<Fault> fault_;
};

// Character data of an element, entities decoded and CDATA as written; comments are skipped and
// nothing else may be inside.
bool TreeReader::text(pugi::xml_node element, std::string& out) {
    out.clear();
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_comment) continue;
        if (child.type() == pugi::node_cdata) {
            out += child.value();
            continue;
        }
        if (child.type() != pugi::node_pcdata)
            return fail(child, "\"</" + std::string(element.name()) + ">\"");
        const std::string_view raw = child.value();
        for (size_t i = 0; i < raw.size();) {
            if (raw[i] != '&') {
                out += raw[i++];
                continue;
            }
            const size_t length = decodeEntity(raw.substr(i), out);
            if (length == 0)
                return fail(startOf(child) + i,
                            "a known entity (&lt; &gt; &amp; &quot; &apos; or &#...;)");
            i += length;
        }
    }
    return true;
}

bool TreeReader::value(pugi::xml_node element, PlistValue& v, int depth) {
    if (depth > kMaxDepth)
        return fail(element, "at most " + std::to_string(kMaxDepth) + " levels of nesting");
    const std::string_view tag = element.name();
    if (tag == "dict") {
        v.type = PlistValue::Type::Dict;
        return dict(element, v, depth);
    }
    if (tag == "array") {
        v.type = PlistValue::Type::Array;
        return array(element, v, depth);
    }
    return scalar(element, v);
}

bool TreeReader::dict(pugi::xml_node element, PlistValue& v, int depth) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (isInsignificant(child)) continue;
        if (child.type() != pugi::node_element) return fail(child, "an element");
        if (std::string_view(child.name()) != "key") return fail(child, "<key> or </dict>");
        std::string key;
        if (!text(child, key)) return false;
        const pugi::xml_node keyNode = child;
        do child = child.next_sibling();
        while (child && isInsignificant(child));
        if (!child) return missing(keyNode, "a value for the key \"" + key + "\"");
        if (child.type() != pugi::node_element) return fail(child, "an element");
        if (v.dict.count(key))
            return fail(keyNode, "each key once in a dict (\"" + key + "\" repeats)");
        if (!value(child, v.dict[key], depth + 1)) return false;
    }
    return true;
}

bool TreeReader::array(pugi::xml_node element, PlistValue& v, int depth) {
    for (pugi::xml_node child : element.children()) {
        if (isInsignificant(child)) continue;
        if (child.type() != pugi::node_element) return fail(child, "an element");
        v.array.emplace_back();
        if (!value(child, v.array.back(), depth + 1)) return false;
    }
    return true;
}

bool TreeReader::scalar(pugi::xml_node element, PlistValue& v) {
    const std::string tag = element.name();
    std::string content;
    if (tag == "true" || tag == "false") {
        v.type = PlistValue::Type::Bool;
        v.boolean = tag == "true";
        if (!text(element, content)) return false;
        return trim(content).empty() || fail(element, "<" + tag + "/> to be empty");
    }
    const bool known =
        tag == "string" || tag == "integer" || tag == "real" || tag == "date" || tag == "data";
    if (!known) return fail(element, "a plist value element, not <" + tag + ">");
    if (!text(element, content)) return false;
    if (tag == "string" || tag == "data") {
        // Data (base64) is kept as its text; nothing we ship embeds pictures.
        v.type = PlistValue::Type::String;
        v.string = std::move(content);
        return true;
    }
    const std::string_view t = trim(content);
    if (tag == "date") {
        v.type = PlistValue::Type::Date;
        v.string = std::string(t);
        return true;
    }
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const char* end = digits.data() + digits.size();
    if (tag == "integer") {
        v.type = PlistValue::Type::Integer;
        auto [stop, ec] = std::from_chars(digits.data(), end, v.integer);
        if (ec != std::errc() || stop != end || digits.empty())
            return fail(element, "a whole number in <integer> (\"" + std::string(t) + "\")");
        v.real = static_cast<double>(v.integer);
        return true;
    }
    v.type = PlistValue::Type::Real;
    const char* stop = readNumber(digits, v.real);
    if (stop != end || digits.empty())
        return fail(element, "a number in <real> (\"" + std::string(t) + "\")");
    return true;
}

// --- The document ----------------------------------------------------------------------------

// Before the root: the declaration, instructions, the doctype, comments and whitespace; after
// it only comments and whitespace.
bool TreeReader::document(const pugi::xml_document& doc, PlistValue& v) {
    pugi::xml_node root;
    for (pugi::xml_node node : doc.children()) {
        if (isInsignificant(node)) continue;
        if (root) return fail(node, "nothing after </plist>");
        const auto type = node.type();
        if (type == pugi::node_declaration || type == pugi::node_pi || type == pugi::node_doctype)
            continue;
        if (type != pugi::node_element) return fail(node, "an element");
        if (std::string_view(node.name()) != "plist") return fail(node, "the <plist> element");
        root = node;
    }
    if (!root) return missing(SIZE_MAX, "an element");

    pugi::xml_node inside;
    for (pugi::xml_node child : root.children()) {
        if (isInsignificant(child)) continue;
        if (inside) return fail(child, "\"</plist>\"");
        if (child.type() != pugi::node_element) return fail(child, "an element");
        inside = child;
    }
    if (!inside) return missing(root, "a value inside <plist>");
    return value(inside, v, 1);
}

// pugixml's own errors in our words.
std::string expectedFor(pugi::xml_parse_status status) {
    switch (status) {
        case pugi::status_unrecognized_tag:
            return "an element name";
        case pugi::status_bad_pi:
            return "the end of the declaration \"?>\"";
        case pugi::status_bad_comment:
            return "the end of a comment \"-->\"";
        case pugi::status_bad_cdata:
            return "the end of a CDATA section \"]]>\"";
        case pugi::status_bad_doctype:
            return "the end of the DOCTYPE \">\"";
        case pugi::status_bad_start_element:
            return "\">\" or \"/>\" ending a start tag";
        case pugi::status_bad_attribute:
            return "an attribute with a quoted value";
        case pugi::status_bad_end_element:
            return "\">\" ending an end tag";
        case pugi::status_out_of_memory:
            return "a document small enough to read";
        default:
            return "well-formed XML";
    }
}

// The element a wrong end tag should have closed: the innermost one still open where the tag
// starts. pugixml does not say which that is, so each element on the path to the last one read
// is tried, innermost first: only with the open element's end tag (and its ancestors') does the
// text before the wrong tag read without an error.
std::string openElementAt(std::string_view s, size_t tagStart, const pugi::xml_document& partial) {
    std::vector<std::string> path;
    for (pugi::xml_node node = partial.last_child(); node && path.size() <= kMaxDepth + 1;) {
        while (node && node.type() != pugi::node_element) node = node.previous_sibling();
        if (!node) break;
        path.emplace_back(node.name());
        node = node.last_child();
    }
    for (size_t open = path.size(); open-- > 0;) {
        std::string closed(s.substr(0, tagStart));
        for (size_t k = open + 1; k-- > 0;) closed += "</" + path[k] + ">";
        pugi::xml_document trial;
        if (trial.load_buffer(closed.data(), closed.size(), kParseFlags, pugi::encoding_utf8))
            return path[open];
    }
    return "";
}

Fault xmlFault(std::string_view s, const pugi::xml_parse_result& result,
               const pugi::xml_document& partial) {
    const size_t at = static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0));
    if (result.status != pugi::status_end_element_mismatch) return {at, expectedFor(result.status)};
    // A wrong end tag is reported at its name; an element left open at the end of the file.
    if (at >= 2 && s.substr(at - 2, 2) == "</") {
        const std::string open = openElementAt(s, at - 2, partial);
        if (!open.empty()) return {at - 2, "\"</" + open + ">\""};
    }
    return {at + 1 >= s.size() ? s.size() : at, "a closing tag"};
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
        while (i_ < s_.size() && isSpace(s_[i_])) ++i_;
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
    if (xml.substr(0, 3) == "\xEF\xBB\xBF") xml.remove_prefix(3);
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), kParseFlags, pugi::encoding_utf8);
    // On an XML error the tree holds what came before it; a fault the walk finds there comes
    // first in the file.
    TreeReader reader;
    PlistValue v;
    const bool walked = reader.document(doc, v);
    std::optional<Fault> fault = reader.fault();
    if (!result) {
        const Fault xml_fault = xmlFault(xml, result, doc);
        if (!fault || fault->missing || fault->at >= xml_fault.at) fault = xml_fault;
    }
    if (fault || !walked) {
        if (error) *error = fault ? describe(xml, *fault) : std::string("unreadable property list");
        return std::nullopt;
    }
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
