#include "engine/Png.h"

#include <cstdint>

namespace eng {

namespace {

uint32_t bigEndian32(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

}  // namespace

// A PNG starts with its 8-byte signature and then, always first, the 13-byte IHDR chunk whose
// first two fields are the width and the height.
std::optional<Size> pngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    constexpr size_t kIhdrEnd = 8 + 4 + 4 + 13;
    if (bytes.size() < kIhdrEnd || bytes.substr(0, 8) != kSignature) return std::nullopt;
    if (bigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    // The format allows neither zero nor values past 2^31 - 1.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return std::nullopt;
    return Size{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace eng
