#include "common/system/freed_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

#include "common/system/sanitized_build.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plots {
namespace {

#if defined(__GLIBC__) && !defined(PLOTS_SANITIZED)
// A block of a few MB, like an array of a plan's, comes from the heap, stays there once freed,
// and serves the next one without the heap growing.
TEST(FreedMemoryTest, BlocksOfAFewMegabytesAreKeptAndReused) {
  keep_freed_memory_for_reuse();
  constexpr std::size_t kBlock = std::size_t{8} << 20;
  const struct mallinfo2 before = mallinfo2();
  void* first = ::operator new(kBlock);
  static_cast<volatile char*>(first)[kBlock - 1] = 1;
  const struct mallinfo2 holding = mallinfo2();
  EXPECT_EQ(holding.hblkhd, before.hblkhd) << "the block was mapped on its own";
  ::operator delete(first);
  const struct mallinfo2 freed = mallinfo2();
  EXPECT_GE(freed.fordblks, kBlock) << "the freed block went back to the system";
  void* second = ::operator new(kBlock);
  static_cast<volatile char*>(second)[kBlock - 1] = 1;
  EXPECT_EQ(mallinfo2().arena, freed.arena) << "the heap grew for a block it held free";
  ::operator delete(second);
}

// Blocks larger than the heap takes (a record list of millions) are still mapped on their own,
// so that growing one remaps its pages rather than copying them.
TEST(FreedMemoryTest, LargerBlocksAreStillMappedOnTheirOwn) {
  keep_freed_memory_for_reuse();
  constexpr std::size_t kLarge = std::size_t{64} << 20;
  const struct mallinfo2 before = mallinfo2();
  void* large = ::operator new(kLarge);
  static_cast<volatile char*>(large)[kLarge - 1] = 1;
  EXPECT_GE(mallinfo2().hblkhd, before.hblkhd + kLarge);
  ::operator delete(large);
}
#endif

}  // namespace
}  // namespace plots
