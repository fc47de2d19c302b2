/*
 * Settles what a script needs to know ahead of its text: the scale of its vectors, the names of
 * its pictures, and their ranges with the geometry that follows from them. The functions keep no
 * state between calls and work from their arguments alone.
 */
#include "script_plan.h"

#include <algorithm>
#include <string>

#include "common/script_header.h"
#include "common/vector_scale.h"

namespace plots {

VectorScalePlan plan_vector_scale(const PlotOptions& options, std::span<double> lengths, double larger_side) {
  VectorScalePlan plan;
  plan.scale = options.vector_scale;
  // The legend needs the typical length even when the scale is given; with neither in play the
  // lengths are not looked at.
  if (!options.automatic_scale && !options.legend) return plan;
  plan.typical_length = typical_long_length(lengths);
  if (options.automatic_scale) {
    plan.scale = automatic_vector_scale(plan.typical_length, larger_side);
    plan.chosen = true;
  }
  return plan;
}

std::vector<std::string> plan_picture_names(const PlotOptions& options, std::string_view base_name,
                                            std::size_t numbered) {
  const std::string picture = picture_name(options, base_name);
  // Zero asks for one picture under its plain name, whereas 1 already gives a numbered one, ending
  // in _001.
  if (numbered == 0) return {picture};
  std::vector<std::string> names;
  names.reserve(numbered);
  for (std::size_t number = 1; number <= numbered; ++number)
    names.push_back(numbered_picture_name(picture, number, numbered));
  return names;
}

PictureFrame plan_frame(const ScriptInputs& inputs, PlotRange x, PlotRange y) {
  // The geometry must be estimated from the ranges as drawn: an x range of 100 to 100 counts as 99
  // to 101, not as no width.
  const PlotRange shown_x = range_as_drawn(x);
  const PlotRange shown_y = range_as_drawn(y);
  return {shown_x, shown_y,
          estimate_picture_geometry(inputs.options.terminal, picture_size(inputs.profile, inputs.options), shown_x,
                                    shown_y)};
}

}  // namespace plots
