#include "residual_plan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "common/analysis/flagged_vectors.h"
#include "common/gnuplot/arrow_style.h"
#include "common/gnuplot/gnuplot_text.h"
#include "common/parallel/kept_in_order.h"
#include "common/parallel/worker_threads.h"
#include "common/plan/picture_names.h"
#include "common/reading/name_index.h"
#include "common/reading/packed_names.h"
#include "common/system/unset_allocator.h"
#include "imgplot/residual_key.h"

namespace plots {
namespace {

// The ranges of a picture of an image area, centred on zero.
void frame_image_area(PicturePlan& picture, double width, double height) {
  picture.x_range = {width * -0.5, width * 0.5};
  picture.y_range = {height * -0.5, height * 0.5};
}

// The largest image area of all blocks: the frame that holds every image.
std::pair<double, double> largest_image_area(const ResidualFile& file) {
  if (file.blocks.empty()) return {file.width, file.height};
  double width = 0;
  double height = 0;
  for (const ImageBlock& block : file.blocks) {
    width = std::max(width, std::fabs(block.width));
    height = std::max(height, std::fabs(block.height));
  }
  return {width, height};
}

// The points' own extent, widened by a tenth of its spread on each side; false when none of
// them lies anywhere finite.
bool frame_points(PicturePlan& picture, std::span<const ResidualPoint> points) {
  double x_low = HUGE_VAL, x_high = -HUGE_VAL, y_low = HUGE_VAL, y_high = -HUGE_VAL;
  for (const ResidualPoint& point : points) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
    x_low = std::min(x_low, point.x);
    x_high = std::max(x_high, point.x);
    y_low = std::min(y_low, point.y);
    y_high = std::max(y_high, point.y);
  }
  if (!(x_low <= x_high)) return false;
  const double dx = (x_high - x_low) * 0.1;
  const double dy = (y_high - y_low) * 0.1;
  picture.x_range = {x_low - dx, x_high + dx};
  picture.y_range = {y_low - dy, y_high + dy};
  return true;
}

// The frame of a picture of the points [first, end), of one block (or of all, with block
// npos), as -frame says; largest_area is largest_image_area(file), found once for all pictures.
void frame_picture(PicturePlan& picture, const ResidualFile& file, const PlotOptions& options, std::size_t block,
                   std::pair<double, double> largest_area) {
  const std::span<const ResidualPoint> points(file.points.data() + picture.first, picture.end - picture.first);
  if (options.frame == FrameMode::data && frame_points(picture, points)) return;
  if (options.frame == FrameMode::all) {
    frame_image_area(picture, largest_area.first, largest_area.second);
  } else if (block < file.blocks.size()) {
    frame_image_area(picture, file.blocks[block].width, file.blocks[block].height);
  } else {
    frame_image_area(picture, file.width, file.height);
  }
}

// The RMS of |v| over the points of a block whose residuals are finite numbers; 0 for none.
double image_rms(const ResidualFile& file, std::size_t block) {
  long double sum = 0;
  std::size_t count = 0;
  for (std::size_t point = file.blocks[block].first_point; point < block_end(file, block); ++point) {
    const double vx = file.points[point].vx;
    const double vy = file.points[point].vy;
    if (!std::isfinite(vx) || !std::isfinite(vy)) continue;
    sum += static_cast<long double>(vx) * vx + static_cast<long double>(vy) * vy;
    ++count;
  }
  return count > 0 ? static_cast<double>(std::sqrt(sum / static_cast<long double>(count))) : 0.0;
}

// The RMS of each block, worked out on every core, in parts of blocks of about kPlanPartSize
// points each on average.
std::vector<double> image_rms_values(const ResidualFile& file) {
  std::vector<double> values(file.blocks.size());
  const std::size_t blocks_per_part =
      std::max<std::size_t>(1, file.blocks.size() * kPlanPartSize / std::max<std::size_t>(1, file.points.size()));
  run_in_parts(values.size(), blocks_per_part, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t block = begin; block < end; ++block) values[block] = image_rms(file, block);
  });
  return values;
}

// The summary: each image's RMS of |v| in file order, the three highest named, and the
// histogram of |v| over every point.
SummaryPlan plan_residual_summary(const ResidualFile& file, const PlotOptions& options, std::string_view picture,
                                  std::span<const double> lengths) {
  const std::string unit(unit_text(options.unit));
  SummaryPlan summary;
  summary.name = summary_picture_name(picture);
  summary.title = "Distribution of the residuals - " + std::string(options.input_name);
  if (!file.blocks.empty()) {
    BarPanel bars;
    bars.title = "RMS |v| of each image";
    bars.x_label = "image (in file order)";
    bars.y_label = "RMS |v| (" + unit + ")";
    bars.heights = image_rms_values(file);
    for (const std::size_t bar : flagged_vectors(bars.heights, 3, 0))
      if (bars.heights[bar] > 0) bars.named.push_back({bar, std::string(block_name(file, bar))});
    summary.bars.push_back(std::move(bars));
  }
  HistogramPanel histogram;
  histogram.title = "|v| of every point";
  histogram.x_label = "|v| (" + unit + ")";
  histogram.histogram = histogram_of(lengths);
  if (!histogram.histogram.counts.empty()) summary.histograms.push_back(std::move(histogram));
  return summary;
}

// Ranges with the same ends, to the bit.
bool same_range(const PlotRange& a, const PlotRange& b) {
  return std::bit_cast<std::uint64_t>(a.low) == std::bit_cast<std::uint64_t>(b.low) &&
         std::bit_cast<std::uint64_t>(a.high) == std::bit_cast<std::uint64_t>(b.high);
}

// How many pictures the neighbour distances of -autoscale are taken in, at most.
constexpr std::size_t kNeighbourPictures = 25;

// Pictures a part of a pass over the pictures holds (each one a few hundred points, say).
constexpr std::size_t kPicturesPerPart = 64;

// Flagged residuals a part of their naming holds: their names lie far apart in memory, each a
// wait for it, which many cores wait out together.
constexpr std::size_t kNamingPartSize = 4096;

// The flagged residuals whose names are drawn, at their points, in order: on every core, each
// part putting its own after those of the parts before (their points lie far apart in memory).
std::vector<NamedPoint> named_points(const ResidualFile& file, std::span<const FlaggedResidual> flagged, double scale) {
  return kept_in_order<NamedPoint>(
      flagged.size(), kNamingPartSize, [&](std::size_t at) { return flagged[at].named; },
      [&](std::size_t at) {
        const ResidualPoint& point = file.points[flagged[at].point];
        return NamedPoint{{point.x, point.y}, flagged[at].name, {point.vx * scale, point.vy * scale}};
      });
}

}  // namespace

std::vector<FlaggedResidualList> flag_residuals(const ResidualFile& file, const PlotOptions& options,
                                                std::span<const double> lengths, std::span<const PicturePlan> pictures,
                                                bool image_names, std::vector<char, UnsetAllocator<char>>& name_text) {
  std::vector<FlaggedResidualList> flagged(pictures.size());
  // Every picture's flagged residuals by point, so that their names and images are found in
  // one walk over those of all: the pictures' points follow each other in the file's order.
  struct PointAndMark {
    std::size_t point;
    FlaggedResidual* mark;
  };
  std::vector<PointAndMark, UnsetAllocator<PointAndMark>> by_point;
  // Without the lengths of all (only a few of the longest flagged, and no length drawn), from
  // the residuals themselves: for many pictures of one image each, following each other, all at
  // once, each picture on one thread (as one alone would be, up to kFlaggedOnOneCore points).
  const auto components_at = [&](std::size_t point) {
    return VectorComponents{file.points[point].vx, file.points[point].vy};
  };
  std::optional<FlaggedRuns> runs;
  const bool from_components = lengths.empty() && flags_few_longest(options);
  if (from_components && pictures.size() > 1) {
    std::vector<std::size_t> starts{pictures.front().first};
    for (const PicturePlan& picture : pictures) {
      if (picture.first != starts.back() || picture.end - picture.first > kFlaggedOnOneCore) break;
      starts.push_back(picture.end);
    }
    if (starts.size() == pictures.size() + 1) runs = few_longest_vectors_of_runs(starts, options.worst, components_at);
  }
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const PicturePlan& picture = pictures[index];
    FlaggedVectors own;
    std::span<const std::size_t> longest_first;
    std::span<const FlaggedVectors::ByIndex> by_index;
    if (runs) {
      const std::size_t first = runs->starts[index];
      const std::size_t count = runs->starts[index + 1] - first;
      longest_first = std::span(runs->vectors.longest_first).subspan(first, count);
      by_index = std::span(runs->vectors.by_index).subspan(first, count);
    } else {
      own = from_components ? few_longest_vectors(picture.end - picture.first, options.worst,
                                                  [&](std::size_t at) { return components_at(picture.first + at); })
                            : flagged_vectors_both_ways(lengths.subspan(picture.first, picture.end - picture.first),
                                                        options.worst, options.threshold);
      longest_first = own.longest_first;
      by_index = own.by_index;
    }
    FlaggedResidualList& residuals = flagged[index];
    residuals.resize(longest_first.size());
    const std::size_t first = by_point.size();
    if (file.point_names) by_point.resize(first + by_index.size());
    run_in_parts(residuals.size(), balanced_part_size(residuals.size()),
                 [&](std::size_t, std::size_t begin, std::size_t end) {
                   for (std::size_t at = begin; at < end; ++at) {
                     FlaggedResidual mark;
                     mark.point = picture.first + longest_first[at];
                     residuals[at] = mark;
                     if (file.point_names) {
                       const auto [point, rank] = by_index[at];
                       by_point[first + at] = {picture.first + point, &residuals[rank]};
                     }
                   }
                 });
  }
  if (!file.point_names) return flagged;
  // The walk in parts on every core, each part starting at its first point's name, found from
  // an index of the names, and its image.
  const PackedNames names(*file.point_names);
  const NameIndex name_index(names);
  const std::size_t parts = parts_of(by_point.size(), kNamingPartSize);
  std::vector<std::size_t> made_bytes(parts + 1, 0);  // of the names made of a point's and its image's
  run_in_parts(by_point.size(), kNamingPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::size_t offset = name_index.offset_of(by_point[begin].point);
    std::size_t point = by_point[begin].point;
    std::size_t block = file.blocks.empty() ? 0 : block_of(file, point);
    std::size_t bytes = 0;
    for (std::size_t at = begin; at < end; ++at) {
      FlaggedResidual& residual = *by_point[at].mark;
      offset = name_index.offset_from(offset, point, residual.point);
      point = residual.point;
      residual.point_name = names.name_at(offset);
      residual.name = residual.point_name;
      if (!file.blocks.empty()) {
        while (block + 1 < file.blocks.size() && file.blocks[block + 1].first_point <= point) ++block;
        residual.block = block;
        if (image_names) bytes += residual.point_name.size() + block_name(file, block).size() + 3;
      }
      residual.named = can_draw_boxed_text_at(file.points[point].x, file.points[point].y);
    }
    made_bytes[part + 1] = bytes;
  });
  std::partial_sum(made_bytes.begin(), made_bytes.end(), made_bytes.begin());
  if (made_bytes.back() == 0) return flagged;
  // "573 (img00002)": made in a text that is not moved while the views are taken.
  name_text.resize(made_bytes.back());
  run_in_parts(by_point.size(), kNamingPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    char* next = name_text.data() + made_bytes[part];
    const auto put = [&](std::string_view piece) { next = std::copy(piece.begin(), piece.end(), next); };
    for (std::size_t at = begin; at < end; ++at) {
      FlaggedResidual& residual = *by_point[at].mark;
      const char* const start = next;
      put(residual.point_name);
      put(" (");
      put(block_name(file, residual.block));
      put(")");
      residual.name = std::string_view(start, static_cast<std::size_t>(next - start));
    }
  });
  return flagged;
}

ResidualScriptPlan plan_residual_script(const ResidualFile& file, const ScriptInputs& inputs,
                                        const ResidualStatistics* statistics) {
  const PlotOptions& options = inputs.options;
  // A sheet draws every image as a panel of its own, like -perimage, but all of them in one
  // frame on one picture (or a few).
  const bool sheet = options.sheet && !file.blocks.empty();
  const bool per_image = !sheet && options.per_image && !file.blocks.empty();
  const bool each_image = per_image || sheet;
  std::vector<std::string> names = plan_picture_names(options, inputs.base_name, per_image ? file.blocks.size() : 0);
  ResidualScriptPlan plan;
  plan.pictures.resize(each_image ? file.blocks.size() : 1);
  PicturePlan whole;  // the frame of all points
  whole.end = file.points.size();
  const std::pair<double, double> largest_area = largest_image_area(file);
  frame_picture(whole, file, options, std::size_t(-1), largest_area);
  // The titles of pictures and panels of images hold the images' names.
  if (each_image) {
    const auto holds_brace = [](std::string_view text) { return text.find_first_of("{}") != std::string_view::npos; };
    bool brace = holds_brace(options.input_name);
    for (std::size_t block = 0; block < file.blocks.size() && !brace; ++block)
      brace = holds_brace(block_name(file, block));
    plan.pictures.front().plain_terminal_text = brace;
  }
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    PicturePlan& picture = plan.pictures[index];
    if (!sheet) picture.name = std::move(names[index]);
    if (each_image) {
      if (per_image) picture.image_name = block_name(file, index);
      picture.first = file.blocks[index].first_point;
      picture.end = block_end(file, index);
      if (per_image) frame_picture(picture, file, options, index, largest_area);
    } else {
      picture.end = file.points.size();
    }
    if (!per_image) {
      picture.x_range = whole.x_range;
      picture.y_range = whole.y_range;
    }
    if (options.unit != CoordinateUnit::um) {
      const std::string unit(unit_text(options.unit));
      picture.x_label_line = "set xlabel 'x (" + unit + ")'";
      picture.y_label_line = "set ylabel 'y (" + unit + ")'";
    }
    if (options.window) {
      picture.x_range = {options.window->x_low, options.window->x_high};
      picture.y_range = {options.window->y_low, options.window->y_high};
    }
  }
  // The sheets: kMostSheetPanels images on each, in file order.
  std::vector<bool> ends_sheet(plan.pictures.size(), false);  // the last panel of its sheet: the key goes there
  if (sheet) {
    SheetPlan& sheets = plan.sheet.emplace();
    const std::size_t count = (plan.pictures.size() + kMostSheetPanels - 1) / kMostSheetPanels;
    sheets.names = sheet_names(names.front(), count);
    for (std::size_t page = 0; page < count; ++page) {
      const std::size_t first = page * kMostSheetPanels;
      const std::size_t end = std::min(first + kMostSheetPanels, plan.pictures.size());
      sheets.starts.push_back(first);
      ends_sheet[end - 1] = true;
      for (std::size_t index = first; index < end; ++index) plan.pictures[index].name = sheets.names[page];
    }
    const std::vector<double> rms = image_rms_values(file);
    for (std::size_t block = 0; block < file.blocks.size(); ++block) {
      const std::size_t points = block_end(file, block) - file.blocks[block].first_point;
      sheets.panel_names.push_back(block_name(file, block));
      // An image without points has no RMS: "-", as the -stats table shows it.
      std::string figures = std::to_string(points).append(points == 1 ? " pt\nRMS " : " pts\nRMS ");
      if (points == 0)
        figures.append("-");
      else
        figures.append(micrometres_text(rms[block])).append(" ").append(unit_text(options.unit));
      sheets.panel_figures.push_back(std::move(figures));
    }
  }

  // Colours on the palette (with its colour box): by length, or by the number of the image
  // where there are more images than colours of their own.
  const bool image_colors = options.color == ColorMode::image && !file.blocks.empty();
  const bool numbered_images = image_colors && file.blocks.size() > kMostImageColors;
  const bool colored = options.color == ColorMode::length || numbered_images;
  plan.color_column = options.color == ColorMode::length ? ResidualScriptPlan::ColorColumn::length
                      : numbered_images                  ? ResidualScriptPlan::ColorColumn::image_number
                      : image_colors                     ? ResidualScriptPlan::ColorColumn::image_rgb
                                                         : ResidualScriptPlan::ColorColumn::none;
  const bool image_rgb = plan.color_column == ResidualScriptPlan::ColorColumn::image_rgb;
  // Every vector's length where one is drawn or counted, or where more than a few of the
  // longest are flagged.
  LengthList lengths;
  if (options.automatic_scale || options.legend || (options.flags_vectors() && !flags_few_longest(options)) ||
      options.color == ColorMode::length || options.summary)
    lengths = vector_lengths(file.points.size(), [&](std::size_t index) {
      return std::hypot(file.points[index].vx, file.points[index].vy);
    });
  plan.flagged.resize(plan.pictures.size());
  if (options.flags_vectors())
    plan.flagged = flag_residuals(file, options, lengths, plan.pictures, !each_image, plan.flagged_name_text);
  const bool any_flagged = std::any_of(plan.flagged.begin(), plan.flagged.end(),
                                       [](const FlaggedResidualList& picture) { return !picture.empty(); });

  // The keys' entries set the panel's width, the same on every picture so that the key stays
  // in its place; the panel sets the graphs'.
  std::vector<std::vector<KeyEntry>> entries(plan.pictures.size());
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    // A sheet has one key, drawn with its last panel, of all its images.
    if (sheet && !ends_sheet[index]) continue;
    if (options.legend) {
      const ImageStatistics* shown = statistics == nullptr ? nullptr
                                     : per_image           ? &statistics->images[index]
                                                           : &statistics->all;
      entries[index] = residual_key_entries(options, shown, sheet ? any_flagged : !plan.flagged[index].empty());
    }
    // Each image its entry, so that its colour tells which it is.
    if (image_rgb) {
      const std::size_t first = per_image ? index : 0;
      const std::size_t end = per_image ? index + 1 : file.blocks.size();
      for (std::size_t block = first; block < end; ++block)
        entries[index].push_back(image_key_entry(kImageColors[block], block_name(file, block)));
    }
  }
  // The side is chosen for the largest frame.
  std::size_t largest = 0;
  for (std::size_t index = 1; index < plan.pictures.size(); ++index) {
    const auto area = [](const PicturePlan& p) {
      return std::fabs(p.x_range.high - p.x_range.low) * std::fabs(p.y_range.high - p.y_range.low);
    };
    if (area(plan.pictures[index]) > area(plan.pictures[largest])) largest = index;
  }
  const PlotRange largest_x = plan.pictures[largest].x_range;
  const PlotRange largest_y = plan.pictures[largest].y_range;
  // Below a sheet's panels, the key stands beside the reference vector and the colour box.
  SidePanel panel;
  if (sheet) {
    for (const std::vector<KeyEntry>& picture_entries : entries)
      panel = larger_panel(panel, side_panel(picture_entries, colored, PanelSide::bottom));
    panel.side = PanelSide::bottom;
    // A sheet less than twice the panel high has no room for it: no key, and the colour box
    // where gnuplot puts it.
    const double line = terminal_info(options.terminal).character.height;
    if (!(2 * panel.size * line <= picture_size(inputs.profile, options).height)) {
      panel = {};
      panel.side = PanelSide::none;
      for (std::vector<KeyEntry>& picture_entries : entries) picture_entries.clear();
    }
  } else {
    panel = plan_side_panel(inputs, entries, colored, largest_x, largest_y);
  }
  // Pictures of an image take its shape, so that a 3:2 image does not leave a third of a
  // square blank; all of them the shape of the largest, so that they compare. A sheet's
  // panels fill it.
  PlotOptions drawn_options = options;
  if (sheet) {
    const PlotRange x = range_as_drawn(largest_x);
    const PlotRange y = range_as_drawn(largest_y);
    plan.sheet->layout = plan_sheet_layout(
        std::min(plan.pictures.size(), kMostSheetPanels), std::fabs((y.high - y.low) / (x.high - x.low)),
        picture_size(inputs.profile, options), terminal_info(options.terminal).character,
        panel.size > 0 ? panel.size - kXTicLines + 1 : 1, !options.size);
    drawn_options.size = plan.sheet->layout.canvas;
  } else if (!options.size && (options.per_image || options.frame_given)) {
    const bool right = panel.size > 0 && panel.side == PanelSide::right;
    const bool bottom = panel.size > 0 && panel.side == PanelSide::bottom;
    drawn_options.size = fitted_canvas(
        options.terminal, picture_size(inputs.profile, options), range_as_drawn(largest_x), range_as_drawn(largest_y),
        right ? panel.size : kDefaultRightCharacters, bottom ? panel.size : kDefaultBottomLines);
  }
  const ScriptInputs drawn{inputs.profile, drawn_options, inputs.base_name};

  // One scale for every picture, so that they compare; chosen for the largest of their frames.
  std::vector<PictureFrame> frames;
  frames.reserve(plan.pictures.size());
  double largest_side = 0;
  std::vector<double> neighbour_distances;
  // The neighbour distances of a few pictures, spread over the run, are enough for a median.
  const std::size_t every = (plan.pictures.size() + kNeighbourPictures - 1) / kNeighbourPictures;
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    PicturePlan& picture = plan.pictures[index];
    if (!options.size) picture.canvas = drawn_options.size;
    if (sheet) {
      // A panel's graph, where the sheet's layout puts it; the margins are the layout's.
      const PictureSize graph = plan.sheet->layout.graph;
      frames.push_back({range_as_drawn(picture.x_range), range_as_drawn(picture.y_range),
                        PictureGeometry{*drawn_options.size, terminal_info(options.terminal).character, 0, 0,
                                        graph.width, graph.height}});
    } else {
      picture.panel = panel;
      // Images of one camera share their ranges: the frame of the one before serves.
      const bool same_ranges = index > 0 && same_range(picture.x_range, plan.pictures[index - 1].x_range) &&
                               same_range(picture.y_range, plan.pictures[index - 1].y_range);
      frames.push_back(same_ranges ? frames.back() : plan_frame(drawn, picture.x_range, picture.y_range, panel));
      picture.fixed_graph = graph_to_fix(panel, frames.back().geometry);
    }
    if (sheet || options.grid_columns > 0 || panel.laid_out()) picture.tic_steps = tic_steps(frames.back());
    largest_side = std::max(largest_side, larger_side(frames.back()));
    if (options.automatic_scale && index % every == 0) {
      const auto position = [&](std::size_t point) {
        const ResidualPoint& at = file.points[picture.first + point];
        return PlanePoint{at.x, at.y};
      };
      if (const double distance = frame_neighbour_distance(picture.end - picture.first, position, frames.back());
          distance > 0)
        neighbour_distances.push_back(distance);
    }
  }
  double neighbour_distance = 0;
  if (!neighbour_distances.empty()) {
    const auto middle = neighbour_distances.begin() + static_cast<std::ptrdiff_t>(neighbour_distances.size() / 2);
    std::nth_element(neighbour_distances.begin(), middle, neighbour_distances.end());
    neighbour_distance = *middle;
  }

  std::optional<ColorBox> color_box;
  if (numbered_images) {
    ColorBox box;
    box.low = 1;
    box.high = static_cast<double>(file.blocks.size());
    box.label = "image number";
    color_box = std::move(box);
  } else if (colored) {
    // The box runs to the 99th percentile of the vectors not flagged, so that blunders do not
    // take the palette.
    std::vector<double> flagged_lengths;
    for (const FlaggedResidualList& flagged : plan.flagged)
      for (const FlaggedResidual& residual : flagged) flagged_lengths.push_back(lengths[residual.point]);
    ColorBox box;
    box.high = length_percentile_without(lengths, std::move(flagged_lengths), 99);
    if (!(box.high > 0) || !std::isfinite(box.high)) box.high = 1.0;
    box.label = "residual length (" + std::string(unit_text(options.unit)) + ")";
    color_box = std::move(box);
  }
  plan.scale = plan_vector_scale(options, lengths, largest_side, neighbour_distance);

  // The grid's means, pooled over the images a picture shows, drawn at a scale of their own
  // that draws a typical long mean as long as a cell of the largest frame.
  plan.grid.resize(plan.pictures.size());
  if (options.grid_columns > 0) {
    GridMeans means;
    std::vector<double> mean_lengths;
    for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
      const PicturePlan& picture = plan.pictures[index];
      plan.grid[index] = means.cells({file.points.data() + picture.first, picture.end - picture.first},
                                     grid_shape(frames[index].x, frames[index].y, options.grid_columns));
      for (const GridCell& cell : plan.grid[index]) mean_lengths.push_back(std::hypot(cell.vx, cell.vy));
    }
    const double cell = grid_shape(frames[largest].x, frames[largest].y, options.grid_columns).cell;
    plan.grid_scale.typical_length = typical_long_length(mean_lengths);
    plan.grid_scale.scale = vector_scale_for_room(plan.grid_scale.typical_length, kGridArrowRoom * cell);
    plan.grid_scale.chosen = true;
  }

  // Level with the highest graph of them all, the same on every picture.
  double key_top = 0;
  for (const PictureFrame& frame : frames) key_top = std::max(key_top, graph_top(frame.geometry));
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    PicturePlan& picture = plan.pictures[index];
    if (options.legend && (!sheet || (ends_sheet[index] && panel.side != PanelSide::none))) {
      PictureKey key;
      key.entries = std::move(entries[index]);
      // With a grid the reference vector is the grid's, its arrows' scale being the one to read.
      const bool grid = options.grid_columns > 0;
      plan_reference_vector(key, frames[index], grid ? plan.grid_scale : plan.scale, panel, key_top,
                            unit_text(options.unit), 1.0);
      if (grid) key.reference.style = ArrowStyle::grid_mean;
      picture.key = std::move(key);
      // The reference vector and its label of the picture before would stay otherwise.
      picture.clears_key_before = index > 0 && !sheet;
    } else if (!entries[index].empty()) {
      PictureKey key;
      key.entries = std::move(entries[index]);
      lay_out_key(key, frames[index].geometry, panel, key_top);
      picture.key = std::move(key);
    }
    if (color_box && !sheet) {
      picture.color_box = color_box;
      lay_out_color_box(*picture.color_box, picture.key ? &*picture.key : nullptr, frames[index].geometry, panel);
    }
  }
  // A sheet's colour box is set once, before its first panel, below the key of its last.
  if (color_box && sheet) {
    const auto keyed = std::find_if(plan.pictures.begin(), plan.pictures.end(),
                                    [](const PicturePlan& picture) { return picture.key.has_value(); });
    PicturePlan& first = plan.pictures.front();
    first.color_box = color_box;
    lay_out_color_box(*first.color_box, keyed == plan.pictures.end() ? nullptr : &*keyed->key, frames.front().geometry,
                      panel);
  }
  // The styles are set once, for every picture.
  const bool any_reference = std::any_of(plan.pictures.begin(), plan.pictures.end(), [](const PicturePlan& picture) {
    return picture.key && picture.key->reference.drawn_length != 0;
  });
  plan.pictures.front().style_lines = extra_style_lines(inputs.profile, {.flagged = any_flagged,
                                                                         .colored_vectors = colored,
                                                                         .image_colored_vectors = image_rgb,
                                                                         .reference_vector = any_reference});
  if (options.grid_columns > 0) {
    std::vector<std::string>& lines = plan.pictures.front().style_lines;
    if (plan.color_column == ResidualScriptPlan::ColorColumn::none)
      lines.push_back(arrow_style_line(ArrowStyle::light, "nohead lw 1 lc rgb '" + std::string(kLightColor) + "'"));
    // A cell's width as a share of the picture's: a panel's graph on a sheet.
    const PictureGeometry& geometry = frames[largest].geometry;
    const double graph_share = sheet ? plan.sheet->layout.graph.width / plan.sheet->layout.canvas.width
                                     : geometry.graph_width / geometry.picture.width;
    lines.push_back(grid_arrow_style_line(graph_share / static_cast<double>(options.grid_columns), sheet));
  }

  if (options.summary) {
    plan.summary = plan_residual_summary(file, options, picture_name(options, inputs.base_name), lengths);
    lay_out_summary_axes(*plan.summary, picture_size(inputs.profile, options),
                         terminal_info(options.terminal).character);
  }

  // A picture's blocks of flagged residuals come only where it has some: gnuplot warns of an
  // empty one.
  plan.sources.resize(plan.pictures.size());
  plan.flagged_blocks.resize(plan.pictures.size());
  plan.name_boxes.resize(plan.pictures.size());
  // Which side of its point each flagged name stands on, and so which blocks a picture has.
  const auto place_flagged_names = [&](std::size_t index) {
    FlaggedResidualList& flagged = plan.flagged[index];
    ResidualScriptPlan::FlaggedBlocks& blocks = plan.flagged_blocks[index];
    const std::vector<NamedPoint> named = named_points(file, flagged, plan.scale.scale);
    const std::vector<bool> to_left = flagged_name_sides(frames[index], options, named);
    std::size_t side = 0;
    for (FlaggedResidual& residual : flagged) {
      if (!residual.named) continue;
      if (draws_own_name_boxes(options.terminal)) {
        const NameBox box = flagged_name_box(frames[index], options, named[side], to_left[side]);
        if (box.finite()) plan.name_boxes[index].push_back(box);
      }
      residual.to_left = to_left[side++];
      (residual.to_left ? blocks.names_to_left : blocks.names) = true;
    }
  };
  // Many pictures of a few flagged names each: on every core, each picture on one thread (as
  // one alone is placed, up to kMostFlaggedNamesApart names); the others one after another.
  const auto placed_with_others = [&](std::size_t index) {
    return plan.pictures.size() > 1 && plan.flagged[index].size() <= kMostFlaggedNamesApart;
  };
  run_in_parts(plan.pictures.size(), kPicturesPerPart, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t index = begin; index < end; ++index)
      if (!plan.flagged[index].empty() && placed_with_others(index)) place_flagged_names(index);
  });
  for (std::size_t index = 0; index < plan.pictures.size(); ++index)
    if (!plan.flagged[index].empty() && !placed_with_others(index)) place_flagged_names(index);

  // The data sources of each picture's plot command: a few texts, made once, that every
  // picture's list names (allocating nothing per picture).
  enum : std::uint8_t {
    kPointsSource,
    kVectorsSource,
    kGridSource,
    kFlaggedSource,
    kNamesSource,
    kNamesToLeftSource,
    kNameBoxesSource,
    kNothingSource
  };
  switch (plan.color_column) {
    case ResidualScriptPlan::ColorColumn::none:
      // Under the grid's means the points are drawn light.
      if (options.grid_columns > 0)
        plan.source_texts = {"'-' with points pt 5 lc rgb '" + std::string(kLightColor) + "'",
                             "'-' " + vectors_in(ArrowStyle::light)};
      else
        plan.source_texts = {"'-' with points pt 5", "'-' " + vectors_in(ArrowStyle::vector)};
      break;
    case ResidualScriptPlan::ColorColumn::length:
      plan.source_texts = {"'-' with points pt 5", "'-' using 1:2:3:4:5 " + vectors_in(ArrowStyle::length_colored)};
      break;
    case ResidualScriptPlan::ColorColumn::image_rgb:
      plan.source_texts = {"'-' using 1:2:3 with points pt 5 lc rgb variable",
                           "'-' using 1:2:3:4:5 " + vectors_in(ArrowStyle::image_colored)};
      break;
    case ResidualScriptPlan::ColorColumn::image_number:
      plan.source_texts = {"'-' using 1:2:3 with points pt 5 lc palette",
                           "'-' using 1:2:3:4:5 " + vectors_in(ArrowStyle::length_colored)};
      break;
  }
  plan.source_texts.push_back("'-' " + vectors_in(ArrowStyle::grid_mean));
  plan.source_texts.push_back("'-' " + vectors_in(ArrowStyle::flagged));
  plan.source_texts.push_back(flagged_names_source(options, false));
  plan.source_texts.push_back(flagged_names_source(options, true));
  plan.source_texts.push_back(flagged_name_boxes_source());
  plan.source_texts.push_back("NaN");  // a function of no value: the frame alone
  plan.frames_alone_where_empty = !options.first_options_only();
  run_in_parts(plan.pictures.size(), kPicturesPerPart, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t index = begin; index < end; ++index) {
      ResidualScriptPlan::SourceList& sources = plan.sources[index];
      const auto add = [&](std::uint8_t text) { sources.texts[sources.count++] = text; };
      if (plan.plots_nothing(index)) {
        add(kNothingSource);
        continue;
      }
      add(kPointsSource);
      add(kVectorsSource);
      if (!plan.grid[index].empty()) add(kGridSource);
      if (plan.flagged[index].empty()) continue;
      add(kFlaggedSource);
      const ResidualScriptPlan::FlaggedBlocks& blocks = plan.flagged_blocks[index];
      if (!plan.name_boxes[index].empty()) add(kNameBoxesSource);
      if (blocks.names) add(kNamesSource);
      if (blocks.names_to_left) add(kNamesToLeftSource);
    }
  });
  for (PicturePlan& picture : plan.pictures) finish_picture(picture, inputs);
  return plan;
}

}  // namespace plots
