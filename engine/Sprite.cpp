// Sprites: a picture (a whole image, a rectangle of one or a sheet frame) drawn as one command.
// Picture sheets are in SpriteFrameCache.cpp; image sizes and animations below.
#include "engine/Sprite.h"

#include <unordered_map>

#include "engine/App.h"
#include "engine/DrawList.h"
#include "engine/Png.h"

namespace eng {

// --- Image sizes -----------------------------------------------------------------------------

namespace {
// Keyed by asset root and name, since tests point the reader at folders of their own.
std::unordered_map<std::string, Size>& sizeCache() {
    static std::unordered_map<std::string, Size> cache;
    return cache;
}
}  // namespace

Size imageSize(const std::string& file) {
    const Assets& assets = App::instance().assets();
    std::string key = assets.root();
    key += '\n';
    key += file;
    auto& cache = sizeCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // The size is in the header: the rest of the file is not needed here.
    constexpr size_t kHeader = 64;
    std::optional<std::string> bytes = assets.readStart(file, kHeader);
    if (!bytes) {
        log("picture not found: " + file);
        return {};
    }
    std::optional<Size> size = pngSize(*bytes);
    if (!size) {
        log("not a readable PNG picture: " + file);
        return {};
    }
    cache.emplace(std::move(key), *size);
    return *size;
}

void clearImageSizes() {
    sizeCache().clear();
}

// --- Sprite ----------------------------------------------------------------------------------

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Ptr<Sprite> Sprite::create(const std::string& file) {
    auto s = std::make_shared<Sprite>();
    s->setTexture(file);
    return s;
}

Ptr<Sprite> Sprite::create(const std::string& file, Rect rect) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = file;
    ++s->textureRevision_;
    s->setTextureRect(rect);
    return s;
}

Ptr<Sprite> Sprite::createWithFrame(const SpriteFrame& frame) {
    auto s = std::make_shared<Sprite>();
    s->setSpriteFrame(frame);
    return s;
}

Ptr<Sprite> Sprite::createWithFrameName(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    if (const SpriteFrame* f = SpriteFrameCache::instance().getSpriteFrame(name))
        s->setSpriteFrame(*f);
    else
        log("unknown picture frame: " + name);
    return s;
}

void Sprite::setTexture(const std::string& file) {
    SpriteFrame whole;
    whole.texture = file;
    whole.rect = {{0, 0}, imageSize(file)};
    setSpriteFrame(whole);
}

void Sprite::setTextureRect(Rect rect) {
    SpriteFrame f;
    f.texture = texture_;
    f.rect = rect;
    setSpriteFrame(f);
}

// A picture whose image is missing stays empty: size 0, no command.
void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    // Frame animations land here often: a picture of the image already shown needs no look-up.
    bool sameImage = hasPicture() && frame.texture == texture_;
    if (frame.texture != texture_) ++textureRevision_;
    texture_ = frame.texture;
    bool usable = !texture_.empty() && frame.rect.size.width > 0 && frame.rect.size.height > 0 &&
                  (sameImage || imageSize(texture_).width > 0);
    if (!usable) {
        rect_ = {};
        rotated_ = false;
        offset_ = {};
        originalSize_ = {};
        setContentSize({});
        return;
    }
    rect_ = frame.rect;
    rotated_ = frame.rotated;
    offset_ = frame.offset;
    originalSize_ = frame.originalSize.width > 0 && frame.originalSize.height > 0
                        ? frame.originalSize
                        : frame.rect.size;
    setContentSize(originalSize_);
}

SpriteFrame Sprite::getSpriteFrame() const {
    return {texture_, rect_, rotated_, offset_, originalSize_};
}

void Sprite::draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) {
    if (!hasPicture()) return;
    DrawCommand& c = list.add();
    c.kind = DrawKind::Sprite;
    c.node = this;
    c.content = textureRevision_;
    c.transform = world;
    c.size = rect_.size;
    c.texture = texture_;
    c.texRect = rect_;
    c.texRotated = rotated_;
    c.flipX = flipX_;
    c.flipY = flipY_;
    c.additive = additive_;
    c.color = color;
    c.opacity = opacity;
    c.clip = list.currentClip;
    c.globalZ = list.currentGlobalZ;
    // A trimmed frame sits inside its untrimmed box, which fills the content (stretched if the
    // content size was changed); a plain picture is the content itself.
    Size cs = getContentSize();
    float qx = (originalSize_.width - rect_.size.width) * 0.5f + offset_.x;
    float qy = (originalSize_.height - rect_.size.height) * 0.5f + offset_.y;
    if (flipX_) qx = originalSize_.width - rect_.size.width - qx;
    if (flipY_) qy = originalSize_.height - rect_.size.height - qy;
    if (qx != 0 || qy != 0 || !(cs == originalSize_)) {
        float sx = originalSize_.width > 0 ? cs.width / originalSize_.width : 1;
        float sy = originalSize_.height > 0 ? cs.height / originalSize_.height : 1;
        c.transform = world * Affine{sx, 0, 0, sy, sx * qx, sy * qy};
    }
}

// --- Animation -------------------------------------------------------------------------------

std::shared_ptr<Animation> Animation::create(std::vector<SpriteFrame> frames, float delay) {
    auto a = std::make_shared<Animation>();
    a->frames = std::move(frames);
    a->delayPerFrame = delay;
    return a;
}

// A missing file keeps its place as an empty frame, so the timing stays as written.
std::shared_ptr<Animation> Animation::createFromFiles(const std::vector<std::string>& files,
                                                      float delay) {
    std::vector<SpriteFrame> frames;
    frames.reserve(files.size());
    for (const std::string& file : files) {
        SpriteFrame f;
        f.texture = file;
        f.rect = {{0, 0}, imageSize(file)};
        f.originalSize = f.rect.size;
        frames.push_back(std::move(f));
    }
    return create(std::move(frames), delay);
}

}  // namespace eng
