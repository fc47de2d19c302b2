#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "common/parallel/parts.h"
#include "common/parallel/usable_cores.h"
#include "common/parallel/worker_threads.h"

namespace plots {

// Where the first `taken` values of the stable merge of [first, middle) and [middle, end)
// come from: the ends of the leading runs of both halves it takes them from (ties taken from
// the first half, as std::merge takes them).
template <typename T, typename Less>
std::pair<T*, T*> merge_split(T* first, T* middle, T* end, std::size_t taken, Less& less) {
  const auto first_count = static_cast<std::size_t>(middle - first);
  const auto second_count = static_cast<std::size_t>(end - middle);
  // The most values from the first half: i, with taken - i from the second, such that the
  // last of the first half's precedes the next of the second's.
  std::size_t low = taken > second_count ? taken - second_count : 0;
  std::size_t high = std::min(taken, first_count);
  while (low < high) {
    const std::size_t i = low + (high - low + 1) / 2;  // try i from the first half
    // The i-th of the first half comes before the (taken - i + 1)-th of the second unless
    // that one is smaller.
    if (less(middle[taken - i], first[i - 1]))
      high = i - 1;
    else
      low = i;
  }
  return {first + low, middle + (taken - low)};
}

// Sorts values as std::stable_sort does, to the same order, on every core: parts sorted each
// on its own, then merged pairwise, a round of merges at a time (a merge keeps the values of
// the earlier part first among equal ones, so the order stays stable). Takes a buffer as
// large as the values; where memory is short, sorts on one core as std::stable_sort does.
template <typename T, typename Allocator, typename Less>
void parallel_stable_sort(std::vector<T, Allocator>& values, Less less) {
  const std::size_t count = values.size();
  const std::size_t part_size = balanced_part_size(count);
  if (count <= 2 * part_size) {
    std::stable_sort(values.begin(), values.end(), less);
    return;
  }
  for_each_part(count, part_size, [&](std::size_t, std::size_t begin, std::size_t end) {
    std::stable_sort(values.begin() + static_cast<std::ptrdiff_t>(begin),
                     values.begin() + static_cast<std::ptrdiff_t>(end), less);
  });
  // Values that need no constructing (plain records) are left unset, not cleared on one core.
  const std::unique_ptr<T[]> buffer(new (std::nothrow) T[count]);
  if (buffer == nullptr) {
    std::stable_sort(values.begin(), values.end(), less);
    return;
  }
  T* from = values.data();
  T* to = buffer.get();
  for (std::size_t width = part_size; width < count; width *= 2) {
    // Each pair's merge is cut into pieces of about part_size values, so that the last rounds,
    // of a pair or two, still run on every core: a piece is where the merge's output from one
    // place to another comes from, found by a search in both halves.
    const std::size_t pairs = parts_of(count, 2 * width);
    const std::size_t pieces_per_pair = 2 * width / part_size;
    run_tasks(pairs * pieces_per_pair, worker_count(), [&](std::size_t task) {
      const std::size_t begin = task / pieces_per_pair * 2 * width;
      const std::size_t middle = std::min(count, begin + width);
      const std::size_t end = std::min(count, begin + 2 * width);
      const std::size_t piece = task % pieces_per_pair;
      const std::size_t out_begin = std::min(end - begin, piece * part_size);
      const std::size_t out_end = std::min(end - begin, (piece + 1) * part_size);
      if (out_begin == out_end) return;
      const auto [first_begin, second_begin] = merge_split(from + begin, from + middle, from + end, out_begin, less);
      const auto [first_end, second_end] = merge_split(from + begin, from + middle, from + end, out_end, less);
      std::merge(std::make_move_iterator(first_begin), std::make_move_iterator(first_end),
                 std::make_move_iterator(second_begin), std::make_move_iterator(second_end), to + begin + out_begin,
                 less);
    });
    std::swap(from, to);
  }
  if (from != values.data()) std::move(from, from + count, values.begin());
}

}  // namespace plots
