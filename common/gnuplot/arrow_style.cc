#include "arrow_style.h"

#include <algorithm>
#include <cmath>

#include "common/output/output_buffer.h"
#include "common/text/number_formatting.h"

namespace plots {

std::vector<std::string> grid_arrow_style_lines(double cell_on_screen, bool sheet) {
  // Heads in screen units like the other arrows': a third of a cell long, so that they stay
  // within their cells however fine the grid, but no longer than a picture's own arrow heads;
  // thinner lines on the small panels of a sheet.
  const double head = std::isfinite(cell_on_screen) ? std::clamp(cell_on_screen / 3, 0.002, 0.012) : 0.012;
  std::vector<std::string> lines;
  for (const ArrowStyle style : {ArrowStyle::grid_mean, ArrowStyle::grid_noise}) {
    std::string line;
    OutputBuffer out(line);
    out << arrow_style_line(style, "head filled size screen ") << GeneralNumber{head, 3} << ", 20 lw ";
    if (style == ArrowStyle::grid_mean)
      out << (sheet ? "1.5" : "3") << " lc rgb 'black'";
    else
      out << "1 lc rgb '#909090'";
    out.flush();
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace plots
