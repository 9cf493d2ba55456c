// The PNG header reader that gives every picture its size: a size it reads is the one the IHDR
// chunk holds, within the format's limits, and a header written with that size reads back the
// same; anything shorter than a header, or not a PNG, gives no size at all.
#include <cstdint>
#include <string>

#include "engine/Png.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

void put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in = fuzz::bytes(data, size);
    const std::optional<eng::Size> got = eng::pngSize(in);
    if (!got) return 0;
    FUZZ_CHECK(size >= 29);
    FUZZ_CHECK(in.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8));
    FUZZ_CHECK(got->width >= 1 && got->height >= 1);
    FUZZ_CHECK(got->width <= 2147483647.0f && got->height <= 2147483647.0f);

    auto at = [&](size_t i) {
        return (static_cast<uint32_t>(data[i]) << 24) | (static_cast<uint32_t>(data[i + 1]) << 16) |
               (static_cast<uint32_t>(data[i + 2]) << 8) | data[i + 3];
    };
    FUZZ_CHECK(got->width == static_cast<float>(at(16)));
    FUZZ_CHECK(got->height == static_cast<float>(at(20)));

    std::string header("\x89PNG\r\n\x1a\n", 8);
    put32(header, 13);
    header += "IHDR";
    put32(header, at(16));
    put32(header, at(20));
    header.append(5, '\0');  // depth, colour type, compression, filter, interlace
    put32(header, 0);        // the checksum is not read
    const std::optional<eng::Size> again = eng::pngSize(header);
    FUZZ_CHECK(again && again->width == got->width && again->height == got->height);
    return 0;
}
