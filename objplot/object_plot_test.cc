#include "objplot/object_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "objplot/profile.h"

namespace plots {
namespace {

// The script after its header: from the line after the y range on.
std::string body(std::string_view opa, PlotOptions options = {}) {
  TokenReader input(opa);
  const OpaReadResult read = read_object_points(input);
  options.input_name = "t.opa";
  const ObjectScriptPlan plan = plan_object_script(read.list, {kObjplotProfile, options, "t_opa"});
  std::string script;
  OutputBuffer out(script);
  ScriptOutput writer{out, kObjplotProfile, options};
  write_object_script(writer, plan, read.list);
  out.flush();
  return script.substr(script.find('\n', script.find("set yr [")) + 1);
}

constexpr std::string_view kPlotCommand =
    "plot '-' with points pt -1, \\\n'-' with vectors arrowstyle 1, \\\n'-' with vectors arrowstyle 2\n";

TEST(ObjectPlotTest, LabelsCarryTheClassSymbol) {
  const std::string script = body(
      "A 1 2 0 0 0 0 1 a 0 0 0 b 0 0 0\n"
      "B 3 4 0 0 0 0 2 a 0 0 0 b 0 0 0\n"
      "Q0 200 300 0 0 0 0 0 a 0 0 0 b 0 0 0\n"
      "N 5 6 0 0 0 0 -1 a 0 0 0 b 0 0 0\n");
  EXPECT_EQ(script,
            "set label 1 'A' at     1.000,     2.000 point pt 9 offset 0.5, 0.5\n"
            "set label 2 'B' at     3.000,     4.000 point pt 7 offset 0.5, 0.5\n"
            "set label 3 'Q0' at   200.000,   300.000 offset 0.5, 0.5\n"
            "set label 4 'N' at     5.000,     6.000 offset 0.5, 0.5\n" +
                std::string(kPlotCommand) +
                "    1.000     2.000\n    3.000     4.000\n  200.000   300.000\n    5.000     6.000\ne\n");
}

TEST(ObjectPlotTest, NamesStayInsideTheirStrings) {
  const std::string script = body(
      "O'Brien 1 2 0 0 0 0 1 a 0 0 0 b 0 0 0\n"
      "P_1 1 2 0 0 0 0 2 a 0 0 0 b 0 0 0\n"
      "x';system(\"touch${IFS}marker\");# 1 2 0 0 0 0 9 a 0 0 0 b 0 0 0\n");
  EXPECT_NE(script.find("set label 1 'O'.\"'\".'Brien' at     1.000,     2.000 point pt 9 offset 0.5, 0.5\n"),
            std::string::npos)
      << script;
  EXPECT_NE(script.find("set label 2 'P_1' at     1.000,     2.000 point pt 7 offset 0.5, 0.5 noenhanced\n"),
            std::string::npos)
      << script;
  EXPECT_NE(script.find("set label 3 'x'.\"'\".';system(\"touch${IFS}marker\");#' at "), std::string::npos) << script;
}

TEST(ObjectPlotTest, OffsetsInGeneralNotation) {
  PlotOptions options;
  options.label_offset_x = 1.0F;
  options.label_offset_y = -2.0F;
  EXPECT_TRUE(body("A 1 2 0 0 0 0 1 a 0 0 0 b 0 0 0", options)
                  .starts_with("set label 1 'A' at     1.000,     2.000 point pt 9 offset 1, -2\n"));
  options.label_offset_x = 0.1F;
  options.label_offset_y = 1234567.0F;
  EXPECT_TRUE(body("A 1 2 0 0 0 0 1 a 0 0 0 b 0 0 0", options)
                  .starts_with("set label 1 'A' at     1.000,     2.000 point pt 9 offset 0.1, 1.23457e+06\n"));
}

TEST(ObjectPlotTest, VectorBlocksForClassThreeOnly) {
  const std::string script = body(
      "A 1 2 0 0 0 0 1 a 0 0 0 b 9 9 9\n"
      "V 3 4 0 0 0 0 3 a 0 0 0 b 0.0001 -0.02 0.005\n"
      "W 5 6 0 0 0 0 3 a 0 0 0 b 1 0 -1\n");
  const std::string blocks = script.substr(script.find(kPlotCommand) + kPlotCommand.size());
  EXPECT_EQ(blocks,
            "    1.000     2.000\n    3.000     4.000\n    5.000     6.000\ne\n"
            "    3.000     4.000     0.002    -0.400\n    5.000     6.000    20.000     0.000\ne\n"
            "    3.000     4.000     0.000     0.100\n    5.000     6.000     0.000   -20.000\ne\n");
}

TEST(ObjectPlotTest, ScaleZeroAndNegativeKeepTheSignOfZero) {
  const std::string_view opa = "V 3 4 0 0 0 0 3 a 0 0 0 b 0.5 -0.5 0";
  PlotOptions options;
  options.vector_scale = 0.0;
  std::string script = body(opa, options);
  EXPECT_NE(script.find("e\n    3.000     4.000     0.000    -0.000\ne\n    3.000     4.000     0.000     0.000\ne\n"),
            std::string::npos)
      << script;
  options.vector_scale = -1.0;
  script = body(opa, options);
  EXPECT_NE(script.find("e\n    3.000     4.000    -0.500     0.500\ne\n    3.000     4.000     0.000    -0.000\ne\n"),
            std::string::npos)
      << script;
}

// Many points, cut into batches that format at once: every batch finds its own names and
// vectors wherever it starts, whatever classes and name lengths came before.
TEST(ObjectPlotTest, ManyFlaggedPointsAreWrittenInBatchesLongestFirstWithTheirNames) {
  // Thousands flagged, named in parts on every core and written in batches: the block of their
  // vectors holds them longest first (equal lengths in file order), and the blocks of their
  // names each flagged point's own name, in the same order.
  std::string opa;
  std::vector<std::pair<double, int>> flagged;  // length, point
  for (int i = 0; i < 30000; ++i) {
    char line[200];
    std::snprintf(line, sizeof line, "P%d %d.5 %d 0 0 0 0 3 a 0 0 0 b 0.%05d 0 0\n", i, i, 2 * i, i % 1000);
    opa += line;
    if (i % 1000 > 500) flagged.emplace_back(i % 1000, i);
  }
  std::stable_sort(flagged.begin(), flagged.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  PlotOptions options;
  options.threshold = 5;  // mm: corrections of 5.01 mm and more
  const std::string script = body(opa, options);
  std::string vectors = "e\n";
  std::string names;
  for (const auto& [length, point] : flagged) {
    char line[200];
    std::snprintf(line, sizeof line, "%9.3f %9.3f %9.3f %9.3f\n", point + 0.5, 2.0 * point, length / 100000 * 20, 0.0);
    vectors += line;
    names += "\"P" + std::to_string(point) + "\"\n";
  }
  vectors += "e\n";
  ASSERT_NE(script.find(vectors), std::string::npos);
  // The names' lines, right of their points and left, in that order: "x y "name"".
  std::string names_written;
  for (std::size_t at = script.find(vectors) + vectors.size(); at < script.size();) {
    const std::size_t end = script.find('\n', at);
    const std::string_view line(script.data() + at, end - at);
    if (line != "e") names_written.append(line.substr(line.find('"'))).append("\n");
    at = end + 1;
  }
  // Each flagged point's own name once (those left of their points, at the graph's right edge,
  // in a block of their own after the others).
  const auto lines_of = [](const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
      lines.push_back(text.substr(at, text.find('\n', at) - at));
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  EXPECT_EQ(lines_of(names_written), lines_of(names));
  EXPECT_EQ(names_written.substr(0, 200), names.substr(0, 200));  // right of their points, longest first
}

TEST(ObjectPlotTest, EveryBatchFindsItsNamesAndVectors) {
  std::string opa;
  std::string labels;
  std::string arrows;
  std::string bars;
  for (int i = 0; i < 30000; ++i) {
    const int point_class = i % 7 == 0 || i % 5 == 0 ? 3 : 1 + i % 2;
    std::string name(static_cast<std::size_t>(1 + i % 13), 'x');
    name += std::to_string(i);
    char line[200];
    std::snprintf(line, sizeof line, "%s %d.5 %d 0 0 0 0 %d a 0 0 0 b 0.%03d -0.%03d 0.5\n", name.c_str(), i, 2 * i,
                  point_class, i % 1000, (i * 7) % 1000);
    opa += line;
    std::snprintf(line, sizeof line, "set label %d '%s' at %9.3f, %9.3f point pt %s offset 0.5, 0.5\n", i + 1,
                  name.c_str(), i + 0.5, 2.0 * i,
                  point_class == 1   ? "9"
                  : point_class == 2 ? "7"
                                     : "11");
    labels += line;
    if (point_class == 3) {
      std::snprintf(line, sizeof line, "%9.3f %9.3f %9.3f %9.3f\n", i + 0.5, 2.0 * i, 20 * (i % 1000) / 1000.0,
                    -(20.0 * ((i * 7) % 1000) / 1000.0));
      arrows += line;
      std::snprintf(line, sizeof line, "%9.3f %9.3f %9.3f %9.3f\n", i + 0.5, 2.0 * i, 0.0, 10.0);
      bars += line;
    }
  }
  const std::string script = body(opa);
  ASSERT_EQ(script.substr(0, labels.size()), labels);
  std::string vector_blocks = "e\n";
  vector_blocks.append(arrows).append("e\n").append(bars).append("e\n");
  ASSERT_GE(script.size(), vector_blocks.size());
  EXPECT_EQ(script.substr(script.size() - vector_blocks.size()), vector_blocks);
}

}  // namespace
}  // namespace plots
