#include "objplot/object_plot.h"

#include <gtest/gtest.h>

#include <string>

namespace plots {
namespace {

std::string body(std::string_view opa, PlotOptions options = {}) {
  TokenReader input(opa);
  const OpaReadResult read = read_object_points(input);
  std::string script;
  ScriptOutput out(script);
  write_object_plot(out, read.list, options);
  out.flush();
  return script;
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

}  // namespace
}  // namespace plots
