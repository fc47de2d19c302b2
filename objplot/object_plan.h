#pragma once

#include <string>
#include <vector>

#include "common/script_plan.h"
#include "objplot/object_statistics.h"
#include "objplot/opa_reader.h"

namespace plots {

// What an objplot script shows, decided from the points and the options before a byte of it is
// written: its picture, the scale, and how the points are named and marked.

// The columns of a block of -labels: "x y name type", "x y type" (the symbols), "x y name".
enum class LabelColumns { name_and_type, type, name };
// Which points a block holds: any point type draws at least a dot, so the points of a class
// without a symbol stand in no block with a type.
enum class LabelRows { with_symbol, without_symbol, placed };

struct LabelBlockPlan {
  LabelColumns columns;
  LabelRows rows;
};

struct ObjectScriptPlan {
  PicturePlan picture;
  VectorScalePlan scale;
  // A label line for each point, with the points in a block drawn invisibly (the default); or the
  // names and symbols in blocks of their own (-labels).
  bool label_lines = true;
  std::vector<LabelBlockPlan> label_blocks;
  bool text_boxes = false;           // names on opaque boxes of their own
  std::vector<bool> placed;          // with LabelRows::placed: the names drawn, one flag for each point
  std::string label_offset;          // " offset X, Y": how every label ends
  std::vector<std::string> sources;  // the plot command's, in order
};

// The plan of the script of a list that is not empty; statistics, when given, go into the key.
ObjectScriptPlan plan_object_script(const ObjectPointList& list, const ScriptInputs& inputs,
                                    const ObjectStatistics* statistics = nullptr);

// The plot sources that stand for the points in each label mode, in front of the two vector
// sources; with -labels all, the names of points without a symbol (when there are any) come as
// a source of their own.
std::vector<std::string> label_mode_sources(LabelMode mode, const PlotOptions& options,
                                            bool points_without_symbol = false);

// True when a point of this class is drawn with a symbol.
bool has_symbol(std::int32_t point_class);

}  // namespace plots
