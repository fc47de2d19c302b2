/*
 * Checks density planning against worked tables, with no picture drawn. One test takes a highest
 * count per cell through the shades to the key titles made from them, then compares the titles'
 * widths with the room kept before counting. The other fixes one frame and varies terminal and
 * point count, so a changed grid comes from those two alone.
 */
#include "common/plan/density_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plots {
namespace {

// Six shades start at 32 points, where floor(log2(most)) + 1 reaches the cap. For 40 the bounds
// are 40^(shade/6) rounded up: 1, 1.85, 3.42, 6.32, 11.7, 21.6 give 1, 2, 4, 7, 12, 22.
TEST(DensityPlanTest, ShadesDoubleUpToSixThenGrowByOneFactor) {
  const struct {
    std::uint32_t most;
    std::vector<std::uint32_t> fewest;
    std::vector<std::string> titles;
  } cases[] = {
      {1, {1}, {"1 point per cell"}},
      {2, {1, 2}, {"1 point per cell", "2"}},
      {3, {1, 2}, {"1 point per cell", "2-3"}},
      {40, {1, 2, 4, 7, 12, 22}, {"1 point per cell", "2-3", "4-6", "7-11", "12-21", "22-40"}},
      {1000, {1, 4, 10, 32, 100, 317}, {"1-3 points per cell", "4-9", "10-31", "32-99", "100-316", "317-1000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.most);
    const std::vector<DensityShade> shades = density_shades(c.most);
    std::vector<std::uint32_t> fewest;
    for (const DensityShade& shade : shades) fewest.push_back(shade.fewest);
    EXPECT_EQ(fewest, c.fewest);
    std::vector<std::string> titles;
    for (const KeyEntry& entry : density_key_entries(shades, c.most)) titles.push_back(entry.title);
    EXPECT_EQ(titles, c.titles);
    // Light to dark: each shade darker than the one before (the sum of its channels lower).
    for (std::size_t at = 1; at < shades.size(); ++at) {
      const auto sum = [](std::uint32_t rgb) { return (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF); };
      EXPECT_LT(sum(shades[at].color), sum(shades[at - 1].color));
    }
  }
  // The room the key keeps is as many entries as there can be shades, none narrower.
  const std::vector<KeyEntry> room = density_key_room(1000);
  // Fatal on mismatch, since front() and back() below need a room that isn't empty.
  ASSERT_EQ(room.size(), kMostDensityShades);
  for (const KeyEntry& entry : density_key_entries(density_shades(1000), 1000))
    EXPECT_LE(entry.title.size(), std::max(room.front().title.size(), room.back().title.size()));
}

// The graph's pixel is 1000 / 800 = 1.25 units. With 10 points the floor of 4096 cells rules:
// sqrt(500000 / 4096) is about 11.05 units a side, so 90 by 45 after rounding down.
TEST(DensityPlanTest, CellsArePixelsOfTheGraphOrAtMostFourForEachPoint) {
  PictureFrame frame;
  frame.x = {0, 1000};
  frame.y = {0, 500};
  frame.geometry.graph_width = 800;
  frame.geometry.graph_height = 400;
  const struct {
    const char* name;
    TerminalKind terminal;
    std::size_t points;
    std::size_t columns, rows;
  } cases[] = {
      {"a pixel each", TerminalKind::png, 1000000, 800, 400},
      {"pngcairo too", TerminalKind::pngcairo, 1000000, 800, 400},
      {"a vector picture: 400 across", TerminalKind::svg, 1000000, 400, 200},
      {"eps", TerminalKind::eps, 1000000, 400, 200},
      {"few points: 64 x 64 cells' worth", TerminalKind::png, 10, 90, 45},
      {"four cells for each of a few thousand", TerminalKind::png, 5000, 200, 100},
      {"four cells for each point", TerminalKind::png, 20000, 400, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GridShape shape = density_shape(frame, c.terminal, c.points);
    EXPECT_EQ(shape.columns, c.columns);
    EXPECT_EQ(shape.rows, c.rows);
    // Rounding both sides down keeps the product within the bound; 5000 points meet it exactly,
    // 200 * 100 = 20000.
    EXPECT_LE(shape.columns * shape.rows, std::max(kCellsAPoint * c.points, kFewestDensityCells));
  }
  // The source names the array, its cells and the first cell's centre.
  const GridShape shape = grid_shape({0, 4}, {0, 2}, 4, 2);
  EXPECT_EQ(density_source(shape),
            "'-' binary array=(4,2) dx=1 dy=1 origin=(0.5,0.5) format='%uchar%uchar%uchar' with rgbimage");
}

}  // namespace
}  // namespace plots
