#pragma once

#include <cstddef>
#include <vector>

#include "common/parallel/parts.h"
#include "common/system/unset_allocator.h"

namespace plots {

// The lengths of a run's vectors, one for each, in their order.
using LengthList = std::vector<double, UnsetAllocator<double>>;

// The lengths of count vectors, length_of(i) each, worked out on every core in parts.
template <typename LengthOf>
LengthList vector_lengths(std::size_t count, LengthOf length_of) {
  LengthList lengths(count);
  for_each_part(count, kPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t index = begin; index < end; ++index) lengths[index] = length_of(index);
  });
  return lengths;
}

}  // namespace plots
