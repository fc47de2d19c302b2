#include "common/analysis/order_statistic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace plots {
namespace {

// The values that count, in the order of their keys: by value, and a minus zero before a zero.
std::vector<double> sorted_ranked(std::vector<double> values, RankedValues ranked) {
  std::erase_if(values,
                [&](double v) { return !std::isfinite(v) || (ranked == RankedValues::positive_finite && !(v > 0)); });
  std::sort(values.begin(), values.end(),
            [](double a, double b) { return a < b || (a == b && std::signbit(a) && !std::signbit(b)); });
  return values;
}

TEST(OrderStatisticTest, EveryRankIsTheValueASortPutsThere) {
  // Sets large enough to be counted in several parts on several cores, each making the search
  // go another way: both signs over many powers of two, one narrow band (more rounds of
  // counting), one value taking most ranks (the key found to its last bit), zeros of both
  // signs, and values that do not count (infinite, not a number) among tiny ones.
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<std::vector<double>> sets(5);
  for (int i = 0; i < 200'000; ++i) {
    sets[0].push_back((i % 2 == 0 ? -1 : 1) * std::exp(unit(random) * 40 - 20));
    sets[1].push_back(-1 - std::ldexp(std::floor(unit(random) * 1e6), -45));
    sets[2].push_back(i % 1000 == 0 ? unit(random) - 0.5 : 0.125);
    sets[3].push_back(i % 3 == 0 ? -0.0 : i % 3 == 1 ? 0.0 : unit(random) - 0.5);
    const double odd[] = {-HUGE_VAL, HUGE_VAL, NAN, std::numeric_limits<double>::denorm_min() * (i + 1),
                          -std::numeric_limits<double>::denorm_min()};
    sets[4].push_back(i % 3 == 0 ? unit(random) : odd[i % 5]);
  }
  for (std::size_t set = 0; set < sets.size(); ++set) {
    for (const RankedValues ranked : {RankedValues::finite, RankedValues::positive_finite}) {
      const std::vector<double> sorted = sorted_ranked(sets[set], ranked);
      ASSERT_EQ(ranked_count(sets[set], ranked), sorted.size());
      for (const std::size_t permille : {0U, 1U, 250U, 500U, 750U, 950U, 999U, 1000U}) {
        if (sorted.empty()) continue;
        const std::size_t rank = (sorted.size() - 1) * permille / 1000;
        SCOPED_TRACE(testing::Message() << "set " << set << ", rank " << rank);
        const double found = ranked_value(sets[set], ranked, rank);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(found), std::bit_cast<std::uint64_t>(sorted[rank]));
      }
      // All those ranks at once (searches that start together, part and some meet again), and a
      // rank twice.
      if (sorted.empty()) continue;
      std::vector<std::size_t> ranks;
      for (const std::size_t permille : {999U, 0U, 250U, 251U, 500U, 750U, 950U, 1000U, 250U})
        ranks.push_back((sorted.size() - 1) * permille / 1000);
      const std::vector<double> found = ranked_values(sets[set], ranked, ranks);
      ASSERT_EQ(found.size(), ranks.size());
      for (std::size_t at = 0; at < ranks.size(); ++at) {
        SCOPED_TRACE(testing::Message() << "set " << set << ", ranks at once, rank " << ranks[at]);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(found[at]), std::bit_cast<std::uint64_t>(sorted[ranks[at]]));
      }
    }
  }
}

TEST(OrderStatisticTest, FewValues) {
  const std::vector<double> values = {3, NAN, -1, 0, 2, -HUGE_VAL, 2};
  EXPECT_EQ(ranked_count(values, RankedValues::finite), 5U);
  EXPECT_EQ(ranked_count(values, RankedValues::positive_finite), 3U);
  EXPECT_EQ(ranked_value(values, RankedValues::finite, 0), -1);
  EXPECT_EQ(ranked_value(values, RankedValues::finite, 1), 0);
  EXPECT_EQ(ranked_value(values, RankedValues::finite, 4), 3);
  EXPECT_EQ(ranked_value(values, RankedValues::positive_finite, 0), 2);
  EXPECT_EQ(ranked_value(values, RankedValues::positive_finite, 1), 2);
  EXPECT_EQ(ranked_count({}, RankedValues::finite), 0U);
}

}  // namespace
}  // namespace plots
