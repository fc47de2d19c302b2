#include "arrow_style.h"

#include <algorithm>
#include <cmath>

#include "common/output/output_buffer.h"
#include "common/text/number_formatting.h"

namespace plots {

std::vector<std::string> grid_arrow_style_lines(double cell_on_screen, bool sheet, bool by_direction) {
  // Heads in screen units like the other arrows': a third of a cell long, so that they stay
  // within their cells however fine the grid, but no longer than a picture's own arrow heads;
  // thinner lines on the small panels of a sheet.
  const double head = std::isfinite(cell_on_screen) ? std::clamp(cell_on_screen / 3, 0.002, 0.012) : 0.012;
  std::vector<std::string> lines;
  const std::string_view heavy = sheet ? "1.5" : "3";
  const auto add = [&](ArrowStyle style, std::string_view width, std::string_view color) {
    std::string line;
    OutputBuffer out(line);
    out << arrow_style_line(style, "head filled size screen ") << GeneralNumber{head, 3} << ", 20 lw " << width << ' '
        << color;
    out.flush();
    lines.push_back(std::move(line));
  };
  add(ArrowStyle::grid_mean, heavy, "lc rgb 'black'");
  add(ArrowStyle::grid_noise, "1", "lc rgb '#909090'");
  if (by_direction) {
    add(ArrowStyle::grid_mean_by_direction, heavy, "lc palette");
    add(ArrowStyle::grid_noise_by_direction, "1", "lc palette");
  }
  return lines;
}

}  // namespace plots
