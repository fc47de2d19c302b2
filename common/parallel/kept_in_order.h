#pragma once

#include <cstddef>
#include <vector>

#include "common/parallel/parts.h"

namespace plots {

// make(i) for each i of [0, count) that keep(i) holds for, in order, found on every core in
// parts of part_size: each part counts its own, then puts them in place after those of the
// parts before. Out must be default-constructible; keep and make run on several threads at once
// and must not allocate.
template <typename Out, typename Keep, typename Make>
std::vector<Out> kept_in_order(std::size_t count, std::size_t part_size, Keep keep, Make make) {
  const std::vector<std::size_t> first =
      part_offsets(count, part_size, [&](std::size_t, std::size_t begin, std::size_t end) {
        std::size_t kept = 0;
        for (std::size_t at = begin; at < end; ++at) kept += keep(at) ? 1U : 0U;
        return kept;
      });
  std::vector<Out> out(first.back());
  for_each_part(count, part_size, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::size_t next = first[part];
    for (std::size_t at = begin; at < end; ++at)
      if (keep(at)) out[next++] = make(at);
  });
  return out;
}

}  // namespace plots
