#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/kept_in_order.h"
#include "common/parallel_sort.h"
#include "common/unset_allocator.h"
#include "common/worker_threads.h"

namespace plots {

// Items 0 to count - 1, each with its own index below `universe` (no two the same), in the
// order of their indices: (index_of(item), value_of(item)) pairs. Items that are many for their
// indices (a sixteenth of them or more) are marked in a table of the indices and gathered in
// one walk over it, on every core, where sorting them would take a round of merges after
// another; fewer are sorted. index_of and value_of run on several threads at once and must not
// allocate.
template <typename Value, typename IndexOf, typename ValueOf>
std::vector<std::pair<std::size_t, Value>> in_index_order(std::size_t universe, std::size_t count, IndexOf index_of,
                                                          ValueOf value_of) {
  using Placed = std::pair<std::size_t, Value>;
  constexpr std::uint32_t kUnmarked = UINT32_MAX;
  if (count < universe / 16 || universe > kUnmarked) {
    std::vector<Placed> placed(count);
    run_in_parts(count, kPlanPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
      for (std::size_t item = begin; item < end; ++item) placed[item] = {index_of(item), value_of(item)};
    });
    parallel_stable_sort(placed, [](const Placed& a, const Placed& b) { return a.first < b.first; });
    return placed;
  }
  std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> item_at(universe);
  run_in_parts(universe, kPlanPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    std::fill(item_at.begin() + static_cast<std::ptrdiff_t>(begin), item_at.begin() + static_cast<std::ptrdiff_t>(end),
              kUnmarked);
  });
  run_in_parts(count, kPlanPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t item = begin; item < end; ++item) item_at[index_of(item)] = static_cast<std::uint32_t>(item);
  });
  return kept_in_order<Placed>(
      universe, kPlanPartSize, [&](std::size_t index) { return item_at[index] != kUnmarked; },
      [&](std::size_t index) {
        return Placed{index, value_of(item_at[index])};
      });
}

}  // namespace plots
