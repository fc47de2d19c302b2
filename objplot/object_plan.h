#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/analysis/cell_grid.h"
#include "common/plan/density_plan.h"
#include "common/plan/script_plan.h"
#include "common/plan/summary_plot.h"
#include "objplot/flagged_point.h"
#include "objplot/object_statistics.h"
#include "objplot/opa_reader.h"

namespace plots {

// What an objplot script shows, decided from the points and the options before a byte of it is
// written: its picture, the scale, and how the points are named and marked.

// The columns of a block of -labels: "x y name type", "x y type" (the symbols), "x y name";
// with class colours the blocks with a type have the colour as a last column.
enum class LabelColumns { name_and_type, type, name };
// Which points a block holds: any point type draws at least a dot, so the points of a class
// without a symbol stand in no block with a type. Over a density image only the control and
// tie points (classes 1 and 2) are drawn one by one.
enum class LabelRows { with_symbol, without_symbol, placed, control };

// The most control and tie points drawn as symbols over a density image: more show in the
// density alone.
inline constexpr std::size_t kMostControlSymbols = 10000;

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
  bool text_boxes = false;    // names on opaque boxes of their own
  std::vector<bool> placed;   // with LabelRows::placed: the names drawn, one flag for each point
  std::string label_offset;   // " offset X, Y": how every label ends
  bool class_colors = false;  // symbols in the colour of their class
  // (u, v) vectors coloured on the palette by a fifth column: their direction (degrees) with
  // by_direction, which colours the grid's means too, or else their length (mm).
  bool palette_vectors = false;
  bool by_direction = false;
  FlaggedPointList flagged;            // the longest first; drawn last, over the rest
  bool flagged_vectors = false;        // a block of the flagged vectors
  bool flagged_names = false;          // a block of the flagged names, boxed, right of their points
  bool flagged_names_to_left = false;  // and one of those left of their points
  std::vector<NameBox> name_boxes;     // on svg, the boxes the flagged names are drawn over
  // With label lines or -labels all and flagged names: true for the points whose label line or
  // row draws the symbol alone, their name being drawn boxed over everything.
  std::vector<bool> name_drawn_boxed;
  bool points_without_symbol = false;  // -labels all: a block of the names of points without a symbol
  bool vector_blocks = false;          // the blocks of the (u, v) vectors and of the w bars
  // With -density: the points as an image, drawn first, in place of their symbols and vectors.
  std::optional<DensityPlan> density;
  // With -grid: the cells' mean corrections (u, v) of the class-3 points and their own scale.
  std::vector<GridCell> grid;
  VectorScalePlan grid_scale;
  // With -color direction (by_direction) the means coloured by their direction: those that
  // stand out of the noise first, this many, then the others, each a block.
  std::size_t grid_significant = 0;
  // With -hover: the symbols drawn by a block of each class present (class_layers, places in
  // kClassStyles), every point carrying a hover text where `hovered` has it; the flagged points
  // and with -grid the cells' centres with hover texts of their own, which alone carry them
  // over a density image.
  std::vector<std::size_t> class_layers;
  std::vector<bool> hovered;
  bool hover_flagged = false;
  bool hover_cells = false;
  std::size_t hover_texts = 0;              // written as "# hover texts: N"
  std::vector<std::string> sources;         // the plot command's, in order
  std::vector<std::uint8_t> source_layers;  // with -hover, the layer each source draws (ObjectLayer)
  // With -summary: the picture of the corrections' distributions, after the plot.
  std::optional<SummaryPlan> summary;
};

// The plan of the script of a list that is not empty; statistics, when given, go into the key.
ObjectScriptPlan plan_object_script(const ObjectPointList& list, const ScriptInputs& inputs,
                                    const ObjectStatistics* statistics = nullptr);

// What to flag: the `worst` longest corrections, those longer than `threshold` (in metres), and
// the point named around_name.
struct FlagRequest {
  std::size_t worst = 0;
  double threshold = 0;
  std::string_view around_name = {};
};
// The request of -worst, -threshold (in millimetres) and -around.
FlagRequest flag_request(const PlotOptions& options);

// The points flagged in a list: the vectors the request flags, longest first, and the point it
// names in front when it is not among them. Lengths are the corrections'; none where no
// threshold is given, for a few of the longest worked out from the corrections.
FlaggedPointList flag_points(const ObjectPointList& list, const FlagRequest& request, std::span<const double> lengths);

// The plot sources that stand for the points in each label mode, in front of the two vector
// sources; with -labels all, the names of points without a symbol (when there are any) come as
// a source of their own.
std::vector<std::string> label_mode_sources(LabelMode mode, const PlotOptions& options,
                                            bool points_without_symbol = false);

// True when a point of this class is drawn with a symbol.
bool has_symbol(std::int32_t point_class);

// The first point named name; npos when there is none.
std::size_t find_point(const ObjectPointList& list, std::string_view name);

}  // namespace plots
