#pragma once

#include <cstddef>

#include "common/output/output_buffer.h"
#include "common/plan/density_plan.h"

namespace plots {

// The data of a density image, as its source reads it: three bytes (red, green, blue) for each
// cell, row by row from the bottom left, white where a cell holds no point. Rows [first, end)
// of it, so that an image can be written in parts; its rows written in order give the whole.
void write_density_rows(OutputBuffer& out, const DensityPlan& density, std::size_t first, std::size_t end);

inline void write_density_image(OutputBuffer& out, const DensityPlan& density) {
  write_density_rows(out, density, 0, density.counts.shape.rows);
}

}  // namespace plots
