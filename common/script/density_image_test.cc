/*
 * Checks the bytes of a small density image, written whole and in parts.
 */
#include "common/script/density_image.h"

#include <gtest/gtest.h>

#include <string>

namespace plots {
namespace {

TEST(DensityImageTest, TheImageIsThreeBytesACellRowByRowAndWritesInPartsAsWhole) {
  DensityPlan density;
  density.counts.shape = grid_shape({0, 3}, {0, 2}, 3, 2);  // 3 x 2 cells
  // Cells count row by row, so with three columns cell 3 starts the second row.
  density.counts.cells = {{1, 1}, {3, 5}, {5, 2}};
  density.counts.most = 5;
  // A shade holds until the next one's fewest: 5 points take the shade of 4.
  density.shades = {{1, 0x102030}, {2, 0x405060}, {4, 0x708090}};
  std::string whole;
  {
    OutputBuffer out(whole);
    write_density_image(out, density);
    out.flush();
  }
  const std::string white = "\xFF\xFF\xFF";
  EXPECT_EQ(whole, white + "\x10\x20\x30" + white + "\x70\x80\x90" + white + "\x40\x50\x60");
  std::string in_parts;
  {
    OutputBuffer out(in_parts);
    write_density_rows(out, density, 0, 1);
    write_density_rows(out, density, 1, 2);
    write_density_rows(out, density, 2, 9);  // past the last row: nothing
    out.flush();
  }
  EXPECT_EQ(in_parts, whole);
}

}  // namespace
}  // namespace plots
