#include "common/analysis/flagged_vectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace plots {
namespace {

// The flagged, longest first.
std::vector<std::size_t> flagged_vectors(std::span<const double> lengths, std::size_t worst, double threshold) {
  const FlaggedVectors flagged = flagged_vectors_both_ways(lengths, worst, threshold);
  return {flagged.longest_first.begin(), flagged.longest_first.end()};
}

// Both ways: the same longest first, and by index each one with its place among those.
void expect_both_ways(const std::vector<double>& lengths, std::size_t worst, double threshold,
                      const std::vector<std::size_t>& longest_first) {
  const FlaggedVectors flagged = flagged_vectors_both_ways(lengths, worst, threshold);
  EXPECT_EQ(std::vector<std::size_t>(flagged.longest_first.begin(), flagged.longest_first.end()), longest_first);
  std::vector<std::pair<std::size_t, std::size_t>> by_index;
  for (std::size_t place = 0; place < longest_first.size(); ++place) by_index.emplace_back(longest_first[place], place);
  std::sort(by_index.begin(), by_index.end());
  std::vector<std::pair<std::size_t, std::size_t>> found;
  for (const auto& [index, place] : flagged.by_index) found.emplace_back(index, place);
  EXPECT_EQ(found, by_index);
}

TEST(FlaggedVectorsTest, FlagsTheLongestAndThoseOverTheThresholdLongestFirst) {
  const std::vector<double> lengths = {3, 9, NAN, 1, 9, HUGE_VAL, 4, 0};
  const struct {
    const char* name;
    std::size_t worst;
    double threshold;
    std::vector<std::size_t> flagged;
  } cases[] = {
      {"none asked", 0, 0, {}},
      // An infinite length is the longest; equal lengths in the order given; no number never.
      {"the worst three", 3, 0, {5, 1, 4}},
      {"more than there are", 100, 0, {5, 1, 4, 6, 0, 3, 7}},
      {"over a threshold", 0, 3.5, {5, 1, 4, 6}},
      {"a length equal to the threshold is not over it", 0, 4, {5, 1, 4}},
      {"either: the worst reach further", 5, 8, {5, 1, 4, 6, 0}},
      {"either: the threshold reaches further", 1, 2, {5, 1, 4, 6, 0}},
      {"a threshold above all", 0, 1e300, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(flagged_vectors(lengths, c.worst, c.threshold), c.flagged);
    expect_both_ways(lengths, c.worst, c.threshold, c.flagged);
  }
  EXPECT_TRUE(flagged_vectors({}, 5, 1).empty());
}

TEST(FlaggedVectorsTest, ManyLengthsAreFlaggedAsFewAre) {
  // More lengths than one core takes, with many ties (of zeros of both signs too), lengths that
  // are no number and infinite ones: the flagged are those a sort of them all puts first,
  // whether the threshold decides how many or the worst N do.
  std::vector<double> lengths;
  for (std::size_t i = 0; i < 3 * kFlaggedOnOneCore + 17; ++i) {
    const double odd[] = {NAN, HUGE_VAL, -0.0, 0.0};
    lengths.push_back(i % 97 == 0 ? odd[i / 97 % 4] : static_cast<double>((i * 7919) % 1000) / 8);
  }
  std::vector<std::size_t> sorted;
  for (std::size_t i = 0; i < lengths.size(); ++i)
    if (!std::isnan(lengths[i])) sorted.push_back(i);
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) { return lengths[a] > lengths[b]; });
  const struct {
    std::size_t worst;
    double threshold;
  } cases[] = {{1, 0},
               {5, 0},
               {64, 0},
               {65, 0},
               {3000, 0},
               {0, 120},
               {10, 124.875},
               {2, 120},
               {3000, 124},
               {3000, 1e300},
               {sorted.size() + 5, 0},
               {0, 1e300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.worst << " worst, threshold " << c.threshold);
    std::size_t longer = 0;
    for (const std::size_t i : sorted) longer += lengths[i] > c.threshold && c.threshold > 0 ? 1U : 0U;
    const std::size_t count = std::max(std::min(c.worst, sorted.size()), longer);
    const std::vector<std::size_t> expected(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count));
    EXPECT_EQ(flagged_vectors(lengths, c.worst, c.threshold), expected);
    expect_both_ways(lengths, c.worst, c.threshold, expected);
  }
}

TEST(FlaggedVectorsTest, AFewOfTheLongestFromComponentsAreThoseOfTheirLengths) {
  // Components whose lengths tie (3-4-5 triangles), lie on one circle a unit in the last place
  // or two apart (where the sum of squares alone cannot tell them), have squares that overflow
  // or underflow, or are infinite or no number; on the calling thread and on every core.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> angle(0, 6.283185307179586);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto components_for = [&](std::size_t count, double circle) {
    std::vector<VectorComponents> components;
    for (std::size_t i = 0; i < count; ++i) {
      const double odd[][2] = {{3, 4},          {-4, 3},          {5, 0},        {NAN, 1},    {HUGE_VAL, NAN},
                               {1e200, -1e200}, {1e-200, 3e-200}, {4.9e-324, 0}, {-0.0, 0.0}, {1e-160, 1e-160}};
      if (i % 89 == 0) {
        components.push_back({odd[i / 89 % 10][0], odd[i / 89 % 10][1]});
      } else if (i % 7 == 0) {
        const double a = angle(random);
        components.push_back({circle * std::cos(a), circle * std::sin(a)});
      } else {
        components.push_back({unit(random) * 2 - 1, unit(random) * 2 - 1});
      }
    }
    return components;
  };
  for (const std::size_t count : {std::size_t{1000}, 3 * kFlaggedOnOneCore + 17}) {
    // Once with the huge ones longest, once with the circle longest (no huge ones then).
    for (const bool huge : {true, false}) {
      std::vector<VectorComponents> components = components_for(count, 3);
      if (!huge)
        for (VectorComponents& c : components)
          if (std::fabs(c.u) > 1e100 || std::isinf(c.u)) c = {0.5, 0.5};
      std::vector<double> lengths;
      for (const VectorComponents& c : components) lengths.push_back(std::hypot(c.u, c.v));
      for (const std::size_t worst : {std::size_t{1}, std::size_t{5}, kFewLongest}) {
        SCOPED_TRACE(testing::Message() << count << " vectors, the " << worst << " longest, huge ones " << huge);
        const FlaggedVectors expected = flagged_vectors_both_ways(lengths, worst, 0);
        const FlaggedVectors found =
            few_longest_vectors(count, worst, [&](std::size_t index) { return components[index]; });
        EXPECT_EQ(std::vector<std::size_t>(found.longest_first.begin(), found.longest_first.end()),
                  std::vector<std::size_t>(expected.longest_first.begin(), expected.longest_first.end()));
        ASSERT_EQ(found.by_index.size(), expected.by_index.size());
        for (std::size_t at = 0; at < found.by_index.size(); ++at) {
          EXPECT_EQ(found.by_index[at].index, expected.by_index[at].index);
          EXPECT_EQ(found.by_index[at].place, expected.by_index[at].place);
        }
      }
    }
  }
  EXPECT_TRUE(few_longest_vectors(10, 0, [](std::size_t) { return VectorComponents{1, 1}; }).longest_first.empty());
}

// The one entry the programs flag through: from the lengths where they are given, from the
// components where only a few of the longest are flagged; the same either way.
TEST(FlaggedVectorsTest, LongestVectorsTakeTheLengthsOrTheComponents) {
  const std::size_t count = 2 * kFlaggedOnOneCore + 3;
  std::vector<VectorComponents> components;
  std::vector<double> lengths;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> component(-3, 3);
  for (std::size_t index = 0; index < count; ++index) {
    components.push_back({component(random), component(random)});
    lengths.push_back(std::hypot(components.back().u, components.back().v));
  }
  const auto at = [&](std::size_t index) { return components[index]; };
  const auto longest_first = [](const FlaggedVectors& flagged) {
    return std::vector<std::size_t>(flagged.longest_first.begin(), flagged.longest_first.end());
  };
  const struct {
    std::size_t worst;
    double threshold;
  } cases[] = {{3, 0}, {kFewLongest, 0}, {kFewLongest + 1, 0}, {0, 4.2}, {5, 4.2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "worst " << c.worst << ", threshold " << c.threshold);
    const std::vector<std::size_t> expected = longest_first(flagged_vectors_both_ways(lengths, c.worst, c.threshold));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(longest_first(longest_vectors(count, c.worst, c.threshold, lengths, at)), expected);
    if (c.threshold == 0 && c.worst <= kFewLongest) {
      EXPECT_EQ(longest_first(longest_vectors(count, c.worst, c.threshold, {}, at)), expected);
    }
  }
}

TEST(FlaggedVectorsTest, ManyRunsAtOnceAreFlaggedAsEachAlone) {
  // Runs of every size from empty to more than a part of the runs holds, with ties and lengths
  // that are no number, the worst N fewer and more than a run holds.
  std::mt19937_64 random(13);
  std::vector<VectorComponents> components;
  std::vector<std::size_t> starts{0};
  for (const std::size_t size : std::vector<std::size_t>{0, 1, 3, 200, 0, 7, 70'000, 64, 65, 2, 500, 1}) {
    for (std::size_t i = 0; i < size; ++i) {
      const double u = static_cast<double>(random() % 50) / 4;
      components.push_back({random() % 37 == 0 ? NAN : u, static_cast<double>(random() % 3)});
    }
    starts.push_back(components.size());
  }
  const auto components_at = [&](std::size_t index) { return components[index]; };
  for (const std::size_t worst : {std::size_t{1}, std::size_t{5}, kFewLongest}) {
    SCOPED_TRACE(testing::Message() << "the " << worst << " longest");
    const FlaggedRuns runs = few_longest_vectors_of_runs(starts, worst, components_at);
    ASSERT_EQ(runs.starts.size(), starts.size());
    for (std::size_t run = 0; run + 1 < starts.size(); ++run) {
      const FlaggedVectors alone = few_longest_vectors(
          starts[run + 1] - starts[run], worst, [&](std::size_t index) { return components[starts[run] + index]; });
      ASSERT_EQ(runs.starts[run + 1] - runs.starts[run], alone.longest_first.size()) << "run " << run;
      for (std::size_t at = 0; at < alone.longest_first.size(); ++at) {
        const std::size_t place = runs.starts[run] + at;
        EXPECT_EQ(runs.vectors.longest_first[place], alone.longest_first[at]) << "run " << run;
        EXPECT_EQ(runs.vectors.by_index[place].index, alone.by_index[at].index) << "run " << run;
        EXPECT_EQ(runs.vectors.by_index[place].place, alone.by_index[at].place) << "run " << run;
      }
    }
  }
  EXPECT_EQ(few_longest_vectors_of_runs(starts, 0, components_at).vectors.longest_first.size(), 0U);
}

TEST(FlaggedVectorsTest, TheKeySaysWhatIsFlagged) {
  PlotOptions options;
  options.worst = 5;
  EXPECT_EQ(flagged_title(options, "mm"), "flagged: the 5 longest");
  options.threshold = 2.5;
  EXPECT_EQ(flagged_title(options, "um"), "flagged: the 5 longest or longer than 2.5 um");
  options.worst = 0;
  options.around_name = "P1";
  EXPECT_EQ(flagged_title(options, "mm"), "flagged: longer than 2.5 mm, the centre point");
  options.threshold = 0;
  EXPECT_EQ(flagged_title(options, "mm"), "flagged: the centre point");
}

}  // namespace
}  // namespace plots
