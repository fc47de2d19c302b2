#include "flagged_vectors.h"

#include <algorithm>
#include <cmath>

#include "common/analysis/order_statistic.h"
#include "common/parallel/parallel_sort.h"
#include "common/parallel/parts.h"
#include "common/system/unset_allocator.h"
#include "common/text/number_formatting.h"

namespace plots {

namespace {

// The order of flagged vectors: the longest first, equal lengths in the order given.
struct LongestFirst {
  std::span<const double> lengths;
  bool operator()(std::size_t a, std::size_t b) const {
    return lengths[a] != lengths[b] ? lengths[a] > lengths[b] : a < b;
  }
};

std::vector<std::size_t> flagged_on_one_core(std::span<const double> lengths, std::size_t worst, double threshold) {
  std::vector<std::size_t> order;
  order.reserve(lengths.size());
  std::size_t longer = 0;  // than the threshold
  for (std::size_t index = 0; index < lengths.size(); ++index) {
    if (std::isnan(lengths[index])) continue;
    order.push_back(index);
    if (threshold > 0 && lengths[index] > threshold) ++longer;
  }
  // The worst N and those over the threshold are both a run of the longest: the longer run is
  // their union.
  const std::size_t count = std::max(std::min(worst, order.size()), longer);
  const auto end = order.begin() + static_cast<std::ptrdiff_t>(count);
  std::nth_element(order.begin(), end, order.end(), LongestFirst{lengths});
  std::sort(order.begin(), end, LongestFirst{lengths});
  order.resize(count);
  return order;
}

// The same on every core: the shortest flagged length is the order statistic of that rank
// (unless the threshold decides); the vectors longer than it, and as many as long as it as are
// flagged (the first ones), are taken out part by part in the order given, then sorted.
FlaggedVectors flagged_on_every_core(std::span<const double> lengths, std::size_t worst, double threshold) {
  const std::size_t parts = parts_of(lengths.size(), kPartSize);
  struct PartCounts {
    std::size_t numbers = 0;
    std::size_t longer = 0;  // than the threshold, then than the shortest flagged
    std::size_t as_long = 0;
  };
  std::vector<PartCounts> counts(parts);
  for_each_part(lengths.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    PartCounts& part_counts = counts[part];
    for (std::size_t index = begin; index < end; ++index) {
      part_counts.numbers += std::isnan(lengths[index]) ? 0U : 1U;
      part_counts.longer += threshold > 0 && lengths[index] > threshold ? 1U : 0U;
    }
  });
  std::size_t numbers = 0;
  std::size_t longer = 0;
  for (const PartCounts& part_counts : counts) {
    numbers += part_counts.numbers;
    longer += part_counts.longer;
  }
  const std::size_t count = std::max(std::min(worst, numbers), longer);
  if (count == 0) return {};
  // Where the threshold flags at least the worst N, the flagged are those longer than it, as
  // counted: no order statistic is needed (and no vector as long as the shortest flagged is
  // left out, since it is longer than the threshold too).
  double shortest = threshold;
  if (count != longer) {
    shortest = ranked_value(lengths, RankedValues::number, numbers - count);
    for_each_part(lengths.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
      PartCounts& part_counts = counts[part];
      part_counts.longer = part_counts.as_long = 0;
      for (std::size_t index = begin; index < end; ++index) {
        part_counts.longer += lengths[index] > shortest ? 1U : 0U;
        part_counts.as_long += lengths[index] == shortest ? 1U : 0U;
      }
    });
  }
  // Where each part's go in the order given: its longer ones and those of its as long ones
  // still flagged after the parts before took theirs.
  std::vector<std::size_t> first_flagged(parts + 1, 0);
  std::vector<std::size_t> as_long_taken(parts, 0);
  std::size_t as_long_left = count;
  for (const PartCounts& part_counts : counts) as_long_left -= part_counts.longer;
  for (std::size_t part = 0; part < parts; ++part) {
    as_long_taken[part] = std::min(counts[part].as_long, as_long_left);
    as_long_left -= as_long_taken[part];
    first_flagged[part + 1] = first_flagged[part] + counts[part].longer + as_long_taken[part];
  }
  std::vector<std::size_t, UnsetAllocator<std::size_t>> in_order(count);
  for_each_part(lengths.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::size_t next = first_flagged[part];
    std::size_t as_long = 0;
    for (std::size_t index = begin; index < end; ++index) {
      if (lengths[index] > shortest) {
        in_order[next++] = index;
      } else if (lengths[index] == shortest && as_long < as_long_taken[part]) {
        ++as_long;
        in_order[next++] = index;
      }
    }
  });
  // Sorted with their lengths beside them, not looked up all over the lengths: the place in
  // the order given breaks ties as the index does.
  struct Ranked {
    double length;
    std::size_t place;
  };
  std::vector<Ranked, UnsetAllocator<Ranked>> ranked(count);
  for_each_part(count, balanced_part_size(count), [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t place = begin; place < end; ++place) ranked[place] = {lengths[in_order[place]], place};
  });
  parallel_stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
    return a.length != b.length ? a.length > b.length : a.place < b.place;
  });
  FlaggedVectors flagged;
  flagged.longest_first.resize(count);
  flagged.by_index.resize(count);
  for_each_part(count, balanced_part_size(count), [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t rank = begin; rank < end; ++rank) {
      const std::size_t place = ranked[rank].place;
      flagged.longest_first[rank] = in_order[place];
      flagged.by_index[place] = {in_order[place], rank};
    }
  });
  return flagged;
}

// A vector kept among the longest, with its length.
struct KeptVector {
  std::size_t index;
  double length;
  // The order of LongestFirst.
  bool longer_than(const KeptVector& other) const {
    return length != other.length ? length > other.length : index < other.index;
  }
};

// The `worst` longest of [begin, end) in order, kept in longest as they are met; returns how
// many (fewer where fewer are numbers). length_at(index, shortest) is the index's length, or
// no number where it is known to be shorter than shortest, the shortest kept once `worst` are
// (minus infinity before).
template <typename LengthAt>
std::size_t keep_longest(std::size_t begin, std::size_t end, std::size_t worst, LengthAt& length_at,
                         KeptVector* longest) {
  std::size_t taken = 0;
  double shortest = -HUGE_VAL;
  for (std::size_t index = begin; index < end; ++index) {
    const KeptVector vector{index, length_at(index, shortest)};
    if (std::isnan(vector.length) || (taken == worst && !vector.longer_than(longest[worst - 1]))) continue;
    std::size_t at = taken < worst ? taken++ : worst - 1;  // the last kept drops out when all are taken
    for (; at > 0 && vector.longer_than(longest[at - 1]); --at) longest[at] = longest[at - 1];
    longest[at] = vector;
    if (taken == worst) shortest = longest[worst - 1].length;
  }
  return taken;
}

// A few of the longest, without a threshold, in one pass on every core (on this thread alone
// for one part): each part keeps its own longest as it goes, and the parts' are sorted
// together.
template <typename LengthAt>
std::vector<std::size_t> few_longest_in_parts(std::size_t count, std::size_t worst, std::size_t part_size,
                                              LengthAt length_at) {
  const std::size_t parts = parts_of(count, part_size);
  std::vector<KeptVector> kept(parts * worst);
  std::vector<std::size_t> kept_counts(parts, 0);
  for_each_part(count, part_size, [&](std::size_t part, std::size_t begin, std::size_t end) {
    kept_counts[part] = keep_longest(begin, end, worst, length_at, kept.data() + part * worst);
  });
  std::vector<KeptVector> all;
  for (std::size_t part = 0; part < parts; ++part)
    all.insert(all.end(), kept.begin() + static_cast<std::ptrdiff_t>(part * worst),
               kept.begin() + static_cast<std::ptrdiff_t>(part * worst + kept_counts[part]));
  std::sort(all.begin(), all.end(), [](const KeptVector& a, const KeptVector& b) { return a.longer_than(b); });
  all.resize(std::min(worst, all.size()));
  std::vector<std::size_t> flagged;
  flagged.reserve(all.size());
  for (const KeptVector& vector : all) flagged.push_back(vector.index);
  return flagged;
}

std::vector<std::size_t> few_longest_on_every_core(std::span<const double> lengths, std::size_t worst) {
  return few_longest_in_parts(lengths.size(), worst, kPartSize,
                              [&](std::size_t index, double) { return lengths[index]; });
}

// True where a vector is known to be shorter than `shortest` from the sum of its squares: that
// sum lies within a few units in its last place of the length's square (or within the
// smallest subnormal where the squares underflow), and std::hypot within one unit of the
// length, so a sum short of shortest's square by a far wider margin leaves the length shorter.
// Lengths whose squares would be subnormal or overflow are not judged.
bool known_shorter(VectorComponents vector, double shortest) {
  constexpr double kMargin = 1 - 0x1p-40;
  if (!(shortest >= 0x1p-500 && shortest <= 0x1p500)) return false;
  return vector.u * vector.u + vector.v * vector.v < shortest * shortest * kMargin;
}

// The flagged vectors by index, from those longest first.
std::vector<FlaggedVectors::ByIndex, UnsetAllocator<FlaggedVectors::ByIndex>> by_index(
    std::span<const std::size_t> longest_first) {
  std::vector<FlaggedVectors::ByIndex, UnsetAllocator<FlaggedVectors::ByIndex>> flagged(longest_first.size());
  for (std::size_t rank = 0; rank < longest_first.size(); ++rank) flagged[rank] = {longest_first[rank], rank};
  std::sort(flagged.begin(), flagged.end(),
            [](const FlaggedVectors::ByIndex& a, const FlaggedVectors::ByIndex& b) { return a.index < b.index; });
  return flagged;
}

}  // namespace

FlaggedVectors flagged_vectors_both_ways(std::span<const double> lengths, std::size_t worst, double threshold) {
  if (worst == 0 && !(threshold > 0)) return {};
  if (lengths.size() > kFlaggedOnOneCore && (threshold > 0 || worst > kFewLongest))
    return flagged_on_every_core(lengths, worst, threshold);
  const std::vector<std::size_t> longest_first = lengths.size() <= kFlaggedOnOneCore
                                                     ? flagged_on_one_core(lengths, worst, threshold)
                                                     : few_longest_on_every_core(lengths, worst);
  FlaggedVectors flagged;
  flagged.longest_first.assign(longest_first.begin(), longest_first.end());
  flagged.by_index = by_index(longest_first);
  return flagged;
}

// A vector's length where it may still be among the longest kept (no number where it is known
// to be shorter than the shortest of them).
struct LengthFromComponents {
  ComponentsAt components_at;
  double operator()(std::size_t index, double shortest) const {
    const VectorComponents vector = components_at(index);
    return known_shorter(vector, shortest) ? NAN : std::hypot(vector.u, vector.v);
  }
};

bool flags_few_longest(const PlotOptions& options) {
  return !(options.threshold > 0) && options.worst <= kFewLongest;
}

FlaggedVectors few_longest_vectors(std::size_t count, std::size_t worst, ComponentsAt components_at) {
  if (worst == 0) return {};
  const std::vector<std::size_t> longest_first =
      few_longest_in_parts(count, worst, count <= kFlaggedOnOneCore ? std::max<std::size_t>(count, 1) : kPartSize,
                           LengthFromComponents{components_at});
  FlaggedVectors flagged;
  flagged.longest_first.assign(longest_first.begin(), longest_first.end());
  flagged.by_index = by_index(longest_first);
  return flagged;
}

FlaggedRuns few_longest_vectors_of_runs(std::span<const std::size_t> starts, std::size_t worst,
                                        ComponentsAt components_at) {
  FlaggedRuns flagged;
  const std::size_t runs = starts.empty() ? 0 : starts.size() - 1;
  flagged.starts.assign(runs + 1, 0);
  if (worst == 0 || runs == 0) return flagged;
  // Each run's longest kept in `worst` places of its own, on every core in parts of runs of
  // about kPartSize vectors together (each run on one thread), then put one after another.
  std::vector<KeptVector> kept(runs * worst);
  std::vector<std::size_t> counts(runs, 0);
  const std::size_t part_size = runs_per_part(runs, starts.back() - starts.front());
  const LengthFromComponents length_at{components_at};
  for_each_part(runs, part_size, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t run = begin; run < end; ++run)
      counts[run] = keep_longest(starts[run], starts[run + 1], worst, length_at, kept.data() + run * worst);
  });
  for (std::size_t run = 0; run < runs; ++run) flagged.starts[run + 1] = flagged.starts[run] + counts[run];
  flagged.vectors.longest_first.resize(flagged.starts[runs]);
  flagged.vectors.by_index.resize(flagged.starts[runs]);
  for_each_part(runs, part_size, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t run = begin; run < end; ++run) {
      const std::size_t first = flagged.starts[run];
      for (std::size_t place = 0; place < counts[run]; ++place) {
        const std::size_t index = kept[run * worst + place].index - starts[run];
        flagged.vectors.longest_first[first + place] = index;
        flagged.vectors.by_index[first + place] = {index, place};
      }
      std::sort(flagged.vectors.by_index.begin() + static_cast<std::ptrdiff_t>(first),
                flagged.vectors.by_index.begin() + static_cast<std::ptrdiff_t>(first + counts[run]),
                [](const FlaggedVectors::ByIndex& a, const FlaggedVectors::ByIndex& b) { return a.index < b.index; });
    }
  });
  return flagged;
}

FlaggedVectors longest_vectors(std::size_t count, std::size_t worst, double threshold, std::span<const double> lengths,
                               ComponentsAt components_at) {
  if (lengths.empty() && !(threshold > 0) && worst <= kFewLongest)
    return few_longest_vectors(count, worst, components_at);
  return flagged_vectors_both_ways(lengths, worst, threshold);
}

std::string flagged_title(const PlotOptions& options, std::string_view unit) {
  std::string title = "flagged:";
  if (options.worst > 0) title += " the " + std::to_string(options.worst) + " longest";
  if (options.threshold > 0)
    title += std::string(options.worst > 0 ? " or" : "") + " longer than " + shortest_general_text(options.threshold) +
             " " + std::string(unit);
  if (!options.around_name.empty()) title += std::string(options.flags_vectors() ? "," : "") + " the centre point";
  return title;
}

}  // namespace plots
