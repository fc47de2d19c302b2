#include "density_image.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace plots {
namespace {

// White, for the cells without points, in runs of up to this many cells a write.
constexpr std::size_t kWhiteRun = 512;
constexpr std::array<char, 3 * kWhiteRun> kWhite = [] {
  std::array<char, 3 * kWhiteRun> white{};
  white.fill(static_cast<char>(0xFF));
  return white;
}();

void write_white(OutputBuffer& out, std::size_t cells) {
  for (; cells > 0; cells -= std::min(cells, kWhiteRun))
    out << std::string_view(kWhite.data(), 3 * std::min(cells, kWhiteRun));
}

}  // namespace

void write_density_rows(OutputBuffer& out, const DensityPlan& density, std::size_t first, std::size_t end) {
  const GridShape& shape = density.counts.shape;
  const std::vector<DensityCell>& cells = density.counts.cells;
  const std::vector<DensityShade>& shades = density.shades;
  const std::size_t begin_at = first * shape.columns;
  const std::size_t end_at = std::min(end, shape.rows) * shape.columns;
  auto cell = std::lower_bound(cells.begin(), cells.end(), begin_at,
                               [](const DensityCell& c, std::size_t at) { return c.at < at; });
  std::size_t at = begin_at;  // the next cell to write
  for (; cell != cells.end() && cell->at < end_at; ++cell) {
    write_white(out, cell->at - at);
    // The last shade whose fewest the cell reaches; a count below every shade's is white.
    const auto shade = std::upper_bound(shades.begin(), shades.end(), cell->points,
                                        [](std::uint32_t points, const DensityShade& s) { return points < s.fewest; });
    if (shade == shades.begin()) {
      write_white(out, 1);
    } else {
      const std::uint32_t color = shade[-1].color;
      const char bytes[3] = {static_cast<char>(color >> 16), static_cast<char>(color >> 8), static_cast<char>(color)};
      out << std::string_view(bytes, 3);
    }
    at = cell->at + 1;
  }
  if (end_at > at) write_white(out, end_at - at);
}

}  // namespace plots
