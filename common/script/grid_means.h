#pragma once

#include "common/analysis/cell_grid.h"
#include "common/output/output_buffer.h"

namespace plots {

// A grid cell's mean as the grid's source reads it: drawn at scale, centred on the cell's centre
// (from centre - m/2 to centre + m/2), then the style of a mean that stands out of the noise or
// of one within it, or with by_direction its direction.
void write_grid_line(OutputBuffer& out, const GridCell& cell, double scale, bool by_direction = false);

}  // namespace plots
