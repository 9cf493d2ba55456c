#pragma once
// Pictures: a whole image file, a rectangle of one, or a named frame of a picture sheet.
// A sprite always has a picture; a missing file gives a sprite of size 0 that draws nothing and
// a log line, never a crash. Sizes come from the PNG header, so they are the same headless and
// windowed. Default anchor (0.5, 0.5).
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {

// A rectangle of an image, in image pixels (origin top-left, y down).
struct SpriteFrame {
    std::string texture;  // asset name of the image
    Rect rect;
    bool rotated = false;  // stored turned 90 degrees clockwise in the sheet; rect is unturned
    Vec2 offset;           // trim offset: the centre of rect from the untrimmed centre, y up
    Size originalSize;     // untrimmed size, pixels (0 x 0: the rect's own size)
};

class Sprite : public Node {
  public:
    Sprite();
    // The whole image.
    static Ptr<Sprite> create(const std::string& file);
    // A rectangle of the image (pixels, top-left origin).
    static Ptr<Sprite> create(const std::string& file, Rect rect);
    static Ptr<Sprite> createWithFrame(const SpriteFrame& frame);
    // A frame registered in the SpriteFrameCache; an unknown name gives an empty sprite.
    static Ptr<Sprite> createWithFrameName(const std::string& name);

    void setTexture(const std::string& file);  // whole image
    // Changes the rectangle and keeps the image; the content size follows the rectangle.
    void setTextureRect(Rect rect);
    void setSpriteFrame(const SpriteFrame& frame);
    SpriteFrame getSpriteFrame() const;
    const std::string& getTexture() const { return texture_; }
    Rect getTextureRect() const { return rect_; }
    bool hasPicture() const { return !texture_.empty() && rect_.size.width > 0; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    // Additive blending, for glows and sparks.
    void setAdditive(bool a) { additive_ = a; }
    bool isAdditive() const { return additive_; }

    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) override;

  private:
    std::string texture_;
    uint64_t textureRevision_ = 0;  // grows with every change of texture_
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;        // trim offset of a sheet frame, pixels, y up
    Size originalSize_;  // untrimmed size, pixels: the content size
    bool flipX_ = false, flipY_ = false;
    bool additive_ = false;
};

// Named frames from picture sheets (property-list descriptions with their texture).
class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();
    // Reads a sheet; the texture is named by the sheet's metadata, relative to the sheet's
    // folder. Returns false (and logs) on a missing or malformed sheet. Adding a sheet twice is
    // harmless.
    bool addSpriteFramesWithFile(const std::string& plist);
    const SpriteFrame* getSpriteFrame(const std::string& name) const;
    void clear();

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
    SpriteFrameCache();
};

// A list of frames shown one after another, `delay` seconds each. When the animation ends the
// sprite gets back the picture it had before, if restoreOriginalFrame is set (the default).
class Animation {
  public:
    static std::shared_ptr<Animation> create(std::vector<SpriteFrame> frames, float delay);
    // Frames from whole image files.
    static std::shared_ptr<Animation> createFromFiles(const std::vector<std::string>& files,
                                                      float delay);
    std::vector<SpriteFrame> frames;
    float delayPerFrame = 0;
    bool restoreOriginalFrame = true;
    float duration() const { return delayPerFrame * static_cast<float>(frames.size()); }
};

// Image sizes, read once per file from the PNG header through the asset reader. A missing or
// unreadable picture gives 0 x 0 and a log line.
Size imageSize(const std::string& file);
// Forgets the sizes read so far (App::reset calls it, as tests rewrite their pictures).
void clearImageSizes();

}  // namespace eng
