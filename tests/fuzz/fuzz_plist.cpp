// Property lists and what is built from them. A document the reader accepts, written back as
// XML, reads back as the same values; built as a particle system it stays within its bounds
// (a few thousand particles, every one finite) through a few frames; built as a picture sheet,
// every frame it keeps has a real rectangle.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/App.h"
#include "engine/Particles.h"
#include "engine/Plist.h"
#include "engine/Sprite.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using eng::PlistValue;

// Looks through strings, keys and nested items at every depth. A single NUL anywhere rules out the
// round trip for the whole document, while the particle and sheet checks still run on it.
bool writable(const PlistValue& v) {
    // XML carries no NUL character, so such a value has no written form to compare.
    if (v.string.find('\0') != std::string::npos) return false;
    for (const auto& [k, item] : v.dict)
        if (k.find('\0') != std::string::npos || !writable(item)) return false;
    for (const PlistValue& item : v.array)
        if (!writable(item)) return false;
    return true;
}

// Markup characters become entities and control characters numeric references, so "a<\r" is
// written as "a&lt;&#13;". The carriage return needs this because XML readers turn a bare one into
// a line feed; tab and line feed can stand as they are.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
        // control characters below 0x20.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (u < 0x20 && c != '\t' && c != '\n')
            out += "&#" + std::to_string(u) + ";";
        else
            out += c;
    }
    return out;
}

// Seventeen significant digits are enough for any finite double to read back as the same value:
// 0.1 is written as 0.10000000000000001. NaN gets a fixed spelling because printf may put a sign
// before it.
std::string real(double v) {
    if (std::isnan(v)) return "nan";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void write(const PlistValue& v, std::string& out) {
    switch (v.type) {
        case PlistValue::Type::String:
            out += "<string>" + escaped(v.string) + "</string>";
            break;
        case PlistValue::Type::Date:
            out += "<date>" + escaped(v.string) + "</date>";
            break;
        case PlistValue::Type::Integer:
            out += "<integer>" + std::to_string(v.integer) + "</integer>";
            break;
        case PlistValue::Type::Real:
            out += "<real>" + real(v.real) + "</real>";
            break;
        case PlistValue::Type::Bool:
            out += v.boolean ? "<true/>" : "<false/>";
            break;
        case PlistValue::Type::Array:
            out += "<array>";
            for (const PlistValue& item : v.array) write(item, out);
            out += "</array>";
            break;
        case PlistValue::Type::Dict:
            out += "<dict>";
            // The format pairs a key with the element right after it, so nothing may be written
            // between the two.
            for (const auto& [k, item] : v.dict) {
                out += "<key>" + escaped(k) + "</key>";
                write(item, out);
            }
            out += "</dict>";
            break;
    }
}

// Compares type first, then only the member that type uses. Arrays must match in order, and
// dictionaries are walked side by side, which relies on equal ones iterating in the same order.
bool same(const PlistValue& a, const PlistValue& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case PlistValue::Type::String:
        case PlistValue::Type::Date:
            return a.string == b.string;
        case PlistValue::Type::Integer:
            return a.integer == b.integer;
        case PlistValue::Type::Real:
            // NaN is unequal even to itself, so without the first half a document holding one
            // would fail its own round trip.
            return (std::isnan(a.real) && std::isnan(b.real)) || a.real == b.real;
        case PlistValue::Type::Bool:
            return a.boolean == b.boolean;
        case PlistValue::Type::Array:
            if (a.array.size() != b.array.size()) return false;
            for (size_t i = 0; i < a.array.size(); ++i)
                if (!same(a.array[i], b.array[i])) return false;
            return true;
        case PlistValue::Type::Dict:
            // Equal sizes let the loop below test only the first iterator against its end.
            if (a.dict.size() != b.dict.size()) return false;
            for (auto i = a.dict.begin(), j = b.dict.begin(); i != a.dict.end(); ++i, ++j)
                if (i->first != j->first || !same(i->second, j->second)) return false;
            return true;
    }
    return false;
}

// Loads the file that the current input was just written to, so it must run after that write. The
// particle count is checked after every step, the finite values once, on the particles left after
// the third.
void checkParticles() {
    auto system = eng::ParticleSystem::createFromFile("fx/fuzz.plist");
    FUZZ_CHECK(system->config().maxParticles >= 0 && system->config().maxParticles <= 4000);
    for (int frame = 0; frame < 3; ++frame) {
        system->update(1.0f / 60);
        FUZZ_CHECK(system->particles().size() <= 4000);
    }
    for (const eng::Particle& p : system->particles())
        FUZZ_CHECK(std::isfinite(p.pos.x) && std::isfinite(p.pos.y) && std::isfinite(p.size));
}

void checkSheet(const PlistValue& doc) {
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    // The cache is shared by the whole process; frames left from an earlier input could otherwise
    // answer for this one.
    cache.clear();
    cache.addSpriteFramesWithFile("fx/fuzz.plist");
    const PlistValue* frames = doc.find("frames");
    if (!frames) return;
    for (const auto& [name, entry] : frames->dict) {
        // The cache may leave out an entry it cannot use, so a missing frame is no failure.
        if (const eng::SpriteFrame* f = cache.getSpriteFrame(name))
            FUZZ_CHECK(f->rect.size.width > 0 && f->rect.size.height > 0);
    }
}

}  // namespace

// libFuzzer calls this once, before the first input. The folder has to exist because opening an
// output stream does not create it, and the asset root makes "fx/fuzz.plist" lead to the file
// written there.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogEnabled(false);
    eng::App::instance().reset();
    std::filesystem::create_directories(fuzz::scratch() / "fx");
    eng::App::instance().assets().setRoot(fuzz::scratch().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::bytes(data, size);
    std::string error;
    const std::optional<PlistValue> doc = eng::parsePlist(text, &error);
    if (!doc) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    if (writable(*doc)) {
        std::string out = "<plist version=\"1.0\">";
        write(*doc, out);
        out += "</plist>";
        const std::optional<PlistValue> back = eng::parsePlist(out, &error);
        FUZZ_CHECK(back && same(*doc, *back));
    }
    // The loaders get the raw input, not the rewritten XML. The stream is a temporary that closes
    // at the end of this statement, so the bytes are in the file before checkParticles opens it.
    std::ofstream(fuzz::scratch() / "fx" / "fuzz.plist", std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    checkParticles();
    checkSheet(*doc);
    return 0;
}
