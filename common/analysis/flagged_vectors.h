#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/cli/cmdline.h"
#include "common/system/function_ref.h"
#include "common/system/unset_allocator.h"

namespace plots {

// The vectors a picture points the reader to: with -worst the `worst` longest, with -threshold
// every one longer than `threshold`, with both either. Lengths that are no number are never
// flagged. They come in both orders: longest first, equal lengths in the order given; and by
// index, each with its place in the first (for finding their names, which lie in the order
// given). Up to kFlaggedOnOneCore lengths the search runs on the calling thread alone, beyond
// on every core.
inline constexpr std::size_t kFlaggedOnOneCore = std::size_t{1} << 16;
struct FlaggedVectors {
  struct ByIndex {
    std::size_t index;
    std::size_t place;  // in longest_first
  };
  // Made at their size unset, then filled on every core.
  std::vector<std::size_t, UnsetAllocator<std::size_t>> longest_first;
  std::vector<ByIndex, UnsetAllocator<ByIndex>> by_index;
};
FlaggedVectors flagged_vectors_both_ways(std::span<const double> lengths, std::size_t worst, double threshold);

// A vector's two components, whose length is std::hypot of them.
struct VectorComponents {
  double u;
  double v;
};
using ComponentsAt = FunctionRef<VectorComponents(std::size_t)>;

// The same as flagged_vectors_both_ways(lengths, worst, 0) where lengths[i] would be the
// length of components_at(i), without the lengths of all: only a vector that may still be
// among the longest has its length worked out, the others are known to be shorter from the
// sum of their squares. Meant for a few (kFewLongest at most), kept by every part of the
// vectors on every core (on the calling thread up to kFlaggedOnOneCore vectors).
inline constexpr std::size_t kFewLongest = 64;
// Whether the options flag a few of the longest alone (-worst of at most kFewLongest, no
// -threshold), which few_longest_vectors finds without the lengths of all.
bool flags_few_longest(const PlotOptions& options);
FlaggedVectors few_longest_vectors(std::size_t count, std::size_t worst, ComponentsAt components_at);

// The same for each of many runs of vectors at once (the points of each of many pictures): run
// r holds vectors [starts[r], starts[r + 1]) of components_at, each run is worked out on one
// thread, the runs on every core. Its flagged, by index within the run, stand at
// [starts[r], starts[r + 1]) of both lists of `vectors`, one run after another.
struct FlaggedRuns {
  std::vector<std::size_t> starts;
  FlaggedVectors vectors;
};
FlaggedRuns few_longest_vectors_of_runs(std::span<const std::size_t> starts, std::size_t worst,
                                        ComponentsAt components_at);

// The vectors flagged among count vectors, as flagged_vectors_both_ways finds them: from their
// lengths where given (lengths[i] the length of vector i), or where only a few of the longest
// are flagged (no threshold, worst of at most kFewLongest) from components_at without them.
FlaggedVectors longest_vectors(std::size_t count, std::size_t worst, double threshold, std::span<const double> lengths,
                               ComponentsAt components_at);

// What the key says the flagged marks are: "flagged: the 5 longest or longer than 10 mm".
std::string flagged_title(const PlotOptions& options, std::string_view unit);

}  // namespace plots
