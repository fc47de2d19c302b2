#include "common/parallel/parallel_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace plots {
namespace {

TEST(ParallelSortTest, SortsToTheOrderOfAStableSort) {
  // Keys with many ties, so that the order of equal keys (their place in the input) shows;
  // sizes sorted whole, just past that, of parts of a few thousand, and of parts that do not
  // pair up evenly.
  std::mt19937_64 random(9);
  for (const std::size_t count : {0U, 1U, 1000U, 8192U, 8193U, 40'001U, 65536U, 65537U, 300'000U, 1'000'003U}) {
    SCOPED_TRACE(count);
    std::vector<std::pair<int, std::size_t>> values(count);
    for (std::size_t at = 0; at < count; ++at) values[at] = {static_cast<int>(random() % 50), at};
    std::vector<std::pair<int, std::size_t>> expected = values;
    const auto by_key = [](const auto& a, const auto& b) { return a.first > b.first; };
    std::stable_sort(expected.begin(), expected.end(), by_key);
    parallel_stable_sort(values, by_key);
    EXPECT_TRUE(values == expected);
  }
}

}  // namespace
}  // namespace plots
