/*
 * Builds small PNG files in memory and checks the size that pngSize reads from their headers. The
 * helpers stack up: numbers become big-endian bytes, chunks add a length and a checksum, and
 * tinyPng joins chunks behind the signature. The refusal test starts from one good file and
 * damages a copy for most of its cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Png.h"

namespace {

// Most significant byte first, as PNG stores its numbers: 720 becomes 00 00 02 D0.
std::string be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

uint32_t crc32(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

std::string chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers the type and the data.
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// A whole, valid PNG: 8-bit grey, every row filtered with "none", the pixels stored uncompressed.
std::string tinyPng(uint32_t w, uint32_t h) {
    // The explicit length 5 is needed because the bytes contain NUL, where a plain literal would
    // end.
    std::string ihdr = be32(w) + be32(h) + std::string("\x08\x00\x00\x00\x00", 5);
    std::string raw;
    // One filter byte, 0 for none, and then w pixels.
    for (uint32_t y = 0; y < h; ++y) raw += std::string(1 + w, '\0');
    const uint16_t len = static_cast<uint16_t>(raw.size());
    // The Adler-32 sum that ends a zlib stream: a starts at 1, b adds up the values of a, and b
    // goes in the high half.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    std::string zlib = std::string("\x78\x01\x01", 3) + static_cast<char>(len & 0xFF) +
                       static_cast<char>(len >> 8) + static_cast<char>(~len & 0xFF) +
                       static_cast<char>((~len >> 8) & 0xFF) + raw + be32((b << 16) | a);
    return kSignature + chunk("IHDR", ihdr) + chunk("IDAT", zlib) + chunk("IEND", "");
}

TEST(PngTest, SizeComesFromTheHeader) {
    const std::string png = tinyPng(3, 2);
    auto size = eng::pngSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);
    EXPECT_EQ(eng::pngSize(tinyPng(720, 1280)), (eng::Size{720, 1280}));
}

TEST(PngTest, AnythingElseHasNoSize) {
    const std::string good = tinyPng(3, 2);
    std::string badSignature = good;
    badSignature[1] = 'Q';
    // The chunk put in front is itself well formed, so only the order is wrong; substr(8) drops
    // the second signature.
    std::string otherChunkFirst = kSignature + chunk("gAMA", be32(45455)) + good.substr(8);
    std::string zeroWidth = tinyPng(0, 2);
    std::string hugeHeight = good;
    // Offset 20 is the height: 8 signature bytes, 4 of length, 4 of type and 4 of width come
    // before it. The value is one more than a signed 32-bit integer can hold.
    hugeHeight.replace(20, 4, be32(0x80000000u));
    // The third case stops after 12 of the 13 header bytes: width and height are both there, yet
    // the file is refused.
    const std::string cases[] = {"",
                                 kSignature,
                                 good.substr(0, 8 + 8 + 12),
                                 badSignature,
                                 otherChunkFirst,
                                 zeroWidth,
                                 hugeHeight,
                                 "GIF89a\x03\x00\x02\x00 not a png at all, really"};
    for (const std::string& bytes : cases)
        EXPECT_FALSE(eng::pngSize(bytes)) << bytes.size() << " bytes";
}

}  // namespace
