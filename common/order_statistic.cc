#include "order_statistic.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/worker_threads.h"

namespace plots {
namespace {

// A value's key orders as the value: its bits, the sign bit turned over for values of plus
// sign and every bit for those of minus sign. The key is found twelve bits at a time (four the
// last), from the top, by counting in buckets.
constexpr unsigned kDigitBits = 12;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
// Once no more than these values share the key's known bits, they are taken out and ranked.
constexpr std::size_t kFewCandidates = std::size_t{1} << 14;

std::uint64_t key_of(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

double value_of(std::uint64_t key) {
  return std::bit_cast<double>((key >> 63) != 0 ? key & ~(std::uint64_t{1} << 63) : ~key);
}

bool counts(double value, RankedValues ranked) {
  switch (ranked) {
    case RankedValues::finite: return std::isfinite(value);
    case RankedValues::positive_finite: return std::isfinite(value) && value > 0;
    case RankedValues::number: return !std::isnan(value);
  }
  return false;
}

}  // namespace

std::size_t ranked_count(std::span<const double> values, RankedValues ranked) {
  const std::size_t parts = parts_of(values.size(), kPlanPartSize);
  std::vector<std::size_t> part_counts(parts, 0);
  run_in_parts(values.size(), kPlanPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::size_t count = 0;
    for (std::size_t at = begin; at < end; ++at) count += counts(values[at], ranked) ? 1U : 0U;
    part_counts[part] = count;
  });
  std::size_t count = 0;
  for (const std::size_t part_count : part_counts) count += part_count;
  return count;
}

double ranked_value(std::span<const double> values, RankedValues ranked, std::size_t rank) {
  const std::size_t parts = parts_of(values.size(), kPlanPartSize);
  std::vector<std::uint32_t> bucket_counts(parts * kBuckets);
  std::vector<std::size_t> totals(kBuckets);
  std::uint64_t prefix = 0;  // the wanted key's top `known` bits
  unsigned known = 0;
  std::size_t bucket = 0;
  const auto shares_prefix = [&](double value) {
    return counts(value, ranked) && (known == 0 || key_of(value) >> (64 - known) == prefix);
  };
  while (known < 64) {
    const unsigned width = std::min(kDigitBits, 64 - known);
    const unsigned shift = 64 - known - width;
    const std::uint64_t digit_mask = (std::uint64_t{1} << width) - 1;
    std::fill(bucket_counts.begin(), bucket_counts.end(), 0U);
    run_in_parts(values.size(), kPlanPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
      std::uint32_t* part_counts = bucket_counts.data() + part * kBuckets;
      for (std::size_t at = begin; at < end; ++at)
        if (shares_prefix(values[at])) ++part_counts[(key_of(values[at]) >> shift) & digit_mask];
    });
    std::fill(totals.begin(), totals.end(), 0);
    for (std::size_t part = 0; part < parts; ++part)
      for (std::size_t at = 0; at < kBuckets; ++at) totals[at] += bucket_counts[part * kBuckets + at];
    for (bucket = 0; bucket + 1 < kBuckets && rank >= totals[bucket]; ++bucket) rank -= totals[bucket];
    prefix = (prefix << width) | bucket;
    known += width;
    if (totals[bucket] <= kFewCandidates) break;
  }
  if (known >= 64) return value_of(prefix);
  // The few that share the known bits, taken out part by part in place (each part's count of
  // them is its count of the last bucket), then ranked.
  std::vector<std::size_t> first_of_part(parts + 1, 0);
  for (std::size_t part = 0; part < parts; ++part)
    first_of_part[part + 1] = first_of_part[part] + bucket_counts[part * kBuckets + bucket];
  std::vector<double> candidates(first_of_part[parts]);
  run_in_parts(values.size(), kPlanPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::size_t next = first_of_part[part];
    for (std::size_t at = begin; at < end; ++at)
      if (shares_prefix(values[at])) candidates[next++] = values[at];
  });
  const auto at = candidates.begin() + static_cast<std::ptrdiff_t>(rank);
  std::nth_element(candidates.begin(), at, candidates.end(), [](double a, double b) { return key_of(a) < key_of(b); });
  return *at;
}

}  // namespace plots
