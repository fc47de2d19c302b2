#include "common/plan/summary_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace plots {
namespace {

TEST(SummaryPlotTest, BinsComeFromTheDataAndHoldEveryFiniteValue) {
  struct Case {
    const char* name;
    std::vector<double> values;
    std::size_t bins;
    double low, width;
  };
  std::vector<double> hundred(100);
  std::iota(hundred.begin(), hundred.end(), 0.0);  // 0 .. 99: IQR 49, width 2 * 49 / 100^(1/3) = 21.1
  std::vector<double> spike(1000, 5.0);
  spike.push_back(6);  // quartiles alike: Sturges, ceil(log2 1001) + 1 = 11 bins
  const Case cases[] = {
      {"Freedman-Diaconis", hundred, 5, 0, 99.0 / 5},
      {"quartiles alike", spike, 11, 5, 1.0 / 11},
      {"one value", {3, 3, 3}, 1, 2.5, 1},
      {"no finite value", {NAN, INFINITY}, 0, 0, 1},
      {"none", {}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> values = c.values;
    const Histogram histogram = histogram_of(values);
    EXPECT_EQ(histogram.counts.size(), c.bins);
    EXPECT_DOUBLE_EQ(histogram.low, c.low);
    EXPECT_DOUBLE_EQ(histogram.width, c.width);
    std::size_t finite = 0;
    for (const double value : c.values) finite += std::isfinite(value) ? 1U : 0U;
    EXPECT_EQ(std::accumulate(histogram.counts.begin(), histogram.counts.end(), std::size_t{0}), finite);
  }
  // A wide tail does not give more than kMostBins bins.
  std::vector<double> tail(1000, 1.0);
  for (std::size_t i = 0; i < tail.size(); ++i) tail[i] += static_cast<double>(i % 10) * 0.01;
  tail.push_back(1e6);
  EXPECT_EQ(histogram_of(tail).counts.size(), kMostBins);
}

TEST(SummaryPlotTest, TheHistogramOfManyValuesCountsEachInItsBin) {
  // 0.5, 1.5, ... 299 999.5 shuffled, with values that do not count among them, counted in
  // several parts on several cores: quartiles 74 999.5 and 224 999.5, bins 2 * 150 000 /
  // 300 000^(1/3) = 4481 wide at most, so ceil(299 999 / 4481) = 67 of them.
  std::vector<double> values;
  for (int i = 0; i < 300'000; ++i) values.push_back(i + 0.5);
  for (int i = 0; i < 1000; ++i) values.push_back(i % 2 == 0 ? NAN : -HUGE_VAL);
  std::mt19937_64 random(3);
  std::shuffle(values.begin(), values.end(), random);
  const Histogram histogram = histogram_of(values);
  ASSERT_EQ(histogram.counts.size(), 67U);
  EXPECT_EQ(histogram.low, 0.5);
  EXPECT_EQ(histogram.width, 299'999.0 / 67);
  std::vector<std::size_t> expected(67, 0);
  for (int i = 0; i < 300'000; ++i)
    ++expected[std::min<std::size_t>(66, static_cast<std::size_t>(std::floor(i / histogram.width)))];
  EXPECT_EQ(histogram.counts, expected);
}

TEST(SummaryPlotTest, AMarkBeyondTheBinsWidensTheRangeToHoldIt) {
  // Values 3 to 5, marks at -4 and 4: the range holds both; marks inside leave it to gnuplot.
  std::vector<double> values = {3, 3.5, 4, 4.5, 5};
  const struct {
    std::vector<double> marks;
    const char* range;
  } cases[] = {
      {{-4, 4}, "set xrange [-4.45:5.45]\n"},
      {{3.5, 4}, "set xrange [*:*]\n"},
      {{NAN, 4}, "set xrange [*:*]\n"},
  };
  for (const auto& c : cases) {
    SummaryPlan summary;
    summary.name = "s.png";
    summary.histograms.push_back({"w", "w (mm)", histogram_of(values), c.marks, "RMS"});
    lay_out_summary_axes(summary, {1200, 900}, {11, 17});
    std::string script;
    OutputBuffer out(script);
    write_summary(out, summary, TerminalKind::png);
    out.flush();
    EXPECT_NE(script.find(c.range), std::string::npos) << script;
  }
}

TEST(SummaryPlotTest, EveryPanelHasTicsWhoseLabelsDoNotRunTogether) {
  // Three panels side by side on 600 pixels of characters 10 wide: 200 less 120 for each graph.
  // Labels of four digits and one apart take 50 each of those 80: 1000 images take steps of
  // 1000 (gnuplot's own 200 would run together); a few take whole steps; values of 3000 to
  // 9000 take 5000.
  SummaryPlan summary;
  summary.side_by_side = true;
  summary.bars.push_back({"RMS", "image", "RMS (um)", std::vector<double>(1000, 1.0), {}});
  summary.bars.push_back({"RMS", "image", "RMS (um)", std::vector<double>(3, 1.0), {}});
  std::vector<double> values = {3000, 5000, 9000};
  summary.histograms.push_back({"w", "w (mm)", histogram_of(values), {}, ""});
  lay_out_summary_axes(summary, {600, 400}, {10, 20});
  EXPECT_EQ(summary.bars[0].x_tic_step, 1000);
  EXPECT_EQ(summary.bars[1].x_tic_step, 1);
  EXPECT_EQ(summary.histograms[0].x_tic_step, 5000);
  std::string script;
  OutputBuffer out(script);
  write_summary(out, summary, TerminalKind::png);
  out.flush();
  EXPECT_NE(script.find("set xtics 1000\n"), std::string::npos);
  EXPECT_NE(script.find("set xtics 5000\n"), std::string::npos);
}

TEST(SummaryPlotTest, TheSummaryIsNamedAfterThePictureAndDrawsEveryPanel) {
  EXPECT_EQ(summary_picture_name("net_opa.png"), "net_opa_summary.png");
  EXPECT_EQ(summary_picture_name("out/a.b/pic"), "out/a.b/pic_summary");
  SummaryPlan summary;
  summary.name = "r_res_summary.png";
  summary.title = "Distribution - it's";
  summary.bars.push_back({"RMS", "image", "RMS (um)", {1.5, 2.5}, {{1, "img'2"}}});
  std::vector<double> values = {1, 2, 3};
  summary.histograms.push_back({"|v|", "|v| (um)", histogram_of(values), {-1, 1}, "RMS 1 um"});
  std::string script;
  OutputBuffer out(script);
  write_summary(out, summary, TerminalKind::png);
  out.flush();
  EXPECT_TRUE(script.starts_with("reset\nset output 'r_res_summary.png'\n"));
  EXPECT_NE(script.find("set multiplot layout 2, 1 title 'Distribution - it'.\"'\".'s' noenhanced\n"),
            std::string::npos);
  // Every bar, the named ones again in the flag colour, then their names.
  EXPECT_NE(script.find("\n1 1.5\n2 2.5\ne\n2 2.5\ne\n2 2.5 \"img'2\"\ne\n"), std::string::npos);
  EXPECT_NE(script.find("'-' using 1:2 with boxes fs solid 0.5 lc rgb '#D55E00' notitle"), std::string::npos);
  // Bars 0.8 of their spacing wide, also when there is only one.
  EXPECT_NE(script.find("set boxwidth 0.8 absolute\n"), std::string::npos);
  // The marks end below the key, which the range keeps room for above the counts.
  EXPECT_NE(script.find("set arrow from -1, graph 0 to -1, graph 0.76923077 nohead"), std::string::npos);
  EXPECT_TRUE(script.ends_with("e\nset key off\nunset multiplot\n"));
  // Nothing to draw: no picture.
  std::string none;
  OutputBuffer empty(none);
  write_summary(empty, SummaryPlan{}, TerminalKind::png);
  empty.flush();
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace plots
