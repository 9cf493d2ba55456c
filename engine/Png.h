#pragma once
// Picture sizes straight from the PNG header (the IHDR chunk), without decoding.
#include <optional>
#include <string_view>

#include "engine/Types.h"

namespace eng {
std::optional<Size> pngSize(std::string_view bytes);
}
