#include "common/plan/flagged_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/gnuplot/label_width.h"

namespace plots {
namespace {

// A graph of 1000 by 1000 units over ranges of 0 to 1000; characters of 10 by 20.
PictureFrame square_frame() {
  PictureFrame frame{{0, 1000}, {0, 1000}, {}};
  frame.geometry.picture = {1000, 1000};
  frame.geometry.character = {10, 20};
  frame.geometry.graph_width = frame.geometry.graph_height = 1000;
  return frame;
}

TEST(FlaggedNamesTest, FlaggedNamesStandClearOfTheEdgeAndOfEachOther) {
  PlotOptions options;  // offset 0.5, 0.5
  const struct {
    const char* name;
    std::vector<NamedPoint> names;
    std::vector<bool> to_left;
  } cases[] = {
      {"room on the right", {{{100, 100}, "P1"}}, {false}},
      // "P1" and its room take 3.2 characters after the offset: from 975 it would reach past
      // the graph's edge.
      {"cut at the right edge", {{{975, 100}, "P1"}}, {true}},
      {"a second name on the first", {{{100, 100}, "P1"}, {{110, 100}, "P2"}}, {false, true}},
      {"apart in height", {{{100, 100}, "P1"}, {{110, 200}, "P2"}}, {false, false}},
      // Left of the second is the first's point, at the graph's left edge: no room; it stays.
      {"no room on either side", {{{0, 100}, "P1"}, {{5, 100}, "P2"}}, {false, false}},
      // The label right of a point spans 5 to 37 across and -3 to 23 up from it: an arrow up
      // and right runs through it, one up and left or down and right does not.
      {"its arrow up and right", {{{500, 500}, "P1", {40, 40}}}, {true}},
      {"its arrow up and left", {{{500, 500}, "P1", {-40, 40}}}, {false}},
      {"its arrow down and right", {{{500, 500}, "P1", {40, -40}}}, {false}},
      {"its arrow too short to reach", {{{500, 500}, "P1", {3, 3}}}, {false}},
      {"its arrow up and right at the left edge", {{{10, 500}, "P1", {40, 40}}}, {false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(flagged_name_sides(square_frame(), options, c.names), c.to_left);
  }
}

TEST(FlaggedNamesTest, NamesPastTheFirstThousandsOnlyKeepClearOfTheEdge) {
  // Every name on one spot: of the first kMostFlaggedNamesApart the second goes left and the
  // rest stay right, over those before; past them each stands left only where the edge cuts
  // it, whatever lies under it (worked out in parts on every core). "P1" from 960 ends at 997,
  // inside, though a name of two bytes as wide as names get would not be; two bytes that each
  // start a character are that wide: from 950 they end at 1005.
  PlotOptions options;
  std::vector<NamedPoint> names;
  std::vector<bool> to_left;
  for (std::size_t index = 0; index < kMostFlaggedNamesApart + 40'000; ++index) {
    const std::size_t kind = index < kMostFlaggedNamesApart ? 3 : index % 4;
    const NamedPoint named[] = {{{975, 100}, "P1"}, {{960, 100}, "P1"}, {{950, 100}, "\xc3\xc3"}, {{100, 100}, "P1"}};
    names.push_back(named[kind]);
    to_left.push_back(index == 1 || kind == 0 || kind == 2);
  }
  EXPECT_EQ(flagged_name_sides(square_frame(), options, names), to_left);

  // Past them too, a name whose arrow runs through it right of its point stands left.
  names.assign(kMostFlaggedNamesApart + 3, NamedPoint{{100, 100}, "P1"});
  names.back().drawn_vector = {40, 40};
  const std::vector<bool> sides = flagged_name_sides(square_frame(), options, names);
  EXPECT_TRUE(sides.back());
  EXPECT_FALSE(sides[sides.size() - 2]);
}

TEST(FlaggedNamesTest, OnSvgFlaggedNamesStandOverBoxesOfTheirOwn) {
  PlotOptions options;  // offset 0.5, 0.5
  // gnuplot's own text boxes everywhere but on svg, which draws them as a filter.
  for (const TerminalKind terminal : {TerminalKind::png, TerminalKind::eps, TerminalKind::pdf, TerminalKind::svg}) {
    options.terminal = terminal;
    const bool own = terminal == TerminalKind::svg;
    EXPECT_EQ(draws_own_name_boxes(terminal), own);
    EXPECT_EQ(flagged_names_source(options, false).find(" boxed bs 2 ") != std::string::npos, !own);
  }
  EXPECT_EQ(flagged_name_boxes_source(),
            "'-' using 1:2:3:4 with boxxyerror fs solid 1.0 border lc rgb '#D55E00' fc rgb 'white'");
  // On the square frame a unit is a unit of the graph: the name's text from 5 right of its
  // point (or up to 5 left), a quarter character more on either side, 1.3 lines high 10 up.
  const NamedPoint named{{500, 500}, "P1"};
  const double text = label_width_in_characters("P1") * 10;
  const NameBox right = flagged_name_box(square_frame(), options, named, false);
  EXPECT_DOUBLE_EQ(right.x, 500 + 5 + text / 2);
  EXPECT_DOUBLE_EQ(right.half_width, text / 2 + 2.5);
  EXPECT_DOUBLE_EQ(right.y, 510);
  EXPECT_DOUBLE_EQ(right.half_height, 13);
  const NameBox left = flagged_name_box(square_frame(), options, named, true);
  EXPECT_DOUBLE_EQ(left.x, 500 - 5 - text / 2);
  EXPECT_DOUBLE_EQ(left.half_width, right.half_width);
  std::string block;
  OutputBuffer out(block);
  write_name_box_lines(out, std::vector<NameBox>{{515.5, 510, 13, 13}});
  out.flush();
  EXPECT_EQ(block, "515.5 510 13 13\ne\n");
}

// On a sheet's small panels a name is written only where its box stays inside the graph.
TEST(FlaggedNamesTest, ABoxIsInsideWhereItsFourEdgesAre) {
  PictureFrame frame;
  frame.x = {0, 100};
  frame.y = {-50, 50};
  const struct {
    const char* name;
    NameBox box;
    bool inside;
  } cases[] = {
      {"well inside", {50, 0, 10, 5}, true},          {"touching the edges", {90, 45, 10, 5}, true},
      {"past the right edge", {95, 0, 10, 5}, false}, {"past the top", {50, 48, 10, 5}, false},
      {"past the left edge", {5, 0, 10, 5}, false},   {"no number", {NAN, 0, 10, 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box_inside(c.box, frame), c.inside);
  }
  // Reversed ranges hold the same boxes.
  frame.y = {50, -50};
  EXPECT_TRUE(box_inside({50, 0, 10, 5}, frame));
}

}  // namespace
}  // namespace plots
