// After the window backend's setting, big blocks are mapped on their own every time: freeing one
// does not move later ones of that size into the heap, where their pages would stay after they
// are freed.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>

#include "engine/backend/sdl/FreedMemory.h"
#include "tests/sdl/OwnAllocator.h"

namespace {

using sdl_testing::kOwnAllocator;

size_t mappedBytes() {
    return mallinfo2().hblkhd;
}

TEST(FreedMemory, BigBlocksStayMappedOnTheirOwnAfterOneIsFreed) {
    if (kOwnAllocator) GTEST_SKIP() << "glibc's allocator is not in use";
    eng::sdl::giveBigBlocksBack();
    // Left alone, glibc raises its threshold to the size of a mapped block freed.
    void* first = std::malloc(3u << 20);
    ASSERT_NE(first, nullptr);
    std::free(first);
    const size_t before = mappedBytes();
    void* next = std::malloc(2u << 20);
    ASSERT_NE(next, nullptr);
    EXPECT_GE(mappedBytes(), before + (2u << 20));
    std::free(next);
    EXPECT_EQ(mappedBytes(), before);
}

}  // namespace
