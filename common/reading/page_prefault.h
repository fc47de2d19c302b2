#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>

#include "common/reading/record_list.h"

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

// Where a list that one thread appends to stands (its block and capacity), for the threads
// that fault in the pages its next records will take. The appending thread notes it after
// each change; the others may see it a change late: a block the list has left is no longer
// mapped there, or is another block's, and faulting in writes nothing.
template <typename Record>
class AppendedListBlock {
 public:
  void note(const RecordList<Record>& list) {
    const std::lock_guard lock(mutex_);
    block_ = list.data();
    capacity_ = list.capacity();
  }
  // Faults in the pages of records [first, first + count) of the list, as far as its block holds them.
  void prefault(std::size_t first, std::size_t count) const {
    const Record* block = nullptr;
    std::size_t capacity = 0;
    {
      const std::lock_guard lock(mutex_);
      block = block_;
      capacity = capacity_;
    }
    prefault_records_for_writing(block, capacity, first, count);
  }

 private:
  mutable std::mutex mutex_;
  const Record* block_ = nullptr;
  std::size_t capacity_ = 0;
};

}  // namespace plots
