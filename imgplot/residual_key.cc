#include "residual_key.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/analysis/cell_grid.h"
#include "common/analysis/flagged_vectors.h"
#include "common/gnuplot/arrow_style.h"
#include "common/output/output_buffer.h"
#include "common/plan/script_plan.h"
#include "common/text/number_formatting.h"
#include "imgplot/profile.h"

namespace plots {
namespace {

std::uint8_t layer(ResidualLayer layer) {
  return static_cast<std::uint8_t>(layer);
}

}  // namespace

std::vector<KeyEntry> residual_key_entries(const PlotOptions& options, const ImageStatistics* statistics,
                                           bool flagged) {
  std::vector<KeyEntry> entries;
  const bool light = options.grid_columns > 0 && options.color == ColorMode::none;
  // A density image stands for the points and vectors: its shades come apart.
  if (!options.density) {
    entries.push_back({light ? "with points pt 5 lc rgb '" + std::string(kLightColor) + "'" : "with points pt 5 lt 1",
                       "image point", layer(ResidualLayer::points)});
    std::string residual = "residual";
    if (statistics != nullptr && statistics->points > 0)
      residual += ", RMS " + micrometres_text(root_mean_square_length(statistics->vx, statistics->vy)) + " " +
                  std::string(unit_text(options.unit));
    entries.push_back({options.color == ColorMode::length || options.color == ColorMode::direction
                           ? colored_vector_sample(kImgplotProfile)
                       : light ? vectors_in(ArrowStyle::light)
                               : vectors_in(ArrowStyle::vector),
                       residual, layer(ResidualLayer::residuals)});
  }
  if (options.grid_columns > 0)
    entries.insert(entries.end(),
                   {{vectors_in(ArrowStyle::grid_mean), "mean residual of a cell", layer(ResidualLayer::grid_means)},
                    {vectors_in(ArrowStyle::grid_noise), "mean within the noise", layer(ResidualLayer::grid_noise)}});
  if (flagged)
    entries.push_back({vectors_in(ArrowStyle::flagged), flagged_title(options, unit_text(options.unit)),
                       layer(ResidualLayer::flagged)});
  return entries;
}

KeyEntry image_key_entry(std::uint32_t color, std::string_view image_name) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return {"with points pt 5 ps 1.5 lc rgb '" + std::string(hex) + "'", key_text(image_name)};
}

}  // namespace plots
