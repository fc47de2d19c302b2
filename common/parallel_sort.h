#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "common/usable_cores.h"
#include "common/worker_threads.h"

namespace plots {

// Sorts values as std::stable_sort does, to the same order, on every core: parts sorted each
// on its own, then merged pairwise, a round of merges at a time (a merge keeps the values of
// the earlier part first among equal ones, so the order stays stable). Takes a buffer as
// large as the values; where memory is short, sorts on one core as std::stable_sort does.
template <typename T, typename Less>
void parallel_stable_sort(std::vector<T>& values, Less less) {
  // Parts enough for two on every core, a few thousand values at least: a hundred thousand
  // values in parts of 2^16 were sorted by two threads.
  constexpr std::size_t kSmallestPart = 4096;
  const std::size_t count = values.size();
  if (count <= 2 * kSmallestPart) {
    std::stable_sort(values.begin(), values.end(), less);
    return;
  }
  const std::size_t part_size =
      std::clamp<std::size_t>(parts_of(count, 2 * std::size_t{worker_count()}), kSmallestPart, kPlanPartSize);
  run_in_parts(count, part_size, [&](std::size_t, std::size_t begin, std::size_t end) {
    std::stable_sort(values.begin() + static_cast<std::ptrdiff_t>(begin),
                     values.begin() + static_cast<std::ptrdiff_t>(end), less);
  });
  const std::unique_ptr<T[]> buffer(new (std::nothrow) T[count]);
  if (buffer == nullptr) {
    std::stable_sort(values.begin(), values.end(), less);
    return;
  }
  T* from = values.data();
  T* to = buffer.get();
  for (std::size_t width = part_size; width < count; width *= 2) {
    const std::size_t pairs = parts_of(count, 2 * width);
    run_in_parts(pairs, 1, [&](std::size_t pair, std::size_t, std::size_t) {
      const std::size_t begin = pair * 2 * width;
      const std::size_t middle = std::min(count, begin + width);
      const std::size_t end = std::min(count, begin + 2 * width);
      std::merge(std::make_move_iterator(from + begin), std::make_move_iterator(from + middle),
                 std::make_move_iterator(from + middle), std::make_move_iterator(from + end), to + begin, less);
    });
    std::swap(from, to);
  }
  if (from != values.data()) std::move(from, from + count, values.begin());
}

}  // namespace plots
