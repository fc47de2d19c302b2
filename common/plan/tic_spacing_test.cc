#include "common/plan/tic_spacing.h"

#include <gtest/gtest.h>

namespace plots {
namespace {

// As gnuplot 5.4 draws them: read from its dumb terminal.
TEST(TicSpacingTest, GnuplotsOwnStepsFromTheSpanAlone) {
  const struct {
    double span;
    double step;
  } cases[] = {{3000, 500}, {1000, 200}, {24000, 5000}, {10, 2}, {1.5, 0.2}, {36000, 5000}, {200, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    EXPECT_DOUBLE_EQ(gnuplot_tic_step(c.span), c.step);
  }
}

TEST(TicSpacingTest, LabelsThatWouldRunTogetherGetALargerRoundStep) {
  // Characters of 10 by 20; "349000" takes six, and one apart: 70 a label across.
  const struct {
    const char* name;
    PlotRange x, y;
    double width, height;
    double x_step, y_step;
  } cases[] = {
      // 3000 over 600: gnuplot's 500 is 100 apart.
      {"room for gnuplot's own", {349000, 352000}, {5654000, 5657000}, 600, 600, 500, 500},
      // Over 300 they would stand 50 apart: 1000 stands 100 apart. Up, 500 is 50, more than 30.
      {"a narrow graph", {349000, 352000}, {5654000, 5657000}, 300, 300, 1000, 500},
      // Up, 500 over 50 would be 8.3 apart; 2000 stands 33 apart, a line and a half being 30.
      {"a low graph", {349000, 352000}, {0, 3000}, 600, 50, 500, 2000},
      {"no span", {5, 5}, {0, 3000}, 600, 600, 0, 500},
      {"a span near the largest double", {-1.7e308, 1.7e308}, {0, 3000}, 60, 600, 0, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PictureFrame frame{c.x, c.y, {}};
    frame.geometry.character = {10, 20};
    frame.geometry.graph_width = c.width;
    frame.geometry.graph_height = c.height;
    const TicSteps steps = tic_steps(frame);
    EXPECT_DOUBLE_EQ(steps.x, c.x_step);
    EXPECT_DOUBLE_EQ(steps.y, c.y_step);
  }
}

}  // namespace
}  // namespace plots
