// Picture sheets: a property list whose "frames" dict names rectangles of one texture. Reads the
// usual key sets: "frame"/"rotated"/"offset"/"sourceSize", the newer "textureRect"/
// "textureRotated"/"spriteOffset"/"spriteSourceSize", and the oldest x/y/width/height with
// offsetX/offsetY/originalWidth/originalHeight. The texture is "metadata"/"textureFileName",
// relative to the sheet's folder; without one, the sheet's own name with ".png".
#include <set>
#include <unordered_map>

#include "engine/App.h"
#include "engine/Plist.h"
#include "engine/Sprite.h"

namespace eng {

// Frame names from all sheets share one map, so they have to differ between sheets. The set holds
// the sheets already read, by the name they were asked for.
struct SpriteFrameCache::Impl {
    std::unordered_map<std::string, SpriteFrame> frames;
    std::set<std::string> sheets;
};

namespace {

// The key a wins whenever it is present, even if its value turns out to be of the wrong type; b is
// looked up only when a is absent.
const PlistValue* firstOf(const PlistValue& d, const char* a, const char* b) {
    if (const PlistValue* v = d.find(a)) return v;
    return d.find(b);
}

// Sheets write flags as a bool, a number or text. The text must match exactly, so "yes" counts as
// false, as does a missing key.
bool truth(const PlistValue* v) {
    if (!v) return false;
    switch (v->type) {
        case PlistValue::Type::Bool:
            return v->boolean;
        case PlistValue::Type::Integer:
            return v->integer != 0;
        case PlistValue::Type::String:
            return v->string == "true" || v->string == "YES" || v->string == "1";
        default:
            return false;
    }
}

// Use out only when this returns true; a missing or non-string value leaves it unset.
bool pointOf(const PlistValue* v, float out[2]) {
    return v && v->type == PlistValue::Type::String && parsePointString(v->string, out);
}

// One frame entry; false when it has no usable rectangle.
bool readFrame(const PlistValue& d, SpriteFrame& f) {
    float r[4];
    const PlistValue* rect = firstOf(d, "frame", "textureRect");
    // A rectangle given as text decides the matter: if it cannot be parsed the frame is refused,
    // and width and height are not tried.
    if (rect && rect->type == PlistValue::Type::String) {
        if (!parseRectString(rect->string, r)) return false;
    } else if (d.find("width") && d.find("height")) {
        r[0] = static_cast<float>(d.number("x"));
        r[1] = static_cast<float>(d.number("y"));
        r[2] = static_cast<float>(d.number("width"));
        r[3] = static_cast<float>(d.number("height"));
    } else {
        return false;
    }
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(r[2] > 0 && r[3] > 0)) return false;
    f.rect = {r[0], r[1], r[2], r[3]};
    f.rotated = truth(firstOf(d, "rotated", "textureRotated"));
    float p[2];
    if (pointOf(firstOf(d, "offset", "spriteOffset"), p))
        f.offset = {p[0], p[1]};
    else
        f.offset = {static_cast<float>(d.number("offsetX")),
                    static_cast<float>(d.number("offsetY"))};
    if (pointOf(firstOf(d, "sourceSize", "spriteSourceSize"), p))
        f.originalSize = {p[0], p[1]};
    else
        f.originalSize = {static_cast<float>(d.number("originalWidth")),
                          static_cast<float>(d.number("originalHeight"))};
    // One missing or zero side is enough to replace both, so a width without a height does not
    // give a box of no height.
    if (!(f.originalSize.width > 0 && f.originalSize.height > 0)) f.originalSize = f.rect.size;
    return true;
}

// For "ui/icons.plist", a metadata name of "a.png" gives "ui/a.png", and no name gives
// "ui/icons.png".
std::string textureOf(const std::string& plist, const PlistValue& root) {
    std::string folder;
    if (size_t slash = plist.rfind('/'); slash != std::string::npos)
        folder = plist.substr(0, slash + 1);
    std::string name;
    if (const PlistValue* meta = root.find("metadata")) name = meta->text("textureFileName");
    if (!name.empty()) return folder + name;
    std::string base = plist;
    // The dot must lie in the file name and not be its first character: "v1.2/sheet" becomes
    // "v1.2/sheet.png". Without a slash, npos + 1 wraps to 0, so the test still holds for a bare
    // name.
    if (size_t dot = base.rfind('.'); dot != std::string::npos && dot > base.rfind('/') + 1)
        base.erase(dot);
    return base + ".png";
}

}  // namespace

SpriteFrameCache::SpriteFrameCache() : impl_(std::make_shared<Impl>()) {}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // A sheet already read is not read again, so changes to its file show only after clear.
    if (impl_->sheets.count(plist)) return true;
    std::optional<std::string> bytes = App::instance().assets().read(plist);
    if (!bytes) {
        log("picture sheet not found: " + plist);
        return false;
    }
    std::string error;
    std::optional<PlistValue> root = parsePlist(*bytes, &error);
    if (!root) {
        log("picture sheet " + plist + " is malformed: " + error);
        return false;
    }
    const PlistValue* frames = root->find("frames");
    if (root->type != PlistValue::Type::Dict || !frames || frames->type != PlistValue::Type::Dict) {
        log("picture sheet " + plist + " has no frames");
        return false;
    }
    std::string texture = textureOf(plist, *root);
    for (const auto& [name, entry] : frames->dict) {
        SpriteFrame f;
        f.texture = texture;
        if (entry.type != PlistValue::Type::Dict || !readFrame(entry, f)) {
            log("picture sheet " + plist + ": frame " + name + " has no usable rectangle");
            // One bad entry is logged and skipped; the other frames load and the sheet still
            // counts as read.
            continue;
        }
        // A name already taken by another sheet now means this frame. The entry is overwritten in
        // place, so a pointer handed out earlier sees the new content.
        impl_->frames[name] = std::move(f);
    }
    // Reached only when the sheet was readable, so one that failed can be tried again.
    impl_->sheets.insert(plist);
    return true;
}

// The pointer stays valid while more sheets are added, since unordered_map does not move its
// elements, but not after clear. Copy the frame to keep it longer.
const SpriteFrame* SpriteFrameCache::getSpriteFrame(const std::string& name) const {
    auto it = impl_->frames.find(name);
    return it == impl_->frames.end() ? nullptr : &it->second;
}

// Both go together: if the sheet names stayed, adding a sheet again would return true without
// bringing its frames back.
void SpriteFrameCache::clear() {
    impl_->frames.clear();
    impl_->sheets.clear();
}

}  // namespace eng
