/*
 * Writes a grid cell's mean as one data line: start, scaled vector, then style number or
 * direction.
 */
#include "grid_means.h"

#include <cstdint>

#include "common/gnuplot/arrow_style.h"
#include "common/plan/picture_key.h"

namespace plots {

void write_grid_line(OutputBuffer& out, const GridCell& cell, double scale, bool by_direction) {
  const double dx = cell.vx * scale;
  const double dy = cell.vy * scale;
  if (by_direction) {
    // Half the vector before the centre: x 10 with dx 4 runs from 8 to 12.
    write_fixed_9_3_fields(out, {cell.x - dx / 2, cell.y - dy / 2, dx, dy, direction_degrees(dx, dy)}, '\n');
    return;
  }
  write_fixed_9_3_fields(out, {cell.x - dx / 2, cell.y - dy / 2, dx, dy}, ' ');
  out << std::uint64_t{static_cast<unsigned>(cell.significant ? ArrowStyle::grid_mean : ArrowStyle::grid_noise)}
      << '\n';
}

}  // namespace plots
