#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/analysis/point_density.h"
#include "common/gnuplot/picture_geometry.h"
#include "common/plan/picture_key.h"

namespace plots {

// The density image of -density: the points counted in cells a pixel of the graph wide, each
// cell drawn white where it holds none and in one of a few shades of a perceptually uniform
// ramp otherwise, light for few points, dark for many. The converter writes the colours
// (gnuplot's rgbimage), so that the palette and its colour box stay free for -color.

// The most cells across or up a density image: a picture of raster pixels has one a pixel up
// to this; a vector picture (svg, eps, pdf) has this many across its larger side.
inline constexpr std::size_t kMostRasterDensityCells = 2000;
inline constexpr std::size_t kVectorDensityCells = 400;

// Nor has an image more than kCellsAPoint cells for each point of its picture, or than
// kFewestDensityCells where that is fewer: a picture of a few hundred points (an image of
// -perimage, a panel of -sheet) takes cells of a few pixels, which show its density where
// single pixels would be specks, and cost gnuplot and the script a hundredth; one of a hundred
// thousand points or more has a cell a pixel.
inline constexpr std::size_t kCellsAPoint = 4;
inline constexpr std::size_t kFewestDensityCells = std::size_t{64} * 64;

// The cells of the density image of a picture of `points` points: square, a pixel of its
// graph each, or larger as the bounds above ask; none where the frame reaches coordinates
// beyond kFarthestImageCoordinate, whose images gnuplot cannot place.
inline constexpr double kFarthestImageCoordinate = 1e300;
GridShape density_shape(const PictureFrame& frame, TerminalKind terminal, std::size_t points);

// A shade: the fewest points a cell of it holds (up to the next shade's fewest) and its colour
// (0xRRGGBB).
struct DensityShade {
  std::uint32_t fewest = 1;
  std::uint32_t color = 0;
};

// The most shades: a few, each told apart at a glance.
inline constexpr std::size_t kMostDensityShades = 6;

// The shades for cells of up to `most` points: one for each doubling up to kMostDensityShades,
// beyond that of counts that grow by the same factor from shade to shade.
std::vector<DensityShade> density_shades(std::uint32_t most);

// The key's entries of the shades: a filled box of each, titled with its counts, the first with
// what they count ("1 point per cell", "2-3", "4-15"; the last up to `most`).
std::vector<KeyEntry> density_key_entries(std::span<const DensityShade> shades, std::uint32_t most);

// Entries as many and as wide as those of the shades of a picture of `points` points can be:
// the panel is laid out before the image is counted, on the frame it leaves.
std::vector<KeyEntry> density_key_room(std::size_t points);

// Puts the shades' entries in place of the room density_key_room kept at the front of entries.
void put_density_key_entries(std::vector<KeyEntry>& entries, std::span<const DensityShade> shades, std::uint32_t most);

// The plot source of an image of shape: binary data of three bytes (red, green, blue) a cell.
std::string density_source(const GridShape& shape);

// A picture's density image and the shades it is drawn in (those of every picture of a run,
// so that the pictures compare).
struct DensityPlan {
  DensityCounts counts;
  std::vector<DensityShade> shades;
  std::string source;
  // A frame of coordinates too near the largest double has no image gnuplot could place.
  bool drawn() const { return counts.shape.columns > 0; }
};

}  // namespace plots
