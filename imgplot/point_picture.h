#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/plan/script_plan.h"
#include "imgplot/residual_reader.h"

namespace plots {

// -point NAME: the picture of one point through every image it appears in: its residual in
// each as an arrow from one common origin, in the file's unit on both axes at one scale, each
// named by its image, and their mean heavy. Shows whether the point is measured alike in every
// image (short arrows in every direction) or off in one (one long arrow), or consistently off
// (arrows that agree, a long mean).

// One of the point's residuals: its image and its vector.
struct PointResidual {
  std::size_t block = 0;
  double vx = 0;
  double vy = 0;
};

struct PointPicturePlan {
  PicturePlan picture;     // its image_name set as it is written, to title_tail
  std::string title_tail;  // "point NAME", after the input's name in the title
  std::vector<PointResidual> residuals;
  double mean_vx = 0;
  double mean_vy = 0;
};

// The plan of the picture of the point named `name` (the file's point names kept); none where no
// point of the file has that name.
std::optional<PointPicturePlan> plan_point_picture(const ResidualFile& file, const ScriptInputs& inputs,
                                                   std::string_view name);

// Writes its script: the header, the axes of the residual's components, the arrows and the
// images' names, the mean.
void write_point_script(ScriptOutput& script, const PointPicturePlan& plan, const ResidualFile& file);

// The -stats table of the point's residuals: each image, vx, vy and |v|, then their mean.
std::string point_residuals_table(const PointPicturePlan& plan, const ResidualFile& file, std::string_view unit);

}  // namespace plots
