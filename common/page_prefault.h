#pragma once

#include <algorithm>
#include <cstddef>

namespace plots {

// Faults in the whole pages that lie in [begin, begin + bytes) for writing, without writing
// them: the kernel zeroes them on the calling thread rather than at the first store of
// whichever thread fills them later. A range that is not (or no longer) mapped writable is
// left as it is. False where the system cannot do it; nothing is changed then.
bool prefault_pages_for_writing(const void* begin, std::size_t bytes);

// The same for records [first, first + count) of a block of `capacity` records, as far as they
// lie in it.
template <typename Record>
bool prefault_records_for_writing(const Record* block, std::size_t capacity, std::size_t first, std::size_t count) {
  const std::size_t begin = std::min(first, capacity);
  const std::size_t end = begin + std::min(count, capacity - begin);
  return prefault_pages_for_writing(block + begin, (end - begin) * sizeof(Record));
}

}  // namespace plots
