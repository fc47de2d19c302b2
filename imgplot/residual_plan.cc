#include "residual_plan.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "imgplot/residual_key.h"

namespace plots {
namespace {

// The ranges of a picture of an image area, centred on zero.
void frame_image_area(PicturePlan& picture, double width, double height) {
  picture.x_range = {width * -0.5, width * 0.5};
  picture.y_range = {height * -0.5, height * 0.5};
}

}  // namespace

ResidualScriptPlan plan_residual_script(const ResidualFile& file, const ScriptInputs& inputs,
                                        const ResidualStatistics* statistics) {
  const PlotOptions& options = inputs.options;
  const bool per_image = options.per_image && !file.blocks.empty();
  std::vector<std::string> names = plan_picture_names(options, inputs.base_name, per_image ? file.blocks.size() : 0);
  ResidualScriptPlan plan;
  plan.pictures.resize(names.size());
  for (std::size_t index = 0; index < names.size(); ++index) {
    PicturePlan& picture = plan.pictures[index];
    picture.name = std::move(names[index]);
    if (per_image) {
      picture.image_name = block_name(file, index);
      picture.first = file.blocks[index].first_point;
      picture.end = block_end(file, index);
      frame_image_area(picture, file.blocks[index].width, file.blocks[index].height);
    } else {
      picture.end = file.points.size();
      frame_image_area(picture, file.width, file.height);
    }
  }

  // One scale for every picture, so that they compare; chosen for the largest of their frames.
  std::vector<PictureFrame> frames;
  frames.reserve(plan.pictures.size());
  double larger_side = 0;
  for (const PicturePlan& picture : plan.pictures) {
    frames.push_back(plan_frame(inputs, picture.x_range, picture.y_range));
    const PictureFrame& frame = frames.back();
    larger_side = std::max({larger_side, std::fabs(frame.x.high - frame.x.low), std::fabs(frame.y.high - frame.y.low)});
  }
  std::vector<double> lengths;
  if (options.automatic_scale || options.legend)
    lengths = vector_lengths(file.points.size(), [&](std::size_t index) {
      return std::hypot(file.points[index].vx, file.points[index].vy);
    });
  plan.scale = plan_vector_scale(options, lengths, larger_side);

  if (options.legend) {
    for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
      PicturePlan& picture = plan.pictures[index];
      const ImageStatistics* shown = statistics == nullptr ? nullptr
                                     : per_image           ? &statistics->images[index]
                                                           : &statistics->all;
      const std::span<const ResidualPoint> points(file.points.data() + picture.first, picture.end - picture.first);
      picture.key = residual_key(points, frames[index], plan.scale, shown);
      // The reference vector and its label of the picture before would stay otherwise.
      picture.clears_key_before = index > 0;
    }
  }
  return plan;
}

}  // namespace plots
