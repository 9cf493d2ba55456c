#include "engine/Services.h"

namespace eng {

// A fixed time, when set, replaces the system clock entirely.
std::time_t Clock::now() const {
    return fixed_ ? *fixed_ : std::time(nullptr);
}

}  // namespace eng
