/*
 * Cuts a range into numbered parts and runs each as one task on the worker threads.
 */
#include "parts.h"

#include <algorithm>
#include <numeric>

#include "common/parallel/worker_threads.h"

namespace plots {

std::size_t balanced_part_size(std::size_t count) {
  constexpr std::size_t kSmallestPart = 4096;
  // With 8 workers, 100,000 items make 16 parts of 6,250; 10,000 items would give 625, raised to
  // 4,096.
  return std::clamp<std::size_t>(parts_of(count, 2 * std::size_t{worker_count()}), kSmallestPart, kPartSize);
}

void for_each_part(std::size_t count, std::size_t part_size,
                   FunctionRef<void(std::size_t index, std::size_t begin, std::size_t end)> part) {
  run_tasks(parts_of(count, part_size), worker_count(),
            [&](std::size_t index) { part(index, index * part_size, std::min(count, (index + 1) * part_size)); });
}

std::vector<std::size_t> part_offsets(
    std::size_t count, std::size_t part_size,
    FunctionRef<std::size_t(std::size_t index, std::size_t begin, std::size_t end)> count_in) {
  std::vector<std::size_t> offsets(parts_of(count, part_size) + 1, 0);
  for_each_part(count, part_size, [&](std::size_t index, std::size_t begin, std::size_t end) {
    // Each part fills its own slot, shifted by one: counts 3 and 5 give 0, 3, 5, summed to 0, 3,
    // 8.
    offsets[index + 1] = count_in(index, begin, end);
  });
  std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
  return offsets;
}

}  // namespace plots
