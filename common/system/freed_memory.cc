#include "freed_memory.h"

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plots {

void keep_freed_memory_for_reuse() {
#if defined(__GLIBC__)
  // Blocks up to the largest size glibc takes here come from the heap, and the heap's free top
  // is not trimmed; larger ones are still mapped and unmapped on their own.
  constexpr int kLargestHeapBlock = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

}  // namespace plots
