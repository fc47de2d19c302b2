#include "imgplot/residual_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plots {
namespace {

TEST(ResidualSheetTest, ThePanelsTakeTheColumnsThatDrawThemLargest) {
  const PictureSize character{11, 17};
  struct Case {
    std::size_t panels;
    double aspect;
    std::size_t columns, rows;
  };
  const Case cases[] = {
      {1, 2.0 / 3, 1, 1}, {2, 2.0 / 3, 1, 2},  // two wide images: one above the other
      {2, 3.0 / 2, 2, 1},                      // two tall ones: side by side
      {7, 2.0 / 3, 3, 3}, {50, 2.0 / 3, 8, 7}, {100, 2.0 / 3, 12, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.panels << " panels of aspect " << c.aspect);
    const SheetLayout layout = plan_sheet_layout(c.panels, c.aspect, {900, 900}, character, 4, true, character);
    EXPECT_EQ(layout.columns, c.columns);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_GE(layout.columns * layout.rows, c.panels);
    // The canvas keeps the usual larger side and is cut to the panels on the other.
    EXPECT_EQ(std::max(layout.canvas.width, layout.canvas.height), 900);
    EXPECT_GT(layout.graph.width, 0);
    EXPECT_DOUBLE_EQ(layout.graph.height, layout.graph.width * c.aspect);
    EXPECT_LT(layout.left, layout.right);
    EXPECT_LT(layout.bottom, layout.top);
    EXPECT_GE(layout.bottom, 4 * character.height / layout.canvas.height - 1e-12);  // room for the key
  }
  // A size given is kept.
  const SheetLayout given = plan_sheet_layout(4, 1, {640, 480}, character, 1, false, character);
  EXPECT_EQ(given.canvas.width, 640);
  EXPECT_EQ(given.canvas.height, 480);
  EXPECT_EQ(given.columns, 2U);
  // No number for a shape: square panels.
  EXPECT_EQ(plan_sheet_layout(1, 0, {900, 900}, character, 1, true, character).graph.width,
            plan_sheet_layout(1, 0, {900, 900}, character, 1, true, character).graph.height);
}

TEST(ResidualSheetTest, OneSheetTakesThePicturesNameAndMoreAreNumbered) {
  EXPECT_EQ(sheet_names("r_res.png", 1), std::vector<std::string>{"r_res.png"});
  EXPECT_EQ(sheet_names("out/r.eps", 3),
            (std::vector<std::string>{"out/r_sheet_001.eps", "out/r_sheet_002.eps", "out/r_sheet_003.eps"}));
  const SheetLayout layout = plan_sheet_layout(4, 1, {640, 480}, {11, 17}, 1, false, {11, 17});
  EXPECT_TRUE(sheet_multiplot_line(layout).starts_with("set multiplot layout 2, 2 margins screen "));
}

}  // namespace
}  // namespace plots
