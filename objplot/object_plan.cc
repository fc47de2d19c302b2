#include "object_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/analysis/cell_grid.h"
#include "common/analysis/flagged_vectors.h"
#include "common/analysis/point_density.h"
#include "common/analysis/vector_lengths.h"
#include "common/analysis/vector_scale.h"
#include "common/gnuplot/arrow_style.h"
#include "common/gnuplot/gnuplot_text.h"
#include "common/parallel/kept_in_order.h"
#include "common/parallel/parts.h"
#include "common/plan/flagged_names.h"
#include "common/plan/hover_texts.h"
#include "common/plan/picture_names.h"
#include "common/reading/name_index.h"
#include "common/reading/packed_names.h"
#include "common/system/unset_allocator.h"
#include "common/text/number_formatting.h"
#include "objplot/label_placement.h"
#include "objplot/object_key.h"
#include "objplot/object_ranges.h"
#include "objplot/object_statistics.h"
#include "objplot/point_classes.h"

namespace plots {
namespace {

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

// Where the corrections of each part of kPartSize points start, and their count last: the
// class-3 points before it, counted on every core (their corrections come in list order).
std::vector<std::size_t> first_corrections(const ObjectPointList& list) {
  return part_offsets(list.points.size(), kPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    std::size_t count = 0;
    for (std::size_t point = begin; point < end; ++point) count += list.points[point].point_class == kVectorClass;
    return count;
  });
}

}  // namespace

bool has_symbol(std::int32_t point_class) {
  return !class_style(point_class).symbol.empty();
}

std::size_t find_point(const ObjectPointList& list, std::string_view name) {
  PackedNames::Cursor names = PackedNames(list.names).cursor();
  for (std::size_t point = 0; point < list.points.size(); ++point)
    if (names.take() == name) return point;
  return std::string_view::npos;
}

namespace {

// -around's point, flagged first, with its correction where it has one (its place among the
// corrections: the class-3 points before it).
FlaggedPoint flagged_centre(const ObjectPointList& list, std::span<const std::size_t> first_correction,
                            std::size_t centre) {
  std::size_t correction = FlaggedPoint::kNoCorrection;
  if (list.points[centre].point_class == kVectorClass) {
    const std::size_t part = centre / kPartSize;
    correction = first_correction[part];
    for (std::size_t point = part * kPartSize; point < centre; ++point)
      correction += list.points[point].point_class == kVectorClass;
  }
  return {{.point = centre}, correction};
}

// A flagged point and its place in the list of the flagged, in point order.
struct PointAndPlace {
  std::size_t point;
  std::size_t place;
};
using FlaggedByPoint = std::vector<PointAndPlace, UnsetAllocator<PointAndPlace>>;

// Puts each flagged correction's point at its place, from first_place on, and returns them by
// point for the names, which lie in point order: each part of the points walks its class-3
// points where it holds flagged corrections (those by index between its first correction and
// the next part's).
FlaggedByPoint place_flagged_corrections(const ObjectPointList& list, const FlaggedVectors& vectors,
                                         std::span<const std::size_t> first_correction, std::size_t first_place,
                                         FlaggedPointList& flagged) {
  FlaggedByPoint by_point(vectors.by_index.size());
  const auto by_index_from = [&](std::size_t correction) {
    return static_cast<std::size_t>(
        std::lower_bound(vectors.by_index.begin(), vectors.by_index.end(), correction,
                         [](const FlaggedVectors::ByIndex& a, std::size_t index) { return a.index < index; }) -
        vectors.by_index.begin());
  };
  for_each_part(list.points.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::size_t next = by_index_from(first_correction[part]);
    const std::size_t last = by_index_from(first_correction[part + 1]);
    std::size_t correction = first_correction[part];
    for (std::size_t point = begin; point < end && next < last; ++point) {
      if (list.points[point].point_class != kVectorClass) continue;
      if (vectors.by_index[next].index == correction) {
        const std::size_t place = first_place + vectors.by_index[next].place;
        flagged[place] = {{.point = point}, correction};
        by_point[next++] = {point, place};
      }
      ++correction;
    }
  });
  return by_point;
}

// -around's point, flagged first at place 0, flagged once: where it is among the vectors too,
// it is taken out there and the places after it move up one.
void keep_centre_first(std::size_t centre, FlaggedPointList& flagged, FlaggedByPoint& by_point) {
  const auto in_order = std::lower_bound(by_point.begin(), by_point.end(), centre,
                                         [](const PointAndPlace& a, std::size_t point) { return a.point < point; });
  if (in_order == by_point.end() || in_order->point != centre) {
    by_point.insert(in_order, {centre, 0});
    return;
  }
  const std::size_t again = in_order->place;
  flagged.erase(flagged.begin() + static_cast<std::ptrdiff_t>(again));
  for (auto& [point, place] : by_point) place -= place > again ? 1 : 0;
  in_order->place = 0;
}

// The flagged points' names' places, found in one walk over the names in point order, in parts
// on every core: each part starts at its first point's name, found from an index of the names.
void name_flagged_points(const ObjectPointList& list, std::span<const PointAndPlace> by_point,
                         FlaggedPointList& flagged) {
  const PackedNames names(list.names);
  const NameIndex name_index(names);
  for_each_part(by_point.size(), kNamingPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    std::size_t offset = name_index.offset_of(by_point[begin].point);
    std::size_t point = by_point[begin].point;
    for (std::size_t at = begin; at < end; ++at) {
      FlaggedPoint& flagged_point = flagged[by_point[at].place];
      offset = name_index.offset_from(offset, point, flagged_point.point);
      point = flagged_point.point;
      flagged_point.name_offset = offset;
      flagged_point.named = can_draw_boxed_text_at(list.points[point].x, list.points[point].y);
    }
  });
}

}  // namespace

FlagRequest flag_request(const PlotOptions& options) {
  return {.worst = options.worst, .threshold = options.threshold / 1000.0, .around_name = options.around_name};
}

FlaggedPointList flag_points(const ObjectPointList& list, const FlagRequest& request, std::span<const double> lengths) {
  FlaggedPointList flagged;
  if (request.worst == 0 && !(request.threshold > 0) && request.around_name.empty()) return flagged;
  const std::size_t centre =
      request.around_name.empty() ? std::string_view::npos : find_point(list, request.around_name);
  const std::vector<std::size_t> first_correction = first_corrections(list);
  if (centre != std::string_view::npos) flagged.push_back(flagged_centre(list, first_correction, centre));
  const FlaggedVectors vectors =
      longest_vectors(list.corrections.size(), request.worst, request.threshold, lengths, [&](std::size_t index) {
        return VectorComponents{list.corrections[index].u, list.corrections[index].v};
      });
  const std::size_t first_vector = flagged.size();
  flagged.resize(first_vector + vectors.longest_first.size());
  FlaggedByPoint by_point = place_flagged_corrections(list, vectors, first_correction, first_vector, flagged);
  if (centre != std::string_view::npos) keep_centre_first(centre, flagged, by_point);
  if (!flagged.empty()) name_flagged_points(list, by_point, flagged);
  return flagged;
}

namespace {

// The most points the summary lists.
constexpr std::size_t kMostListedPoints = 10;

// The points the summary lists by name, with their |(u, v)|: the flagged ones with a correction
// (-worst, -threshold), or else those whose |(u, v)| exceeds kBlunderRmsLengths times the RMS of
// them all; at most kMostListedPoints, the longest first, a line each under a heading. Empty
// where there are none.
std::string summary_listed_points(const ObjectPointList& list, std::span<const FlaggedPoint> flagged) {
  std::vector<FlaggedPoint> listed;
  for (const FlaggedPoint& point : flagged)
    if (point.correction != FlaggedPoint::kNoCorrection && listed.size() < kMostListedPoints) listed.push_back(point);
  std::string heading = "flagged:";
  if (flagged.empty()) {
    const double rms = grid_rms_length(list.corrections.size(), [&](std::size_t index) {
      return VectorComponents{list.corrections[index].u, list.corrections[index].v};
    });
    if (!(rms > 0)) return {};
    const double longest = blunder_length(rms);
    for (const FlaggedPoint& point : flag_points(list, {.worst = kMostListedPoints}, {}))
      if (std::hypot(list.corrections[point.correction].u, list.corrections[point.correction].v) > longest)
        listed.push_back(point);
    heading = "beyond 3 RMS:";
  }
  if (listed.empty()) return {};
  const PackedNames names(list.names);
  std::string lines = heading;
  for (const FlaggedPoint& point : listed) {
    const CorrectionVector& c = list.corrections[point.correction];
    lines.append("\n").append(key_text(names.name_at(point.name_offset))).append(" ");
    lines.append(millimetres_text(std::hypot(c.u, c.v))).append(" mm");
  }
  return lines;
}

// The summary: histograms of u, v and w of the corrected points in millimetres, each with its
// RMS marked either side of zero, and the three longest corrections (by |(u, v)|) named in
// the title.
SummaryPlan plan_object_summary(const ObjectPointList& list, const ScriptInputs& inputs,
                                std::span<const FlaggedPoint> flagged_points) {
  SummaryPlan summary;
  summary.name = summary_picture_name(picture_name(inputs.options, inputs.base_name));
  summary.title = std::string("Corrections of the new points - ").append(inputs.options.input_name);
  if (list.corrections.empty()) return summary;
  const PackedNames names(list.names);
  std::string longest;
  for (const FlaggedPoint& flagged : flag_points(list, {.worst = 3}, {})) {
    const CorrectionVector& correction = list.corrections[flagged.correction];
    longest += longest.empty() ? "; longest: " : ", ";
    longest.append(key_text(names.name_at(flagged.name_offset))).append(" ");
    longest.append(millimetres_text(std::hypot(correction.u, correction.v))).append(" mm");
  }
  summary.title += longest;
  summary.side_by_side = true;
  constexpr std::string_view kComponents[] = {"u", "v", "w"};
  // Each component's RMS in order on one core, as its sum goes: the three sums in one walk.
  std::array<RootMeanSquare, 3> rms_of;
  for (const CorrectionVector& c : list.corrections) {
    if (std::isfinite(c.u)) rms_of[0].add(c.u);
    if (std::isfinite(c.v)) rms_of[1].add(c.v);
    if (std::isfinite(c.w)) rms_of[2].add(c.w);
  }
  for (std::size_t component = 0; component < 3; ++component) {
    const auto metres_of = [component](const CorrectionVector& c) {
      return component == 0 ? c.u : component == 1 ? c.v : c.w;
    };
    // The values in millimetres, on every core.
    const LengthList values = vector_lengths(
        list.corrections.size(), [&](std::size_t index) { return metres_of(list.corrections[index]) * 1000.0; });
    const RootMeanSquare& rms = rms_of[component];
    HistogramPanel panel;
    panel.title = std::string(kComponents[component]).append(" of the new points");
    panel.x_label = std::string(kComponents[component]).append(" (mm)");
    panel.histogram = histogram_of(values);
    const double value = rms.value() * 1000.0;
    if (rms.count() > 0 && std::isfinite(value)) {
      panel.marks = {-value, value};
      panel.mark_label = std::string("RMS ").append(millimetres_text(rms.value())).append(" mm");
    }
    if (!panel.histogram.counts.empty()) summary.histograms.push_back(std::move(panel));
  }
  if (!summary.histograms.empty()) summary.histograms.front().listed = summary_listed_points(list, flagged_points);
  return summary;
}

// The flagged points whose names are drawn, at their points, with their vectors as drawn.
std::vector<NamedPoint> named_flagged_points(const ObjectPointList& list, std::span<const FlaggedPoint> flagged,
                                             double scale) {
  const PackedNames names(list.names);
  return named_points(flagged, [&](const FlaggedPoint& flagged_point) {
    const ObjectPoint& point = list.points[flagged_point.point];
    PlanePoint vector{0, 0};
    if (flagged_point.correction != FlaggedPoint::kNoCorrection) {
      const CorrectionVector& correction = list.corrections[flagged_point.correction];
      vector = {correction.u * scale, correction.v * scale};
    }
    return NamedPoint{{point.x, point.y}, names.name_at(flagged_point.name_offset), vector};
  });
}

// The most characters kept clear of names: a name longer runs into the panel.
constexpr double kMostClearCharacters = 40;

// How many characters the names beside their points run past the graph's right edge at most,
// rounded up; no more than a quarter of the picture, which the graph keeps, nor
// kMostClearCharacters. Only names of points within the widest name's reach of the edge are
// measured.
double names_past_right_edge(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options) {
  const PictureGeometry& geometry = frame.geometry;
  const double column = geometry.character.width;
  if (!(column > 0) || !(frame.x.high > frame.x.low)) return 0;
  const double x_units = geometry.graph_width / (frame.x.high - frame.x.low);
  const PackedNames names(list.names);
  PackedNames::Cursor cursor = names.cursor();
  double past = 0;
  for (const ObjectPoint& point : list.points) {
    const std::string_view name = cursor.take();
    const double start = (point.x - frame.x.low) * x_units + options.label_offset_x * column;
    if (!std::isfinite(start) ||
        start + kWidestByte * static_cast<double>(name.size()) * column <= geometry.graph_width)
      continue;
    past = std::max(past, (start + label_width_in_characters(name) * column - geometry.graph_width) / column);
  }
  const double most = std::min(geometry.picture.width / 4 / column, kMostClearCharacters);
  return std::ceil(std::min(past, most));
}

}  // namespace

std::vector<std::string> label_mode_sources(LabelMode mode, const PlotOptions& options, bool points_without_symbol) {
  const std::string labels_style = " left noenhanced" + label_offset_text(options);
  const bool colored = options.color != ColorMode::none;
  const std::string symbols_with_names = colored ? "'-' using 1:2:3:4:5 with labels point pt variable lc rgb variable"
                                                 : "'-' using 1:2:3:4 with labels point pt variable lc black";
  const std::string symbols = colored ? "'-' using 1:2:3:4 with points pt variable lc rgb variable"
                                      : "'-' using 1:2:3 with points pt variable lc black";
  switch (mode) {
    case LabelMode::all:
      if (points_without_symbol)
        return {symbols_with_names + labels_style, "'-' using 1:2:3 with labels" + labels_style};
      return {symbols_with_names + labels_style};
    case LabelMode::none: return {symbols};
    case LabelMode::automatic:  // on a box of their own, so that the symbols around do not hide them
      return {symbols, "'-' using 1:2:3 with labels" + labels_style + " boxed"};
    case LabelMode::label_lines: break;
  }
  return {"'-' with points pt -1"};
}

namespace {

// The picture: its name, and its ranges: -window's, or the points' own.
PicturePlan plan_object_picture(const ObjectPointList& list, const ScriptInputs& inputs) {
  const PlotOptions& options = inputs.options;
  PicturePlan picture;
  picture.name = plan_picture_names(options, inputs.base_name).front();
  if (options.window) {
    picture.x_range = {options.window->x_low, options.window->x_high};
    picture.y_range = {options.window->y_low, options.window->y_high};
  } else {
    const ObjectRanges ranges = compute_object_ranges(list.points);
    picture.x_range = ranges.x;
    picture.y_range = ranges.y;
  }
  picture.end = list.points.size();
  return picture;
}

// Every correction's length where one is drawn, coloured or orders the names, or where more
// than a few of the longest are flagged; none otherwise.
LengthList needed_lengths(const ObjectPointList& list, const PlotOptions& options) {
  if (!(options.automatic_scale || options.legend || (options.flags_vectors() && !flags_few_longest(options)) ||
        options.color != ColorMode::none || options.labels == LabelMode::automatic))
    return {};
  return vector_lengths(list.corrections.size(), [&](std::size_t index) {
    return std::hypot(list.corrections[index].u, list.corrections[index].v);
  });
}

// The panel beside the graph, set by the key's entries, and the frame it leaves, which the
// scale and the names are worked out on. Names beside every point run past the graph's right
// edge near it: the panel's parts stand clear of them.
PictureFrame plan_object_frame(PicturePlan& picture, const ObjectPointList& list, const ScriptInputs& inputs,
                               const std::vector<KeyEntry>& entries) {
  const PlotOptions& options = inputs.options;
  const bool color_box = options.color != ColorMode::none && !list.corrections.empty();
  picture.panel = plan_side_panel(inputs, std::span(&entries, 1), color_box, picture.x_range, picture.y_range);
  PictureFrame frame = plan_frame(inputs, picture.x_range, picture.y_range, picture.panel);
  if (!options.density && (options.labels == LabelMode::label_lines || options.labels == LabelMode::all) &&
      picture.panel.laid_out() && picture.panel.side == PanelSide::right) {
    picture.panel.clear = names_past_right_edge(list, frame, options);
    if (picture.panel.clear > 0) frame = plan_frame(inputs, picture.x_range, picture.y_range, picture.panel);
  }
  picture.fixed_graph = graph_to_fix(picture.panel, frame.geometry);
  if (picture.panel.laid_out()) picture.tic_steps = tic_steps(frame);
  return frame;
}

// Whether the control and tie points are drawn as symbols over a density image: where there
// are some, and no more than kMostControlSymbols.
bool control_symbols_drawn(const ObjectPointList& list) {
  const std::size_t control = static_cast<std::size_t>(std::count_if(
      list.points.begin(), list.points.end(), [](const ObjectPoint& p) { return is_control_class(p.point_class); }));
  return control > 0 && control <= kMostControlSymbols;
}

// How the names and symbols are drawn: label lines, or blocks of -labels (only -labels all
// draws the names of points without a symbol in a block of their own).
void plan_labels(ObjectScriptPlan& plan, const ObjectPointList& list, const PlotOptions& options) {
  plan.label_offset = label_offset_text(options);
  if (options.density) {
    plan.label_lines = false;
    if (control_symbols_drawn(list)) plan.label_blocks = {{LabelColumns::type, LabelRows::control}};
    return;
  }
  plan.points_without_symbol =
      options.labels == LabelMode::all && std::any_of(list.points.begin(), list.points.end(),
                                                      [](const ObjectPoint& p) { return !has_symbol(p.point_class); });
  plan.label_lines = options.labels == LabelMode::label_lines;
  plan.label_blocks = label_blocks(options.labels, plan.points_without_symbol);
  // With -hover the symbols are the classes' layers: the blocks draw the names alone.
  if (options.hover) {
    std::erase_if(plan.label_blocks, [](const LabelBlockPlan& block) { return block.columns == LabelColumns::type; });
    for (LabelBlockPlan& block : plan.label_blocks)
      if (block.columns == LabelColumns::name_and_type) block.columns = LabelColumns::name;
  }
  plan.text_boxes = options.labels == LabelMode::automatic;
  plan.label_offset = label_offset_text(options);
}

// The sides of the flagged names (and their boxes on svg), and with -labels auto which other
// names are drawn: those take the room the flagged leave, where these are drawn.
void place_names(ObjectScriptPlan& plan, const ObjectPointList& list, const PictureFrame& frame,
                 const PlotOptions& options, std::span<const double> lengths) {
  const std::vector<NamedPoint> named = named_flagged_points(list, plan.flagged, plan.scale.scale);
  plan.name_boxes = place_flagged_names(std::span(plan.flagged), named, frame, options);
  if (options.labels != LabelMode::automatic || options.density) return;
  std::vector<std::size_t> flagged_points;
  std::vector<bool> flagged_to_left;
  for (const FlaggedPoint& flagged : plan.flagged) {
    if (!flagged.named) continue;
    flagged_points.push_back(flagged.point);
    flagged_to_left.push_back(flagged.to_left);
  }
  plan.placed = place_labels(list, frame, options, label_order(list, lengths, flagged_points), flagged_points.size(),
                             flagged_to_left);
}

// The colour box of the corrections' lengths, in millimetres.
ColorBox plan_length_color_box(const ObjectScriptPlan& plan, std::span<const double> lengths) {
  std::vector<double> flagged_lengths;
  for (const FlaggedPoint& flagged : plan.flagged)
    if (flagged.correction != FlaggedPoint::kNoCorrection) flagged_lengths.push_back(lengths[flagged.correction]);
  return length_color_box(lengths, std::move(flagged_lengths), 1000.0, "correction length (mm)");
}

// The key with its reference vector, the colour box below it, and the styles of the marks.
void plan_object_key(ObjectScriptPlan& plan, const ObjectPointList& list, const ScriptInputs& inputs,
                     std::vector<KeyEntry> entries, const PictureFrame& frame, std::span<const double> lengths) {
  PicturePlan& picture = plan.picture;
  if (plan.by_direction && (plan.palette_vectors || !plan.grid.empty()))
    picture.color_box = direction_color_box();
  else if (plan.palette_vectors)
    picture.color_box = plan_length_color_box(plan, lengths);
  if (inputs.options.legend) {
    PictureKey key;
    key.entries = std::move(entries);
    const bool grid = !plan.grid.empty();
    plan_reference_vector(key, frame, grid ? plan.grid_scale : plan.scale, picture.panel, graph_top(frame.geometry),
                          "mm", 1000.0);
    if (grid) key.reference.style = ArrowStyle::grid_mean;
    picture.key = std::move(key);
  } else if (!entries.empty()) {
    PictureKey key;
    key.entries = std::move(entries);
    lay_out_key(key, frame.geometry, picture.panel, graph_top(frame.geometry));
    picture.key = std::move(key);
  }
  if (picture.color_box)
    lay_out_color_box(*picture.color_box, picture.key ? &*picture.key : nullptr, frame.geometry, picture.panel);
  picture.style_lines =
      extra_style_lines(inputs.profile, {.flagged = !plan.flagged.empty(),
                                         .colored_vectors = plan.palette_vectors,
                                         .reference_vector = picture.key && picture.key->reference.drawn_length != 0});
  // As the key's entry of the grid's means, which may name arrows of no cell.
  if (inputs.options.grid_columns > 0 && !list.corrections.empty()) {
    const PictureGeometry& geometry = frame.geometry;
    for (std::string& line : grid_arrow_style_lines(
             geometry.graph_width / geometry.picture.width / static_cast<double>(inputs.options.grid_columns), false,
             plan.by_direction))
      picture.style_lines.push_back(std::move(line));
  }
}

// The blocks of flagged vectors and names there are.
void plan_flagged_blocks(ObjectScriptPlan& plan, const ObjectPointList& list, const PlotOptions& options) {
  plan.flagged_vectors = std::any_of(plan.flagged.begin(), plan.flagged.end(),
                                     [](const FlaggedPoint& f) { return f.correction != FlaggedPoint::kNoCorrection; });
  plan.flagged_names = std::any_of(plan.flagged.begin(), plan.flagged.end(),
                                   [](const FlaggedPoint& f) { return f.named && !f.to_left; });
  plan.flagged_names_to_left =
      std::any_of(plan.flagged.begin(), plan.flagged.end(), [](const FlaggedPoint& f) { return f.named && f.to_left; });
  if ((plan.flagged_names || plan.flagged_names_to_left) && (plan.label_lines || options.labels == LabelMode::all)) {
    plan.name_drawn_boxed.assign(list.points.size(), false);
    for (const FlaggedPoint& flagged : plan.flagged) plan.name_drawn_boxed[flagged.point] = flagged.named;
  }
}

// The points with a hover text (-hover): at most kMostHoverTexts, the flagged first and then by
// the order of -labels auto; the flagged points and the grid's cells with texts of their own
// besides, which alone carry them over a density image, where the points are not drawn.
void plan_hover(ObjectScriptPlan& plan, const ObjectPointList& list, std::span<const double> lengths) {
  plan.hover_cells = !plan.grid.empty();
  plan.hover_flagged = !plan.flagged.empty();
  plan.hover_texts = plan.flagged.size() + plan.grid.size();
  if (plan.density) return;
  bool present[kClassStyles.size()] = {};
  for (const ObjectPoint& point : list.points) present[class_style_index(point.point_class)] = true;
  for (std::size_t style = 0; style < kClassStyles.size(); ++style)
    if (present[style]) plan.class_layers.push_back(style);
  plan.hovered = hovered_points(list.points.size(), kMostHoverTexts, [&] {
    std::vector<std::size_t> flagged_points;
    for (const FlaggedPoint& flagged : plan.flagged) flagged_points.push_back(flagged.point);
    return label_order(list, lengths, flagged_points);
  });
  plan.hover_texts += std::min(list.points.size(), kMostHoverTexts);
}

// The point style of a class's layer: its symbol (a dot for a class without one), black or in
// its colour.
std::string class_layer_style(std::size_t style, bool colored) {
  const ClassStyle& class_style = kClassStyles[style];
  std::string text = "pt ";
  text.append(class_style.symbol.empty() ? "0" : class_style.symbol);
  if (colored && !class_style.color.empty()) return text.append(" lc rgb '").append(class_style.color).append("'");
  return text.append(" lc black");
}

// The plot command's sources, in the order the blocks are written. Where no name could be
// placed (a picture too small for any) there is no block of them: gnuplot warns of an empty
// one. Without corrections there are no vector blocks; the first options alone keep the
// vector sources all the same. With -hover each source also has the layer it draws, which its
// key entry then titles; the classes' symbols carry the hover texts and come over the vectors,
// whose tails would otherwise catch the mouse at their centres, and the names over them.
void plan_object_sources(ObjectScriptPlan& plan, const ObjectPointList& list, const PlotOptions& options) {
  const bool hover = options.hover;
  const auto add = [&](std::string source, std::uint8_t layer = 0) {
    plan.sources.push_back(std::move(source));
    if (hover) plan.source_layers.push_back(layer);
  };
  const auto layer = [](ObjectLayer drawn) { return static_cast<std::uint8_t>(drawn); };
  // The sources of the label blocks: with -hover the names alone.
  std::vector<std::string> labels;
  if (!plan.density) {
    if (hover) {
      const std::string labels_style = " left noenhanced" + label_offset_text(options);
      for (const LabelBlockPlan& block : plan.label_blocks)
        labels.push_back("'-' using 1:2:3 with labels" + labels_style +
                         (block.rows == LabelRows::placed ? " boxed" : ""));
    } else {
      labels = label_mode_sources(options.labels, options, plan.points_without_symbol);
    }
    if (options.labels == LabelMode::automatic &&
        std::none_of(plan.placed.begin(), plan.placed.end(), [](bool placed) { return placed; })) {
      plan.label_blocks.pop_back();
      labels.pop_back();
    }
  }
  if (plan.density) {
    if (plan.density->drawn()) add(plan.density->source);
    if (!plan.label_blocks.empty()) add(label_mode_sources(LabelMode::none, options).front());
  }
  if (!hover)
    for (std::string& source : labels) add(std::move(source));
  plan.vector_blocks = !list.corrections.empty() && !plan.density;
  if (plan.vector_blocks || options.first_options_only()) {
    add(plan.palette_vectors ? "'-' using 1:2:3:4:5 " + vectors_in(ArrowStyle::length_colored)
                             : "'-' " + vectors_in(ArrowStyle::vector),
        layer(ObjectLayer::corrections));
    add("'-' " + vectors_in(ArrowStyle::height_bar), layer(ObjectLayer::height_bars));
  }
  if (!plan.grid.empty() && plan.by_direction) {
    if (plan.grid_significant > 0) add(std::string(kGridMeansByDirectionSource), layer(ObjectLayer::grid_means));
    if (plan.grid_significant < plan.grid.size())
      add(std::string(kGridNoiseByDirectionSource), layer(ObjectLayer::grid_noise));
  } else if (!plan.grid.empty()) {
    add(std::string(kGridMeansSource), layer(ObjectLayer::grid_means));
  }
  if (plan.hover_cells) add(hover_points_source(kCellHoverMarks));
  if (plan.flagged_vectors) add("'-' " + vectors_in(ArrowStyle::flagged), layer(ObjectLayer::flagged));
  for (const std::size_t style : plan.class_layers)
    add(hover_points_source(class_layer_style(style, plan.class_colors)), class_layer(style));
  if (plan.hover_flagged) add(hover_points_source(flagged_hover_marks()));
  if (hover)
    for (std::string& source : labels) add(std::move(source));
  if (!plan.name_boxes.empty()) add(flagged_name_boxes_source());
  if (plan.flagged_names) add(flagged_names_source(options, false));
  if (plan.flagged_names_to_left) add(flagged_names_source(options, true));
  // A function of no value, where nothing else is drawn: the frame alone.
  if (plan.sources.empty()) add("NaN");
}

// A walk over the class-3 points with their corrections (u, v), for a grid, each correction's
// slot its place among them; a part starts at its first correction.
auto correction_samples(const ObjectPointList& list, std::span<const std::size_t> first_correction) {
  return [&list, first_correction](std::size_t begin, std::size_t end, auto add) {
    std::size_t correction = first_correction[begin / kPartSize];
    for (std::size_t point = begin; point < end; ++point) {
      const ObjectPoint& at = list.points[point];
      if (at.point_class != kVectorClass) continue;
      const CorrectionVector& c = list.corrections[correction];
      add(correction++, GridSample{at.x, at.y, c.u, c.v});
    }
  };
}

// The grid's mean corrections, blunders (longer than kBlunderRmsLengths RMS lengths) left out,
// drawn at the scale that draws the RMS length as long as a cell, no arrow leaving its cell.
void plan_object_grid(ObjectScriptPlan& plan, const ObjectPointList& list, const PictureFrame& frame,
                      const PlotOptions& options) {
  if (options.grid_columns == 0 || list.corrections.empty()) return;
  const GridShape shape = grid_shape(frame.x, frame.y, options.grid_columns);
  const std::vector<std::size_t> first_correction = first_corrections(list);
  const double rms = grid_rms_length(list.corrections.size(), [&](std::size_t index) {
    return VectorComponents{list.corrections[index].u, list.corrections[index].v};
  });
  plan.grid = GridMeans().cells(list.points.size(), shape, blunder_length(rms),
                                correction_samples(list, first_correction), list.corrections.size());
  plan.grid_scale.typical_length = rms;
  const double scale = grid_vector_scale(rms, shape.cell, std::span(&plan.grid, 1));
  plan.grid_scale.scale = scale > 0 ? scale : kDefaultVectorScale;
  plan.grid_scale.chosen = true;
  if (plan.by_direction) plan.grid_significant = significant_first(plan.grid);
}

// The density image of every point, on the frame's pixels, and its shades' entries in place of
// the room the key kept for them (the first entries).
void plan_object_density(ObjectScriptPlan& plan, const ObjectPointList& list, const PictureFrame& frame,
                         const PlotOptions& options, std::vector<KeyEntry>& entries) {
  DensityPlan density;
  density.counts = PointDensity().counts(list.points.size(), density_shape(frame, options.terminal, list.points.size()),
                                         [&list](std::size_t begin, std::size_t end, auto add) {
                                           for (std::size_t point = begin; point < end; ++point)
                                             add(point, GridSample{list.points[point].x, list.points[point].y, 0, 0});
                                         });
  density.shades = density_shades(density.counts.most);
  density.source = density_source(density.counts.shape);
  put_density_key_entries(entries, density.shades, density.counts.most);
  plan.density = std::move(density);
}

}  // namespace

ObjectScriptPlan plan_object_script(const ObjectPointList& list, const ScriptInputs& inputs,
                                    const ObjectStatistics* statistics) {
  const PlotOptions& options = inputs.options;
  ObjectScriptPlan plan;
  plan.picture = plan_object_picture(list, inputs);
  plan.by_direction = options.color == ColorMode::direction;
  const LengthList lengths = needed_lengths(list, options);
  plan.flagged = flag_points(list, flag_request(options), lengths);
  if (options.summary) {
    plan.summary = plan_object_summary(list, inputs, plan.flagged);
    lay_out_summary_axes(*plan.summary, picture_size(inputs.profile, options),
                         terminal_info(options.terminal).character);
  }
  plan_labels(plan, list, options);
  std::vector<KeyEntry> entries;
  if (options.legend)
    entries = object_key_entries(list, options, statistics, !plan.flagged.empty(), !plan.label_blocks.empty());
  // The density's shades have a key of their own, -legend or not, as a colour box would.
  if (options.density) {
    const std::vector<KeyEntry> room = density_key_room(list.points.size());
    entries.insert(entries.begin(), room.begin(), room.end());
  }
  const PictureFrame frame = plan_object_frame(plan.picture, list, inputs, entries);
  const auto position = [&](std::size_t point) { return PlanePoint{list.points[point].x, list.points[point].y}; };
  plan.scale =
      plan_vector_scale(options, lengths, larger_side(frame),
                        options.automatic_scale ? frame_neighbour_distance(list.points.size(), position, frame) : 0.0);
  // One after the other, each giving back what it takes before the next: the scale's
  // distances, the grid's cells and the image's counts.
  plan_object_grid(plan, list, frame, options);
  if (options.density) plan_object_density(plan, list, frame, options, entries);
  place_names(plan, list, frame, options, lengths);
  plan.class_colors = options.color != ColorMode::none;
  plan.palette_vectors = plan.class_colors && !list.corrections.empty() && !options.density;
  plan_object_key(plan, list, inputs, std::move(entries), frame, lengths);
  plan_flagged_blocks(plan, list, options);
  if (options.hover) plan_hover(plan, list, lengths);
  plan_object_sources(plan, list, options);
  finish_picture(plan.picture, inputs);
  return plan;
}

}  // namespace plots
