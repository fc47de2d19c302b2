#include "object_plan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_formatting.h"
#include "objplot/label_placement.h"
#include "objplot/object_key.h"
#include "objplot/object_ranges.h"
#include "objplot/point_classes.h"

namespace plots {
namespace {

// Every label ends in the same offset, so its text is made once.
std::string offset_text(const PlotOptions& options) {
  std::string text;
  OutputBuffer out(text);
  out << " offset " << GeneralNumber{options.label_offset_x} << ", " << GeneralNumber{options.label_offset_y};
  out.flush();
  return text;
}

std::vector<LabelBlockPlan> label_blocks(LabelMode mode, bool points_without_symbol) {
  switch (mode) {
    case LabelMode::all:
      if (points_without_symbol)
        return {{LabelColumns::name_and_type, LabelRows::with_symbol}, {LabelColumns::name, LabelRows::without_symbol}};
      return {{LabelColumns::name_and_type, LabelRows::with_symbol}};
    case LabelMode::none: return {{LabelColumns::type, LabelRows::with_symbol}};
    case LabelMode::automatic:
      return {{LabelColumns::type, LabelRows::with_symbol}, {LabelColumns::name, LabelRows::placed}};
    case LabelMode::label_lines: break;
  }
  return {};
}

}  // namespace

bool has_symbol(std::int32_t point_class) {
  return !class_style(point_class).symbol.empty();
}

std::vector<std::string> label_mode_sources(LabelMode mode, const PlotOptions& options, bool points_without_symbol) {
  const std::string labels_style = " left noenhanced" + offset_text(options);
  switch (mode) {
    case LabelMode::all:
      if (points_without_symbol)
        return {"'-' using 1:2:3:4 with labels point pt variable lc black" + labels_style,
                "'-' using 1:2:3 with labels" + labels_style};
      return {"'-' using 1:2:3:4 with labels point pt variable lc black" + labels_style};
    case LabelMode::none: return {"'-' using 1:2:3 with points pt variable lc black"};
    case LabelMode::automatic:  // on a box of their own, so that the symbols around do not hide them
      return {"'-' using 1:2:3 with points pt variable lc black",
              "'-' using 1:2:3 with labels" + labels_style + " boxed"};
    case LabelMode::label_lines: break;
  }
  return {"'-' with points pt -1"};
}

ObjectScriptPlan plan_object_script(const ObjectPointList& list, const ScriptInputs& inputs,
                                    const ObjectStatistics* statistics) {
  const PlotOptions& options = inputs.options;
  ObjectScriptPlan plan;
  const ObjectRanges ranges = compute_object_ranges(list.points);
  plan.picture.name = plan_picture_names(options, inputs.base_name).front();
  plan.picture.x_range = ranges.x;
  plan.picture.y_range = ranges.y;
  plan.picture.end = list.points.size();
  // The ranges as gnuplot draws them and the graph they leave, for the scale, the key and the
  // placing of names.
  const PictureFrame frame = plan_frame(inputs, ranges.x, ranges.y);

  std::vector<double> lengths;
  if (options.automatic_scale || options.legend)
    lengths = vector_lengths(list.corrections.size(), [&](std::size_t index) {
      return std::hypot(list.corrections[index].u, list.corrections[index].v);
    });
  plan.scale = plan_vector_scale(options, lengths, std::max(frame.x.high - frame.x.low, frame.y.high - frame.y.low));
  if (options.legend) plan.picture.key = object_key(list, frame, options, plan.scale, statistics);

  const bool points_without_symbol = std::any_of(list.points.begin(), list.points.end(),
                                                 [](const ObjectPoint& p) { return !has_symbol(p.point_class); });
  plan.label_lines = options.labels == LabelMode::label_lines;
  plan.label_blocks = label_blocks(options.labels, points_without_symbol);
  plan.text_boxes = options.labels == LabelMode::automatic;
  if (options.labels == LabelMode::automatic) plan.placed = place_labels(list, frame, options);
  plan.label_offset = offset_text(options);
  plan.sources = label_mode_sources(options.labels, options, points_without_symbol);
  plan.sources.insert(plan.sources.end(), {"'-' with vectors arrowstyle 1", "'-' with vectors arrowstyle 2"});
  return plan;
}

}  // namespace plots
