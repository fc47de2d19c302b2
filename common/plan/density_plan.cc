#include "density_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/text/number_formatting.h"

namespace plots {
namespace {

// A perceptually uniform sequential ramp at eleven even steps, dark (0) to light (1).
constexpr std::uint32_t kRamp[] = {0x440154, 0x482475, 0x414487, 0x355F8D, 0x2A788E, 0x21918C,
                                   0x22A884, 0x44BF70, 0x7AD151, 0xBDDF26, 0xFDE725};
// The part of the ramp the shades take: light enough that the marks drawn over the image (the
// black grid means, the flagged vectors) stand out on the densest cells, and dark enough that
// a cell of one point stands out on white.
constexpr double kDensest = 0.2;
constexpr double kSparsest = 0.9;

std::uint32_t ramp_color(double t) {
  const double place = std::clamp(t, 0.0, 1.0) * 10;
  const std::size_t low = std::min<std::size_t>(static_cast<std::size_t>(place), 9);
  const double share = place - static_cast<double>(low);
  std::uint32_t color = 0;
  for (const int shift : {16, 8, 0}) {
    const double a = static_cast<double>((kRamp[low] >> shift) & 0xFF);
    const double b = static_cast<double>((kRamp[low + 1] >> shift) & 0xFF);
    color |= static_cast<std::uint32_t>(std::lround(a + (b - a) * share)) << shift;
  }
  return color;
}

}  // namespace

GridShape density_shape(const PictureFrame& frame, TerminalKind terminal, std::size_t points) {
  const PictureGeometry& geometry = frame.geometry;
  const double width = std::fabs(frame.x.high - frame.x.low);
  const double height = std::fabs(frame.y.high - frame.y.low);
  const bool raster = terminal == TerminalKind::png || terminal == TerminalKind::pngcairo;
  for (const double edge : {frame.x.low, frame.x.high, frame.y.low, frame.y.high})
    if (!(std::fabs(edge) <= kFarthestImageCoordinate)) return {};
  // A cell's side: a pixel of the graph (on a vector picture the larger side's share), no
  // smaller than leaves kCellsAPoint cells for each point.
  const double most_across = static_cast<double>(raster ? kMostRasterDensityCells : kVectorDensityCells);
  double cell = raster ? std::max(width / std::clamp(geometry.graph_width, 1.0, most_across),
                                  height / std::clamp(geometry.graph_height, 1.0, most_across))
                       : std::max(width, height) / most_across;
  const double most_cells = static_cast<double>(std::max(kCellsAPoint * points, kFewestDensityCells));
  cell = std::max(cell, std::sqrt(width * height / most_cells));
  if (!(cell > 0) || !std::isfinite(cell)) return {};
  const auto across = [cell](double side) {
    return static_cast<std::size_t>(std::max(1.0, std::floor(side / cell + 1e-9)));
  };
  return grid_shape(frame.x, frame.y, across(width), across(height));
}

std::vector<DensityShade> density_shades(std::uint32_t most) {
  most = std::max<std::uint32_t>(most, 1);
  const std::size_t doublings = static_cast<std::size_t>(std::floor(std::log2(static_cast<double>(most)))) + 1;
  const std::size_t count = std::min(doublings, kMostDensityShades);
  std::vector<DensityShade> shades(count);
  for (std::size_t shade = 0; shade < count; ++shade) {
    // Counts from shade to shade grow by the same factor, most^(1 / count); a shade holds one
    // count more than the one before at least.
    const double fewest =
        std::ceil(std::pow(static_cast<double>(most), static_cast<double>(shade) / static_cast<double>(count)) - 1e-9);
    shades[shade].fewest = shade == 0 ? 1 : std::max(shades[shade - 1].fewest + 1, static_cast<std::uint32_t>(fewest));
    const double t =
        count == 1 ? (kSparsest + kDensest) / 2
                   : kSparsest - (kSparsest - kDensest) * static_cast<double>(shade) / static_cast<double>(count - 1);
    shades[shade].color = ramp_color(t);
  }
  return shades;
}

std::vector<KeyEntry> density_key_entries(std::span<const DensityShade> shades, std::uint32_t most) {
  std::vector<KeyEntry> entries;
  for (std::size_t shade = 0; shade < shades.size(); ++shade) {
    const std::uint32_t fewest = shades[shade].fewest;
    const std::uint32_t last = shade + 1 < shades.size() ? shades[shade + 1].fewest - 1 : std::max(most, fewest);
    char sample[64];
    std::snprintf(sample, sizeof sample, "with boxes fill solid 1.0 noborder lc rgb '#%06X'",
                  static_cast<unsigned>(shades[shade].color));
    std::string title = std::to_string(fewest);
    if (last > fewest) title.append("-").append(std::to_string(last));
    // The first says what the counts count.
    if (shade == 0) title.append(last == 1 ? " point per cell" : " points per cell");
    entries.push_back({sample, std::move(title)});
  }
  return entries;
}

std::vector<KeyEntry> density_key_room(std::size_t points) {
  const std::uint32_t most = static_cast<std::uint32_t>(std::min<std::size_t>(points, 999999999));
  std::vector<DensityShade> shades(kMostDensityShades, DensityShade{most, 0});
  shades.front().fewest = 1;
  for (std::size_t shade = 1; shade < shades.size(); ++shade)
    shades[shade].fewest = most + static_cast<std::uint32_t>(shade);
  return density_key_entries(shades, most + static_cast<std::uint32_t>(kMostDensityShades));
}

void put_density_key_entries(std::vector<KeyEntry>& entries, std::span<const DensityShade> shades, std::uint32_t most) {
  const std::vector<KeyEntry> real = density_key_entries(shades, most);
  entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kMostDensityShades));
  entries.insert(entries.begin(), real.begin(), real.end());
}

std::string density_source(const GridShape& shape) {
  const std::string cell = shortest_general_text(shape.cell);
  std::string source = "'-' binary array=(";
  source.append(std::to_string(shape.columns)).append(",").append(std::to_string(shape.rows));
  source.append(") dx=").append(cell).append(" dy=").append(cell);
  source.append(" origin=(").append(shortest_general_text(shape.left + shape.cell / 2)).append(",");
  source.append(shortest_general_text(shape.bottom + shape.cell / 2));
  source.append(") format='%uchar%uchar%uchar' with rgbimage");
  return source;
}

}  // namespace plots
