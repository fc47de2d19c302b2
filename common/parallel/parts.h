#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/system/function_ref.h"

namespace plots {

// The passes on every core: a range of items cut into parts, each part handled on one thread.

// How many items a part of a pass on every core holds (records, points, values): enough to be
// worth a thread's time, few enough that the parts balance.
inline constexpr std::size_t kPartSize = std::size_t{1} << 16;

// The part size for a pass over fewer items than a file holds (the flagged, say): two parts for
// every core where there are enough, of a few thousand items at least and kPartSize at most; a
// hundred thousand items in parts of kPartSize would be taken by two threads.
std::size_t balanced_part_size(std::size_t count);

// The part size for a pass over `runs` runs of `items` items in all (the images of a file, each
// with its points), each run handled whole on one thread: as many runs as hold about kPartSize
// items on average, one at least.
inline std::size_t runs_per_part(std::size_t runs, std::size_t items) {
  return std::max<std::size_t>(1, runs * kPartSize / std::max<std::size_t>(1, items));
}

// How many parts of part_size (at least 1) [0, count) is cut into.
inline std::size_t parts_of(std::size_t count, std::size_t part_size) {
  return (count + part_size - 1) / part_size;
}

// Cuts [0, count) into parts of part_size and runs part(index, begin, end) for each, on up to
// worker_count() threads, this one among them; returns when all have ended.
void for_each_part(std::size_t count, std::size_t part_size,
                   FunctionRef<void(std::size_t index, std::size_t begin, std::size_t end)> part);

// Where each part's items start among those of all parts, when part `index` of [begin, end)
// holds count_in(index, begin, end) of them (counted on every core): the counts of the parts
// before it, summed; the total last.
std::vector<std::size_t> part_offsets(
    std::size_t count, std::size_t part_size,
    FunctionRef<std::size_t(std::size_t index, std::size_t begin, std::size_t end)> count_in);

}  // namespace plots
