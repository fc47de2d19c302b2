#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/plan/flagged_names.h"
#include "common/system/unset_allocator.h"

namespace plots {

// A point flagged by -worst, -threshold or -around.
struct FlaggedPoint : FlaggedMark {
  static constexpr std::size_t kNoCorrection = SIZE_MAX;
  std::size_t correction = kNoCorrection;  // its correction vector, when it has one
  std::size_t name_offset = 0;             // in the list's names
};

// The flagged points, the longest correction first: made at their count unset, then filled on
// every core.
using FlaggedPointList = std::vector<FlaggedPoint, FilledLaterAllocator<FlaggedPoint>>;

}  // namespace plots
