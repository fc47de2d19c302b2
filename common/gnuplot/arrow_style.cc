#include "arrow_style.h"

#include <algorithm>
#include <cmath>

#include "common/output/output_buffer.h"
#include "common/text/number_formatting.h"

namespace plots {

std::string grid_arrow_style_line(double cell_on_screen, bool sheet) {
  // Heads in screen units like the other arrows': a third of a cell long, so that they stay
  // within their cells however fine the grid, but no longer than a picture's own arrow heads;
  // thinner lines on the small panels of a sheet.
  const double head = std::isfinite(cell_on_screen) ? std::clamp(cell_on_screen / 3, 0.002, 0.012) : 0.012;
  std::string line;
  OutputBuffer out(line);
  out << arrow_style_line(ArrowStyle::grid_mean, "head filled size screen ") << GeneralNumber{head, 3} << ", 20 lw "
      << (sheet ? "1.5" : "3") << " lc rgb 'black'";
  out.flush();
  return line;
}

}  // namespace plots
