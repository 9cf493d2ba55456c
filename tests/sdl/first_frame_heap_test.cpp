// The heap readied for the renderer while the OpenGL library loads: what is touched ahead is
// used later without page faults, the readying ends when asked to, and the pages left over go
// once the first frame is shown. The block readied for the first frame's big textures is what
// such a texture, made after other allocations, takes.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/backend/sdl/FirstFrameHeap.h"
#include "engine/backend/sdl/FreedMemory.h"
#include "tests/sdl/OwnAllocator.h"

namespace {

using sdl_testing::kOwnAllocator;

constexpr size_t kMb = 1u << 20;

long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Page faults while `bytes` are allocated in small pieces and written, as a renderer's opening
// does; the pieces are freed again afterwards.
long faultsWhileAllocating(size_t bytes) {
    constexpr size_t kPiece = 64u << 10;
    std::vector<char*> pieces;
    pieces.reserve(bytes / kPiece);
    const long before = pageFaults();
    for (size_t done = 0; done < bytes; done += kPiece) {
        auto* p = static_cast<char*>(std::malloc(kPiece));
        for (size_t at = 0; at < kPiece; at += 4096) static_cast<volatile char*>(p)[at] = 1;
        pieces.push_back(p);
    }
    const long faults = pageFaults() - before;
    for (char* p : pieces) std::free(p);
    return faults;
}

class FirstFrameHeap : public ::testing::Test {
  protected:
    void SetUp() override {
        if (kOwnAllocator) GTEST_SKIP() << "glibc's allocator is not in use";
        eng::sdl::giveBigBlocksBack();
        eng::sdl::returnFreedMemory();
    }
    void TearDown() override { eng::sdl::endReadyHeap(); }
};

TEST_F(FirstFrameHeap, MemoryTouchedAheadIsTakenWithoutPageFaults) {
    EXPECT_EQ(eng::sdl::readyHeap(8 * kMb, nullptr), 8 * kMb);
    // 6 MB is 1536 pages; a few faults are left for the vector and the counters.
    EXPECT_LT(faultsWhileAllocating(6 * kMb), 150);
}

TEST_F(FirstFrameHeap, WithoutReadyingTheSameAllocationsFault) {
    // The yardstick for the test above: fresh heap faults once a page.
    EXPECT_GT(faultsWhileAllocating(6 * kMb), 1000);
}

TEST_F(FirstFrameHeap, EndsAtTheFirstMegabyteAfterStopIsAsked) {
    int asked = 0;
    const size_t touched = eng::sdl::readyHeap(8 * kMb, [&] { return ++asked == 2; });
    EXPECT_EQ(touched, 2 * kMb);
    EXPECT_EQ(asked, 2);
}

TEST_F(FirstFrameHeap, WhatIsLeftGoesWhenItEnds) {
    eng::sdl::readyHeap(8 * kMb, nullptr);
    // The readied memory waits as the heap's free top.
    EXPECT_GE(mallinfo2().keepcost, 8 * kMb);
    eng::sdl::endReadyHeap();
    EXPECT_LT(mallinfo2().keepcost, 1 * kMb);
}

// A 720 x 1280 background's texture, made as the rasteriser makes one: aligned and cleared.
constexpr size_t kTexture = 720 * 1280 * 4;

long faultsMakingATexture(char*& texture) {
    const long before = pageFaults();
    texture = static_cast<char*>(std::aligned_alloc(64, kTexture));
    std::memset(texture, 0, kTexture);
    return pageFaults() - before;
}

// What a renderer's opening takes between the readying and the first frame.
std::vector<void*> allocateMeanwhile() {
    std::vector<void*> taken;
    for (int i = 0; i < 32; ++i) taken.push_back(std::malloc(48u << 10));
    return taken;
}

void freeAll(const std::vector<void*>& blocks) {
    for (void* b : blocks) std::free(b);
}

TEST_F(FirstFrameHeap, AReadiedBlockBecomesTheFirstBigTextureWithoutPageFaults) {
    eng::sdl::ReadiedBlock block;
    block.ready(kTexture);
    ASSERT_TRUE(block.held());
    const std::vector<void*> meanwhile = allocateMeanwhile();
    block.handOver();
    EXPECT_FALSE(block.held());
    char* texture = nullptr;
    // 900 pages; a few faults are left for the counters.
    EXPECT_LT(faultsMakingATexture(texture), 90);
    std::free(texture);
    freeAll(meanwhile);
}

TEST_F(FirstFrameHeap, WithoutABlockTheSameTextureFaultsEveryPage) {
    // The yardstick for the test above.
    const std::vector<void*> meanwhile = allocateMeanwhile();
    char* texture = nullptr;
    EXPECT_GT(faultsMakingATexture(texture), 800);
    std::free(texture);
    freeAll(meanwhile);
}

TEST_F(FirstFrameHeap, ABlockIsReadiedOnlyForWhatTheHeapServes) {
    const struct {
        size_t bytes;
        bool held;
    } cases[] = {{0, false}, {kTexture, true}, {64u << 20, false}};
    for (const auto& c : cases) {
        eng::sdl::ReadiedBlock block;
        block.ready(c.bytes);
        EXPECT_EQ(block.held(), c.held) << c.bytes;
        block.handOver();
        EXPECT_FALSE(block.held()) << c.bytes;
    }
}

}  // namespace
