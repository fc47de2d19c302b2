#include "order_statistic.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/parallel/parts.h"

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

// True when key's top `known` bits are `prefix`.
bool shares_known_bits(std::uint64_t key, unsigned known, std::uint64_t prefix) {
  return known == 0 || key >> (64 - known) == prefix;
}

}  // namespace

std::size_t ranked_count(std::span<const double> values, RankedValues ranked) {
  const std::size_t parts = parts_of(values.size(), kPartSize);
  std::vector<std::size_t> part_counts(parts, 0);
  for_each_part(values.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::size_t count = 0;
    for (std::size_t at = begin; at < end; ++at) count += counts(values[at], ranked) ? 1U : 0U;
    part_counts[part] = count;
  });
  std::size_t count = 0;
  for (const std::size_t part_count : part_counts) count += part_count;
  return count;
}

std::vector<double> ranked_values(std::span<const double> values, RankedValues ranked,
                                  std::span<const std::size_t> ranks) {
  const std::size_t parts = parts_of(values.size(), kPartSize);
  // Each rank's search: the key's top `known` bits found so far, and the rank left among the
  // values that share them.
  struct Search {
    std::size_t rank = 0;
    std::uint64_t prefix = 0;
    unsigned known = 0;
    bool counting = true;                    // false once few enough share the known bits, or all 64 are known
    std::vector<std::uint32_t> part_counts;  // of the values sharing the known bits, by part
  };
  std::vector<Search> searches;
  for (const std::size_t rank : ranks) {
    Search search;
    search.rank = rank;
    searches.push_back(std::move(search));
  }
  // The searches that share their known bits count their next digit in one bucket table; all
  // tables are counted in one pass over the values.
  struct Table {
    std::uint64_t prefix;
    unsigned known;
    unsigned shift;  // of the next digit
    std::uint64_t digit_mask;
    std::vector<std::uint32_t> counts;  // kBuckets for each part
  };
  std::vector<Table> tables;
  std::vector<std::size_t> table_of(searches.size());
  std::vector<std::size_t> totals(kBuckets);
  for (;;) {
    tables.clear();
    for (std::size_t at = 0; at < searches.size(); ++at) {
      const Search& search = searches[at];
      if (!search.counting) continue;
      const auto same = std::find_if(tables.begin(), tables.end(), [&](const Table& table) {
        return table.known == search.known && table.prefix == search.prefix;
      });
      table_of[at] = static_cast<std::size_t>(same - tables.begin());
      if (same == tables.end()) {
        const unsigned width = std::min(kDigitBits, 64 - search.known);
        tables.push_back({search.prefix, search.known, 64 - search.known - width, (std::uint64_t{1} << width) - 1, {}});
      }
    }
    if (tables.empty()) break;
    for (Table& table : tables) table.counts.assign(parts * kBuckets, 0U);
    for_each_part(values.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
      for (std::size_t at = begin; at < end; ++at) {
        if (!counts(values[at], ranked)) continue;
        const std::uint64_t key = key_of(values[at]);
        // Counted without a branch: past the first digit, whether a value shares the known bits
        // is a coin toss that a branch would mispredict at every other value.
        for (Table& table : tables)
          table.counts[part * kBuckets + ((key >> table.shift) & table.digit_mask)] +=
              shares_known_bits(key, table.known, table.prefix) ? 1U : 0U;
      }
    });
    for (std::size_t at = 0; at < searches.size(); ++at) {
      Search& search = searches[at];
      if (!search.counting) continue;
      const Table& table = tables[table_of[at]];
      std::fill(totals.begin(), totals.end(), 0);
      for (std::size_t part = 0; part < parts; ++part)
        for (std::size_t bucket = 0; bucket < kBuckets; ++bucket)
          totals[bucket] += table.counts[part * kBuckets + bucket];
      std::size_t bucket = 0;
      for (; bucket + 1 < kBuckets && search.rank >= totals[bucket]; ++bucket) search.rank -= totals[bucket];
      const unsigned width = std::min(kDigitBits, 64 - search.known);
      search.prefix = (search.prefix << width) | bucket;
      search.known += width;
      if (search.known >= 64 || totals[bucket] <= kFewCandidates) {
        search.counting = false;
        search.part_counts.resize(parts);
        for (std::size_t part = 0; part < parts; ++part)
          search.part_counts[part] = table.counts[part * kBuckets + bucket];
      }
    }
  }
  // The few that share each search's known bits, taken out part by part in place (each part's
  // count of them is its count of the last bucket) in one pass for all, then ranked.
  std::vector<std::vector<double>> candidates(searches.size());
  std::vector<std::vector<std::size_t>> first_of_part(searches.size());
  for (std::size_t at = 0; at < searches.size(); ++at) {
    if (searches[at].known >= 64) continue;
    first_of_part[at].assign(parts + 1, 0);
    for (std::size_t part = 0; part < parts; ++part)
      first_of_part[at][part + 1] = first_of_part[at][part] + searches[at].part_counts[part];
    candidates[at].resize(first_of_part[at][parts]);
  }
  for_each_part(values.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    for (std::size_t at = 0; at < searches.size(); ++at) {
      if (searches[at].known >= 64) continue;
      // Each value is written where the next candidate goes and kept by moving on, without a
      // branch on whether it is one; the part's last place is not written past.
      std::size_t next = first_of_part[at][part];
      const std::size_t last = first_of_part[at][part + 1];
      for (std::size_t value = begin; value < end && next < last; ++value) {
        candidates[at][next] = values[value];
        next += counts(values[value], ranked) &&
                        shares_known_bits(key_of(values[value]), searches[at].known, searches[at].prefix)
                    ? 1U
                    : 0U;
      }
    }
  });
  std::vector<double> found;
  for (std::size_t at = 0; at < searches.size(); ++at) {
    const Search& search = searches[at];
    if (search.known >= 64) {
      found.push_back(value_of(search.prefix));
      continue;
    }
    const auto wanted = candidates[at].begin() + static_cast<std::ptrdiff_t>(search.rank);
    std::nth_element(candidates[at].begin(), wanted, candidates[at].end(),
                     [](double a, double b) { return key_of(a) < key_of(b); });
    found.push_back(*wanted);
  }
  return found;
}

double ranked_value(std::span<const double> values, RankedValues ranked, std::size_t rank) {
  return ranked_values(values, ranked, std::span(&rank, 1)).front();
}

}  // namespace plots
