#pragma once
// Whether a sanitizer's allocator stands in for glibc's, so that tests of glibc's heap settings
// have nothing to look at.

namespace sdl_testing {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

}  // namespace sdl_testing
