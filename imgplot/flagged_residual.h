#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/plan/flagged_names.h"
#include "common/system/unset_allocator.h"

namespace plots {

// A residual flagged by -worst or -threshold: its point and the name drawn beside it. The names
// are views: of the file's point names, and of the plan's text of drawn names.
struct FlaggedResidual : FlaggedMark {
  std::size_t block = 0;        // its image's
  std::string_view point_name;  // as the file gives it
  std::string_view name;        // as drawn: "573 (img00002)", or "573" on a picture of its image alone
};

// A picture's flagged residuals, the longest first: made at their count unset, then filled on
// every core.
using FlaggedResidualList = std::vector<FlaggedResidual, FilledLaterAllocator<FlaggedResidual>>;

}  // namespace plots
