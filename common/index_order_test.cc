#include "common/index_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace plots {
namespace {

// Items with indices in any order come out by index with their values, whether they are few
// among the indices (sorted) or many (marked and gathered), on every core.
TEST(IndexOrderTest, PutsItemsInTheOrderOfTheirIndices) {
  constexpr std::size_t kUniverse = 300'000;
  std::vector<std::size_t> every_index(kUniverse);
  std::iota(every_index.begin(), every_index.end(), 0);
  std::shuffle(every_index.begin(), every_index.end(), std::mt19937_64(7));
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{5000}, std::size_t{18'749},
                                  std::size_t{18'750}, std::size_t{200'000}, kUniverse}) {
    SCOPED_TRACE(count);
    const std::vector<std::size_t> indices(every_index.begin(),
                                           every_index.begin() + static_cast<std::ptrdiff_t>(count));
    const auto placed = in_index_order<double>(
        kUniverse, count, [&](std::size_t item) { return indices[item]; },
        [](std::size_t item) { return static_cast<double>(item) + 0.5; });
    std::vector<std::pair<std::size_t, double>> expected;
    for (std::size_t item = 0; item < count; ++item)
      expected.emplace_back(indices[item], static_cast<double>(item) + 0.5);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(placed, expected);
  }
}

}  // namespace
}  // namespace plots
