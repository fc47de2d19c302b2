#include "residual_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "common/analysis/flagged_vectors.h"
#include "common/analysis/point_density.h"
#include "common/analysis/vector_lengths.h"
#include "common/analysis/vector_scale.h"
#include "common/gnuplot/arrow_style.h"
#include "common/gnuplot/gnuplot_text.h"
#include "common/parallel/kept_in_order.h"
#include "common/parallel/parts.h"
#include "common/plan/hover_texts.h"
#include "common/plan/picture_names.h"
#include "common/reading/name_index.h"
#include "common/reading/packed_names.h"
#include "common/system/unset_allocator.h"
#include "imgplot/flagged_images.h"
#include "imgplot/residual_key.h"

namespace plots {
namespace {

// The ranges of a picture of an image area: about the coordinates' origin, or from it with
// -origin corner.
void frame_image_area(PicturePlan& picture, double width, double height, CoordinateOrigin origin) {
  if (origin == CoordinateOrigin::corner) {
    picture.x_range = {0, width};
    picture.y_range = {0, height};
    return;
  }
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
  picture.x_range = widened_by_a_tenth(x_low, x_high);
  picture.y_range = widened_by_a_tenth(y_low, y_high);
  return true;
}

// The frame of a picture of the points [first, end), of one block (or of all, with block
// npos), as -frame says; largest_area is largest_image_area(file), found once for all pictures.
void frame_picture(PicturePlan& picture, const ResidualFile& file, const PlotOptions& options, std::size_t block,
                   std::pair<double, double> largest_area) {
  const std::span<const ResidualPoint> points(file.points.data() + picture.first, picture.end - picture.first);
  if (options.frame == FrameMode::data && frame_points(picture, points)) return;
  if (options.frame == FrameMode::all) {
    frame_image_area(picture, largest_area.first, largest_area.second, options.origin);
  } else if (block < file.blocks.size()) {
    frame_image_area(picture, file.blocks[block].width, file.blocks[block].height, options.origin);
  } else {
    frame_image_area(picture, file.width, file.height, options.origin);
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

// The RMS of each block, worked out on every core, in parts of blocks of about kPartSize
// points each on average.
std::vector<double> image_rms_values(const ResidualFile& file) {
  std::vector<double> values(file.blocks.size());
  for_each_part(values.size(), runs_per_part(file.blocks.size(), file.points.size()),
                [&](std::size_t, std::size_t begin, std::size_t end) {
                  for (std::size_t block = begin; block < end; ++block) values[block] = image_rms(file, block);
                });
  return values;
}

// How many bins along the distance the radial panel's means take.
constexpr std::size_t kRadialBins = 20;

// The summary's radial panel: the radial component of every residual (along the line from its
// image's centre) against its distance from that centre, and the mean of each of kRadialBins
// bins of the distance with kFewestGridPoints points or more. A lens distortion left in shows as
// a curve away from zero; noise as a cloud about it.
ScatterPanel radial_panel(const ResidualFile& file, const PlotOptions& options) {
  const std::string unit(unit_text(options.unit));
  ScatterPanel panel;
  panel.title = "radial residual against the distance from the image centre";
  panel.x_label = "distance from the image centre (" + unit + ")";
  panel.y_label = "radial residual (" + unit + ")";
  const bool from_corner = options.origin == CoordinateOrigin::corner;
  std::vector<PlanePoint> all;
  all.reserve(file.points.size());
  const auto add_block = [&](std::size_t first, std::size_t end, double width, double height) {
    const double x0 = from_corner ? width / 2 : 0;
    const double y0 = from_corner ? height / 2 : 0;
    for (std::size_t at = first; at < end; ++at) {
      const ResidualPoint& p = file.points[at];
      const double dx = p.x - x0;
      const double dy = p.y - y0;
      const double r = std::hypot(dx, dy);
      const double radial = (p.vx * dx + p.vy * dy) / r;
      if (r > 0 && std::isfinite(r) && std::isfinite(radial)) all.push_back({r, radial});
    }
  };
  if (file.blocks.empty()) {
    add_block(0, file.points.size(), file.width, file.height);
  } else {
    for (std::size_t block = 0; block < file.blocks.size(); ++block)
      add_block(file.blocks[block].first_point, block_end(file, block), file.blocks[block].width,
                file.blocks[block].height);
  }
  if (all.empty()) return panel;
  double farthest = 0;
  for (const PlanePoint& point : all) farthest = std::max(farthest, point.x);
  std::vector<double> sums(kRadialBins, 0);
  std::vector<std::size_t> counts(kRadialBins, 0);
  for (const PlanePoint& point : all) {
    const std::size_t bin =
        std::min(kRadialBins - 1, static_cast<std::size_t>(point.x / farthest * static_cast<double>(kRadialBins)));
    sums[bin] += point.y;
    ++counts[bin];
  }
  for (std::size_t bin = 0; bin < kRadialBins; ++bin)
    if (counts[bin] >= kFewestGridPoints && std::isfinite(sums[bin]))
      panel.means.push_back({farthest * (static_cast<double>(bin) + 0.5) / static_cast<double>(kRadialBins),
                             sums[bin] / static_cast<double>(counts[bin])});
  // Every n-th point where there are more than a panel needs.
  const std::size_t every = (all.size() + kMostScatterPoints - 1) / kMostScatterPoints;
  for (std::size_t at = 0; at < all.size(); at += every) panel.points.push_back(all[at]);
  return panel;
}

// The block the picture at `index` draws: order's where it gives one, the index's otherwise.
std::size_t block_in(std::span<const std::size_t> order, std::size_t index) {
  return index < order.size() ? order[index] : index;
}

// The blocks by their RMS |v|, the highest first (of equal ones the first in the file first).
std::vector<std::size_t> blocks_by_rms(std::span<const double> rms) {
  std::vector<std::size_t> blocks(rms.size());
  for (std::size_t block = 0; block < blocks.size(); ++block) blocks[block] = block;
  std::stable_sort(blocks.begin(), blocks.end(), [&](std::size_t a, std::size_t b) { return rms[a] > rms[b]; });
  return blocks;
}

// The most flagged images the summary names.
constexpr std::size_t kMostNamedImages = 10;

// The summary: each image's RMS of |v| in file order, the flagged images named (at most
// kMostNamedImages, the highest first), and the histogram of |v| over every point.
SummaryPlan plan_residual_summary(const ResidualFile& file, const PlotOptions& options, std::string_view picture,
                                  std::span<const double> lengths, std::span<const double> rms,
                                  const std::vector<bool>& flagged_images) {
  const std::string unit(unit_text(options.unit));
  SummaryPlan summary;
  summary.name = summary_picture_name(picture);
  summary.title = "Distribution of the residuals - " + std::string(options.input_name);
  if (!file.blocks.empty()) {
    BarPanel bars;
    bars.title = "RMS |v| of each image";
    bars.x_label = "image (in file order)";
    bars.y_label = "RMS |v| (" + unit + ")";
    // In file order, or by -order rms the highest first: bar i shows block order[i].
    std::vector<std::size_t> order(rms.size());
    for (std::size_t block = 0; block < order.size(); ++block) order[block] = block;
    if (options.order_by_rms) {
      order = blocks_by_rms(rms);
      bars.x_label = "image (by RMS |v|, the highest first)";
    }
    std::vector<std::size_t> bar_of(rms.size());
    for (std::size_t bar = 0; bar < order.size(); ++bar) {
      bars.heights.push_back(rms[order[bar]]);
      bar_of[order[bar]] = bar;
    }
    for (const std::size_t block : flagged_images_by_rms(flagged_images, rms, kMostNamedImages))
      bars.named.push_back({bar_of[block], std::string(block_name(file, block))});
    summary.bars.push_back(std::move(bars));
  }
  HistogramPanel histogram;
  histogram.title = "|v| of every point";
  histogram.x_label = "|v| (" + unit + ")";
  histogram.histogram = histogram_of(lengths);
  histogram.from_zero = true;
  if (!histogram.histogram.counts.empty()) summary.histograms.push_back(std::move(histogram));
  ScatterPanel radial = radial_panel(file, options);
  if (!radial.points.empty()) summary.scatters.push_back(std::move(radial));
  return summary;
}

// How many pictures the neighbour distances of -autoscale are taken in, at most.
constexpr std::size_t kNeighbourPictures = 25;

// The flagged residuals whose names are drawn, at their points, with their vectors as drawn.
std::vector<NamedPoint> named_residuals(const ResidualFile& file, std::span<const FlaggedResidual> flagged,
                                        double scale) {
  return named_points(flagged, [&](const FlaggedResidual& residual) {
    const ResidualPoint& point = file.points[residual.point];
    return NamedPoint{{point.x, point.y}, residual.name, {point.vx * scale, point.vy * scale}};
  });
}

}  // namespace

namespace {

// A flagged residual of a picture, by its point, so that the names and images of all are found
// in one walk: the pictures' points follow each other in the file's order.
struct PointAndMark {
  std::size_t point;
  FlaggedResidual* mark;
};
using FlaggedByPoint = std::vector<PointAndMark, UnsetAllocator<PointAndMark>>;

VectorComponents residual_components(const ResidualFile& file, std::size_t point) {
  return {file.points[point].vx, file.points[point].vy};
}

// Without the lengths of all (only a few of the longest flagged), many pictures of one image
// each, following each other, all at once: each picture on one thread, as one alone would be
// (up to kFlaggedOnOneCore points). None where that does not hold.
std::optional<FlaggedRuns> few_longest_of_each(const ResidualFile& file, const PlotOptions& options,
                                               std::span<const double> lengths, std::span<const PicturePlan> pictures) {
  if (!(lengths.empty() && flags_few_longest(options) && pictures.size() > 1)) return std::nullopt;
  std::vector<std::size_t> starts{pictures.front().first};
  for (const PicturePlan& picture : pictures) {
    if (picture.first != starts.back() || picture.end - picture.first > kFlaggedOnOneCore) return std::nullopt;
    starts.push_back(picture.end);
  }
  return few_longest_vectors_of_runs(starts, options.worst,
                                     [&](std::size_t point) { return residual_components(file, point); });
}

// A picture's flagged residuals, the longest first (their places counted from its first point),
// and by point, where the file names its points.
void mark_flagged(const PicturePlan& picture, std::span<const std::size_t> longest_first,
                  std::span<const FlaggedVectors::ByIndex> by_index, bool named, FlaggedResidualList& residuals,
                  FlaggedByPoint& by_point) {
  residuals.resize(longest_first.size());
  const std::size_t first = by_point.size();
  if (named) by_point.resize(first + by_index.size());
  for_each_part(residuals.size(), balanced_part_size(residuals.size()),
                [&](std::size_t, std::size_t begin, std::size_t end) {
                  for (std::size_t at = begin; at < end; ++at) {
                    FlaggedResidual mark;
                    mark.point = picture.first + longest_first[at];
                    residuals[at] = mark;
                    if (named) {
                      const auto [point, rank] = by_index[at];
                      by_point[first + at] = {picture.first + point, &residuals[rank]};
                    }
                  }
                });
}

// Names the flagged residuals, in one walk in point order, in parts on every core, each part
// starting at its first point's name, found from an index of the names, and its image; with
// image_names each name is followed by its image's, made in name_text.
void name_flagged_residuals(const ResidualFile& file, std::span<const PointAndMark> by_point, bool image_names,
                            std::vector<char, UnsetAllocator<char>>& name_text) {
  const PackedNames names(*file.point_names);
  const NameIndex name_index(names);
  // Where each part's names made of a point's and its image's start in name_text.
  const std::vector<std::size_t> made_bytes =
      part_offsets(by_point.size(), kNamingPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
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
        return bytes;
      });
  if (made_bytes.back() == 0) return;
  // "573 (img00002)": made in a text that is not moved while the views are taken.
  name_text.resize(made_bytes.back());
  for_each_part(by_point.size(), kNamingPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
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
}

}  // namespace

std::vector<FlaggedResidualList> flag_residuals(const ResidualFile& file, const PlotOptions& options,
                                                std::span<const double> lengths, std::span<const PicturePlan> pictures,
                                                bool image_names, std::vector<char, UnsetAllocator<char>>& name_text) {
  std::vector<FlaggedResidualList> flagged(pictures.size());
  FlaggedByPoint by_point;
  const std::optional<FlaggedRuns> runs = few_longest_of_each(file, options, lengths, pictures);
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const PicturePlan& picture = pictures[index];
    if (runs) {
      const std::size_t first = runs->starts[index];
      const std::size_t count = runs->starts[index + 1] - first;
      mark_flagged(picture, std::span(runs->vectors.longest_first).subspan(first, count),
                   std::span(runs->vectors.by_index).subspan(first, count), file.point_names.has_value(),
                   flagged[index], by_point);
      continue;
    }
    const std::size_t count = picture.end - picture.first;
    const FlaggedVectors own = longest_vectors(
        count, options.worst, options.threshold, lengths.empty() ? lengths : lengths.subspan(picture.first, count),
        [&](std::size_t at) { return residual_components(file, picture.first + at); });
    mark_flagged(picture, own.longest_first, own.by_index, file.point_names.has_value(), flagged[index], by_point);
  }
  if (file.point_names) name_flagged_residuals(file, by_point, image_names, name_text);
  return flagged;
}

namespace {

// Which pictures a run draws: one of all points; with -perimage one of each image; with -sheet
// every image as a panel of its own, like -perimage, but all of them in one frame on one
// picture (or a few).
struct PictureLayout {
  bool sheet = false;
  bool per_image = false;
  bool each_image() const { return sheet || per_image; }
};

PictureLayout picture_layout(const ResidualFile& file, const PlotOptions& options) {
  const bool sheet = options.sheet && !file.blocks.empty();
  return {.sheet = sheet, .per_image = !sheet && options.per_image && !file.blocks.empty()};
}

// The pictures: their names, the points each draws, their ranges and their axes' labels; on a
// sheet the blocks in `order` where it gives one.
std::vector<PicturePlan> plan_pictures(const ResidualFile& file, const ScriptInputs& inputs, PictureLayout layout,
                                       std::span<const std::size_t> order) {
  const PlotOptions& options = inputs.options;
  std::vector<std::string> names =
      plan_picture_names(options, inputs.base_name, layout.per_image ? file.blocks.size() : 0);
  std::vector<PicturePlan> pictures(layout.each_image() ? file.blocks.size() : 1);
  PicturePlan whole;  // the frame of all points
  whole.end = file.points.size();
  const std::pair<double, double> largest_area = largest_image_area(file);
  frame_picture(whole, file, options, std::size_t(-1), largest_area);
  // The titles of pictures and panels of images hold the images' names.
  if (layout.each_image()) {
    const auto holds_brace = [](std::string_view text) { return text.find_first_of("{}") != std::string_view::npos; };
    bool brace = holds_brace(options.input_name);
    for (std::size_t block = 0; block < file.blocks.size() && !brace; ++block)
      brace = holds_brace(block_name(file, block));
    pictures.front().plain_terminal_text = brace;
  }
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    PicturePlan& picture = pictures[index];
    if (!layout.sheet) picture.name = std::move(names[index]);
    if (layout.each_image()) {
      const std::size_t block = block_in(order, index);
      if (layout.per_image) picture.image_name = block_name(file, block);
      picture.first = file.blocks[block].first_point;
      picture.end = block_end(file, block);
      if (layout.per_image) frame_picture(picture, file, options, block, largest_area);
    } else {
      picture.end = file.points.size();
    }
    if (!layout.per_image) {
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
  return pictures;
}

// The sheets: kMostSheetPanels images on each, in the pictures' order, each panel titled with
// its image's name and figures (with -fit the terms it finds). Names the pictures (the panels)
// after their sheets.
SheetPlan plan_sheets(const ResidualFile& file, const ScriptInputs& inputs, std::vector<PicturePlan>& pictures,
                      std::span<const double> rms, std::span<const ImageFit> fits, std::span<const std::size_t> order) {
  const PlotOptions& options = inputs.options;
  SheetPlan sheets;
  const std::size_t count = (pictures.size() + kMostSheetPanels - 1) / kMostSheetPanels;
  sheets.names = sheet_names(picture_name(options, inputs.base_name), count);
  for (std::size_t page = 0; page < count; ++page) {
    const std::size_t first = page * kMostSheetPanels;
    const std::size_t end = std::min(first + kMostSheetPanels, pictures.size());
    sheets.starts.push_back(first);
    for (std::size_t index = first; index < end; ++index) pictures[index].name = sheets.names[page];
  }
  for (std::size_t index = 0; index < file.blocks.size(); ++index) {
    const std::size_t block = block_in(order, index);
    const std::size_t points = block_end(file, block) - file.blocks[block].first_point;
    sheets.panel_names.push_back(block_name(file, block));
    // An image without points has no RMS: "-", as the -stats table shows it.
    std::string figures = std::to_string(points).append(points == 1 ? " pt\nRMS " : " pts\nRMS ");
    if (points == 0)
      figures.append("-");
    else
      figures.append(micrometres_text(rms[block])).append(" ").append(unit_text(options.unit));
    // The fit's significant terms, in words, on a line of their own.
    if (block < fits.size())
      if (const std::string terms = fitted_terms_text(fits[block], unit_text(options.unit)); !terms.empty())
        figures.append("\n").append(terms);
    sheets.panel_figures.push_back(std::move(figures));
  }
  return sheets;
}

// Whether a picture is the last panel of its sheet, which the sheet's key goes with.
bool ends_sheet(std::size_t pictures, std::size_t index) {
  return index + 1 == pictures || (index + 1) % kMostSheetPanels == 0;
}

// What colours the points and vectors: the vectors' lengths, or the images (each its own
// colour, or by number on the palette where there are more images than colours).
ResidualScriptPlan::ColorColumn plan_color_column(const ResidualFile& file, const PlotOptions& options) {
  // A density image draws no point or vector of its own to colour.
  if (options.density) return ResidualScriptPlan::ColorColumn::none;
  const bool image_colors = options.color == ColorMode::image && !file.blocks.empty();
  if (options.color == ColorMode::length) return ResidualScriptPlan::ColorColumn::length;
  if (options.color == ColorMode::direction) return ResidualScriptPlan::ColorColumn::direction;
  if (image_colors && file.blocks.size() > kMostImageColors) return ResidualScriptPlan::ColorColumn::image_number;
  if (image_colors) return ResidualScriptPlan::ColorColumn::image_rgb;
  return ResidualScriptPlan::ColorColumn::none;
}

// Whether the grid's means are coloured by their direction, the points and vectors drawn or not.
bool colors_grid_by_direction(const PlotOptions& options) {
  return options.color == ColorMode::direction && options.grid_columns > 0;
}

// Whether the colours are on the palette, with its colour box.
bool colors_on_palette(ResidualScriptPlan::ColorColumn column) {
  return column == ResidualScriptPlan::ColorColumn::length || column == ResidualScriptPlan::ColorColumn::image_number ||
         column == ResidualScriptPlan::ColorColumn::direction;
}

// Every vector's length where one is drawn or counted, or where more than a few of the
// longest are flagged; none otherwise.
LengthList needed_lengths(const ResidualFile& file, const PlotOptions& options) {
  if (!(options.automatic_scale || options.legend || (options.flags_vectors() && !flags_few_longest(options)) ||
        options.color == ColorMode::length || options.summary))
    return {};
  return vector_lengths(file.points.size(),
                        [&](std::size_t index) { return std::hypot(file.points[index].vx, file.points[index].vy); });
}

bool any_flagged(const ResidualScriptPlan& plan) {
  return std::any_of(plan.flagged.begin(), plan.flagged.end(),
                     [](const FlaggedResidualList& picture) { return !picture.empty(); });
}

// Each picture's key entries (a sheet's with its last panel only, of all its images).
std::vector<std::vector<KeyEntry>> plan_key_entries(const ResidualFile& file, const PlotOptions& options,
                                                    const ResidualScriptPlan& plan, PictureLayout layout,
                                                    const ResidualStatistics* statistics) {
  std::vector<std::vector<KeyEntry>> entries(plan.pictures.size());
  const bool flagged_anywhere = any_flagged(plan);
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    if (layout.sheet && !ends_sheet(plan.pictures.size(), index)) continue;
    if (options.legend) {
      const ImageStatistics* shown = statistics == nullptr ? nullptr
                                     : layout.per_image    ? &statistics->images[index]
                                                           : &statistics->all;
      entries[index] =
          residual_key_entries(options, shown, layout.sheet ? flagged_anywhere : !plan.flagged[index].empty());
    }
    // The density's shades have a key of their own, -legend or not, as a colour box would.
    if (options.density) {
      const std::vector<KeyEntry> room = density_key_room(file.points.size());
      entries[index].insert(entries[index].begin(), room.begin(), room.end());
    }
    // Each image its entry, so that its colour tells which it is.
    if (plan.color_column == ResidualScriptPlan::ColorColumn::image_rgb) {
      const std::size_t first = layout.per_image ? index : 0;
      const std::size_t end = layout.per_image ? index + 1 : file.blocks.size();
      for (std::size_t block = first; block < end; ++block)
        entries[index].push_back(image_key_entry(kImageColors[block], block_name(file, block)));
    }
  }
  return entries;
}

// The picture of the largest frame, which the panel's side and the canvas are chosen for.
std::size_t largest_picture(std::span<const PicturePlan> pictures) {
  const auto area = [](const PicturePlan& p) {
    return std::fabs(p.x_range.high - p.x_range.low) * std::fabs(p.y_range.high - p.y_range.low);
  };
  std::size_t largest = 0;
  for (std::size_t index = 1; index < pictures.size(); ++index)
    if (area(pictures[index]) > area(pictures[largest])) largest = index;
  return largest;
}

// The panel of the keys, the reference vector and the colour box: the same on every picture,
// so that the key stays in its place, as wide as the widest key. Below a sheet's panels, where
// it stands beside the reference vector and the colour box; a sheet less than twice the panel
// high has no room for it: no key then (the entries are dropped), and the colour box where
// gnuplot puts it.
SidePanel plan_panel(const ScriptInputs& inputs, PictureLayout layout, std::vector<std::vector<KeyEntry>>& entries,
                     bool color_box, const PicturePlan& largest) {
  if (!layout.sheet) return plan_side_panel(inputs, entries, color_box, largest.x_range, largest.y_range);
  SidePanel panel;
  for (const std::vector<KeyEntry>& picture_entries : entries)
    panel = larger_panel(panel, side_panel(picture_entries, color_box, PanelSide::bottom));
  panel.side = PanelSide::bottom;
  const double line = terminal_info(inputs.options.terminal).character.height;
  if (!(2 * panel.size * line <= picture_size(inputs.profile, inputs.options).height)) {
    panel = {};
    panel.side = PanelSide::none;
    for (std::vector<KeyEntry>& picture_entries : entries) picture_entries.clear();
  }
  return panel;
}

// The canvas: a sheet's, from its layout (made here); with -perimage or -frame one of the
// largest frame's shape, so that a 3:2 image does not leave a third of a square blank and the
// pictures compare; the options' size otherwise.
std::optional<PictureSize> plan_canvas(const ScriptInputs& inputs, ResidualScriptPlan& plan, const SidePanel& panel,
                                       const PicturePlan& largest) {
  const PlotOptions& options = inputs.options;
  const PlotRange x = range_as_drawn(largest.x_range);
  const PlotRange y = range_as_drawn(largest.y_range);
  if (plan.sheet) {
    // png's character cell, as the same share of this terminal's default canvas (its larger
    // side, which a sheet's canvas takes) as of png's.
    const PictureSize png_canvas =
        default_picture_size(TerminalKind::png, inputs.profile.default_pixels, inputs.profile.default_inches);
    const PictureSize own_canvas =
        default_picture_size(options.terminal, inputs.profile.default_pixels, inputs.profile.default_inches);
    const PictureSize png_character = terminal_info(TerminalKind::png).character;
    const double share = std::max(own_canvas.width, own_canvas.height) / std::max(png_canvas.width, png_canvas.height);
    const PictureSize choosing = {png_character.width * share, png_character.height * share};
    const double title_scale = sheet_title_scale(picture_size(inputs.profile, options), own_canvas);
    plan.sheet->title_points = sheet_title_points(title_scale);
    plan.sheet->layout = plan_sheet_layout(
        std::min(plan.pictures.size(), kMostSheetPanels), std::fabs((y.high - y.low) / (x.high - x.low)),
        picture_size(inputs.profile, options), terminal_info(options.terminal).character,
        panel.size > 0 ? panel.size - kXTicLines + 1 : 1, !options.size, choosing, title_scale);
    return plan.sheet->layout.canvas;
  }
  if (options.size || !(options.per_image || options.frame_given)) return options.size;
  const bool right = panel.size > 0 && panel.side == PanelSide::right;
  const bool bottom = panel.size > 0 && panel.side == PanelSide::bottom;
  return fitted_canvas(options.terminal, picture_size(inputs.profile, options), x, y,
                       right ? panel.size : kDefaultRightCharacters, bottom ? panel.size : kDefaultBottomLines);
}

// Each picture's frame on the canvas (a sheet's panels where its layout puts them), and with
// it the picture's canvas, panel, fixed graph and tics.
std::vector<PictureFrame> plan_frames(const ScriptInputs& inputs, ResidualScriptPlan& plan, const SidePanel& panel,
                                      const std::optional<PictureSize>& canvas) {
  const PlotOptions& options = inputs.options;
  std::vector<PictureFrame> frames;
  frames.reserve(plan.pictures.size());
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    PicturePlan& picture = plan.pictures[index];
    if (!options.size) picture.canvas = canvas;
    if (plan.sheet) {
      // A panel's graph, where the sheet's layout puts it; the margins are the layout's.
      const PictureSize graph = plan.sheet->layout.graph;
      frames.push_back(
          {range_as_drawn(picture.x_range), range_as_drawn(picture.y_range),
           PictureGeometry{*canvas, terminal_info(options.terminal).character, 0, 0, graph.width, graph.height}});
    } else {
      picture.panel = panel;
      // Images of one camera share their ranges: the frame of the one before serves.
      const bool same_ranges = index > 0 && same_range(picture.x_range, plan.pictures[index - 1].x_range) &&
                               same_range(picture.y_range, plan.pictures[index - 1].y_range);
      frames.push_back(same_ranges ? frames.back()
                                   : plan_frame(inputs, picture.x_range, picture.y_range, panel, canvas));
      picture.fixed_graph = graph_to_fix(panel, frames.back().geometry);
    }
    if (plan.sheet || options.grid_columns > 0 || panel.laid_out()) picture.tic_steps = tic_steps(frames.back());
  }
  return frames;
}

// Each picture's image area: its image's, or where it pools the images the last block's.
std::vector<ResidualScriptPlan::ImageArea> plan_image_areas(const ResidualFile& file, const PlotOptions& options,
                                                            std::span<const PicturePlan> pictures, PictureLayout layout,
                                                            std::span<const std::size_t> order) {
  std::vector<ResidualScriptPlan::ImageArea> areas;
  areas.reserve(pictures.size());
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    PicturePlan area;
    const std::size_t block = block_in(order, index);
    if (layout.each_image())
      frame_image_area(area, file.blocks[block].width, file.blocks[block].height, options.origin);
    else
      frame_image_area(area, file.width, file.height, options.origin);
    areas.push_back({area.x_range, area.y_range});
  }
  return areas;
}

// The one scale of every picture, so that they compare: chosen for the largest of their
// frames, and with -autoscale for the median neighbour distance of a few pictures spread over
// the run.
VectorScalePlan plan_scale(const ResidualFile& file, const PlotOptions& options, const ResidualScriptPlan& plan,
                           std::span<const PictureFrame> frames, std::span<const double> lengths) {
  double largest_side = 0;
  for (const PictureFrame& frame : frames) largest_side = std::max(largest_side, larger_side(frame));
  std::vector<double> neighbour_distances;
  const std::size_t every = (plan.pictures.size() + kNeighbourPictures - 1) / kNeighbourPictures;
  for (std::size_t index = 0; options.automatic_scale && index < plan.pictures.size(); index += every) {
    const PicturePlan& picture = plan.pictures[index];
    const auto position = [&](std::size_t point) {
      const ResidualPoint& at = file.points[picture.first + point];
      return PlanePoint{at.x, at.y};
    };
    if (const double distance = frame_neighbour_distance(picture.end - picture.first, position, frames[index]);
        distance > 0)
      neighbour_distances.push_back(distance);
  }
  double neighbour_distance = 0;
  if (!neighbour_distances.empty()) {
    const auto middle = neighbour_distances.begin() + static_cast<std::ptrdiff_t>(neighbour_distances.size() / 2);
    std::nth_element(neighbour_distances.begin(), middle, neighbour_distances.end());
    neighbour_distance = *middle;
  }
  VectorScalePlan scale = plan_vector_scale(options, lengths, largest_side, neighbour_distance);
  // On a sheet's small panels, a typical long residual is drawn a share of a panel's width at
  // least: the round scale that does it, where the one chosen draws it shorter.
  if (plan.sheet && options.automatic_scale && scale.typical_length > 0 && !frames.empty()) {
    const double width = std::fabs(frames.front().x.high - frames.front().x.low);
    const double least = kSheetVectorShare * width / scale.typical_length;
    if (std::isfinite(least) && least > 0 && scale.scale < least) {
      double round = round_down_to_1_2_5(least);
      if (round < least) round = next_larger_1_2_5(round);
      scale.scale = round;
    }
  }
  return scale;
}

// The colour box: of the images' numbers, or of the lengths (length_color_box).
std::optional<ColorBox> plan_color_box(const ResidualFile& file, const PlotOptions& options,
                                       const ResidualScriptPlan& plan, std::span<const double> lengths) {
  if (plan.color_column == ResidualScriptPlan::ColorColumn::direction || colors_grid_by_direction(options))
    return direction_color_box();
  if (!colors_on_palette(plan.color_column)) return std::nullopt;
  ColorBox box;
  if (plan.color_column == ResidualScriptPlan::ColorColumn::image_number) {
    box.low = 1;
    box.high = static_cast<double>(file.blocks.size());
    box.label = "image number";
    return box;
  }
  std::vector<double> flagged_lengths;
  for (const FlaggedResidualList& flagged : plan.flagged)
    for (const FlaggedResidual& residual : flagged) flagged_lengths.push_back(lengths[residual.point]);
  return length_color_box(lengths, std::move(flagged_lengths), 1.0,
                          "residual length (" + std::string(unit_text(options.unit)) + ")");
}

// A walk over the residuals of a picture whose points start at `first` in the file.
auto residual_samples(const ResidualFile& file, std::size_t first) {
  return [&file, first](std::size_t begin, std::size_t end, auto add) {
    for (std::size_t item = begin; item < end; ++item) {
      const ResidualPoint& point = file.points[first + item];
      add(item, GridSample{point.x, point.y, point.vx, point.vy});
    }
  };
}

// The grid's means, pooled over the images a picture shows, each picture's blunders (longer
// than kBlunderRmsLengths RMS lengths of its residuals) left out, drawn at the scale that draws
// the RMS length of all residuals as long as a cell of the largest frame, no arrow leaving its
// cell.
void plan_grid(ResidualScriptPlan& plan, const ResidualFile& file, const PlotOptions& options,
               std::span<const PictureFrame> frames, std::size_t largest) {
  plan.grid.resize(plan.pictures.size());
  if (options.grid_columns == 0) return;
  GridMeans means;
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    const PicturePlan& picture = plan.pictures[index];
    const double rms = grid_rms_length(picture.end - picture.first, [&](std::size_t point) {
      const ResidualPoint& at = file.points[picture.first + point];
      return VectorComponents{at.vx, at.vy};
    });
    plan.grid[index] =
        means.cells(picture.end - picture.first, grid_shape(frames[index].x, frames[index].y, options.grid_columns),
                    blunder_length(rms), residual_samples(file, picture.first));
  }
  const double rms = grid_rms_length(file.points.size(), [&](std::size_t point) {
    return VectorComponents{file.points[point].vx, file.points[point].vy};
  });
  const double cell = grid_shape(frames[largest].x, frames[largest].y, options.grid_columns).cell;
  plan.grid_scale.typical_length = rms;
  const double scale = grid_vector_scale(rms, cell, plan.grid);
  plan.grid_scale.scale = scale > 0 ? scale : kDefaultVectorScale;
  plan.grid_scale.chosen = true;
  plan.grid_by_direction = options.color == ColorMode::direction;
  if (plan.grid_by_direction)
    for (std::vector<GridCell>& cells : plan.grid) plan.grid_significant.push_back(significant_first(cells));
}

// Each picture's density image on its frame's pixels, in shades the pictures share; and the
// shades' entries in the keys, in place of the room kept for them (their first entries). The
// pictures one after another (a picture of many points is counted on every core): pictures of
// a few hundred points each take a moment together.
void plan_density(ResidualScriptPlan& plan, const ResidualFile& file, const PlotOptions& options,
                  std::span<const PictureFrame> frames, std::vector<std::vector<KeyEntry>>& entries) {
  if (!options.density) return;
  plan.density.resize(plan.pictures.size());
  PointDensity density;
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    const PicturePlan& picture = plan.pictures[index];
    DensityPlan& image = plan.density[index];
    image.counts = density.counts(picture.end - picture.first,
                                  density_shape(frames[index], options.terminal, picture.end - picture.first),
                                  residual_samples(file, picture.first));
    image.source = density_source(image.counts.shape);
  }
  std::uint32_t most = 0;
  for (const DensityPlan& image : plan.density) most = std::max(most, image.counts.most);
  const std::vector<DensityShade> shades = density_shades(most);
  for (DensityPlan& image : plan.density) image.shades = shades;
  for (std::vector<KeyEntry>& picture_entries : entries)
    if (picture_entries.size() >= kMostDensityShades) put_density_key_entries(picture_entries, shades, most);
}

// The keys, level with the highest graph of them all, the same on every picture, with their
// reference vectors (the grid's where there is one, its arrows' scale being the one to read);
// and the colour box, on every picture, or on a sheet once, before its first panel, below
// the key of its last.
void plan_keys(ResidualScriptPlan& plan, const PlotOptions& options, std::vector<std::vector<KeyEntry>>& entries,
               std::span<const PictureFrame> frames, const SidePanel& panel, const std::optional<ColorBox>& color_box) {
  const bool sheet = plan.sheet.has_value();
  double key_top = 0;
  for (const PictureFrame& frame : frames) key_top = std::max(key_top, graph_top(frame.geometry));
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    PicturePlan& picture = plan.pictures[index];
    if (options.legend && (!sheet || (ends_sheet(plan.pictures.size(), index) && panel.side != PanelSide::none))) {
      PictureKey key;
      key.entries = std::move(entries[index]);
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
  if (color_box && sheet) {
    const auto keyed = std::find_if(plan.pictures.begin(), plan.pictures.end(),
                                    [](const PicturePlan& picture) { return picture.key.has_value(); });
    PicturePlan& first = plan.pictures.front();
    first.color_box = color_box;
    lay_out_color_box(*first.color_box, keyed == plan.pictures.end() ? nullptr : &*keyed->key, frames.front().geometry,
                      panel);
  }
}

// The styles of the marks the run draws, set once for every picture, with the first.
std::vector<std::string> plan_style_lines(const ResidualScriptPlan& plan, const ScriptInputs& inputs,
                                          std::span<const PictureFrame> frames, std::size_t largest) {
  const PlotOptions& options = inputs.options;
  const bool any_reference = std::any_of(plan.pictures.begin(), plan.pictures.end(), [](const PicturePlan& picture) {
    return picture.key && picture.key->reference.drawn_length != 0;
  });
  std::vector<std::string> lines = extra_style_lines(
      inputs.profile, {.flagged = any_flagged(plan),
                       .colored_vectors = colors_on_palette(plan.color_column),
                       .image_colored_vectors = plan.color_column == ResidualScriptPlan::ColorColumn::image_rgb,
                       .reference_vector = any_reference});
  if (options.grid_columns == 0) return lines;
  if (plan.color_column == ResidualScriptPlan::ColorColumn::none && !options.density)
    lines.push_back(arrow_style_line(ArrowStyle::light, "nohead lw 1 lc rgb '" + std::string(kLightColor) + "'"));
  // A cell's width as a share of the picture's: a panel's graph on a sheet.
  const PictureGeometry& geometry = frames[largest].geometry;
  const double graph_share = plan.sheet ? plan.sheet->layout.graph.width / plan.sheet->layout.canvas.width
                                        : geometry.graph_width / geometry.picture.width;
  for (std::string& line : grid_arrow_style_lines(graph_share / static_cast<double>(options.grid_columns),
                                                  plan.sheet.has_value(), plan.grid_by_direction))
    lines.push_back(std::move(line));
  return lines;
}

// Which side of its point each flagged name stands on, the boxes they are drawn over on svg,
// and so which blocks of names each picture has. Many pictures of a few flagged names each are
// placed on every core, each picture on one thread (as one alone is placed, up to
// kMostFlaggedNamesApart names); the others one after another, each on every core.
void place_flagged_names(ResidualScriptPlan& plan, const ResidualFile& file, const PlotOptions& options,
                         std::span<const PictureFrame> frames) {
  plan.flagged_blocks.resize(plan.pictures.size());
  plan.name_boxes.resize(plan.pictures.size());
  const auto place = [&](std::size_t index) {
    FlaggedResidualList& flagged = plan.flagged[index];
    ResidualScriptPlan::FlaggedBlocks& blocks = plan.flagged_blocks[index];
    const std::vector<NamedPoint> named = named_residuals(file, flagged, plan.scale.scale);
    plan.name_boxes[index] =
        place_flagged_names(std::span(flagged), named, frames[index], options, plan.sheet.has_value());
    for (const FlaggedResidual& residual : flagged)
      if (residual.named) (residual.to_left ? blocks.names_to_left : blocks.names) = true;
  };
  const auto placed_with_others = [&](std::size_t index) {
    return plan.pictures.size() > 1 && plan.flagged[index].size() <= kMostFlaggedNamesApart;
  };
  for_each_part(plan.pictures.size(), kPicturesPerPart, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t index = begin; index < end; ++index)
      if (!plan.flagged[index].empty() && placed_with_others(index)) place(index);
  });
  for (std::size_t index = 0; index < plan.pictures.size(); ++index)
    if (!plan.flagged[index].empty() && !placed_with_others(index)) place(index);
}

// The points with a hover text (-hover): on a picture of more than its share of kMostHoverTexts
// (a sheet's panels share them) the flagged first, then the longest residuals; the flagged
// residuals and the grid's cells with texts of their own besides, which alone carry them over a
// density image.
void plan_hover(ResidualScriptPlan& plan, const ResidualFile& file) {
  plan.hover = true;
  const std::size_t panels = plan.sheet ? plan.sheet->layout.columns * plan.sheet->layout.rows : 1;
  const std::size_t most = std::max<std::size_t>(1, kMostHoverTexts / std::max<std::size_t>(1, panels));
  plan.hover_texts.assign(plan.pictures.size(), 0);
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    const PicturePlan& picture = plan.pictures[index];
    const std::size_t count = picture.end - picture.first;
    const std::size_t cells = plan.grid.empty() ? 0 : plan.grid[index].size();
    plan.hover_texts[index] = plan.flagged[index].size() + cells;
    if (!plan.density.empty()) continue;
    plan.hover_texts[index] += std::min(count, most);
    if (count <= most) continue;
    const std::vector<bool> chosen = hovered_points(count, most, [&] {
      // The flagged, then the `most` longest residuals, the longest first (counted from the
      // picture's first point).
      std::vector<std::size_t> order;
      for (const FlaggedResidual& flagged : plan.flagged[index]) order.push_back(flagged.point - picture.first);
      std::vector<std::size_t> longest(count);
      std::iota(longest.begin(), longest.end(), std::size_t{0});
      const auto longer = [&](std::size_t a, std::size_t b) {
        const ResidualPoint& p = file.points[picture.first + a];
        const ResidualPoint& q = file.points[picture.first + b];
        return std::hypot(p.vx, p.vy) > std::hypot(q.vx, q.vy);
      };
      std::partial_sort(longest.begin(), longest.begin() + static_cast<std::ptrdiff_t>(most), longest.end(), longer);
      order.insert(order.end(), longest.begin(), longest.begin() + static_cast<std::ptrdiff_t>(most));
      return order;
    });
    if (plan.hovered.empty()) plan.hovered.assign(file.points.size(), true);
    std::copy(chosen.begin(), chosen.end(), plan.hovered.begin() + static_cast<std::ptrdiff_t>(picture.first));
  }
}

// The texts of the plot commands' sources, in the order of ResidualSource.
enum ResidualSource : std::uint8_t {
  kPointsSource,
  kVectorsSource,
  kGridSource,
  kFlaggedSource,
  kNamesSource,
  kNamesToLeftSource,
  kNameBoxesSource,
  kNothingSource,
  kDirectionGridSource,
  kDirectionNoiseSource,
  kCellHoverSource,
  kFlaggedHoverSource
};

// The point sources with -hover: the points drawn with their hover texts, a row "x y text", or
// "x y colour text" where a column colours them by image.
std::string hover_point_source(ResidualScriptPlan::ColorColumn column, const PlotOptions& options) {
  switch (column) {
    case ResidualScriptPlan::ColorColumn::image_rgb:
      return "'-' using 1:2:4:3 with labels hypertext point pt 5 lc rgb variable";
    case ResidualScriptPlan::ColorColumn::image_number:
      return "'-' using 1:2:4:3 with labels hypertext point pt 5 lc palette";
    case ResidualScriptPlan::ColorColumn::none:
      if (options.grid_columns > 0) return hover_points_source("pt 5 lc rgb '" + std::string(kLightColor) + "'");
      break;
    case ResidualScriptPlan::ColorColumn::length:
    case ResidualScriptPlan::ColorColumn::direction: break;
  }
  return hover_points_source("pt 5 lt 1");
}

std::vector<std::string> source_texts(ResidualScriptPlan::ColorColumn column, const PlotOptions& options) {
  std::vector<std::string> texts;
  switch (column) {
    case ResidualScriptPlan::ColorColumn::none:
      // Under the grid's means the points are drawn light.
      if (options.grid_columns > 0)
        texts = {"'-' with points pt 5 lc rgb '" + std::string(kLightColor) + "'",
                 "'-' " + vectors_in(ArrowStyle::light)};
      else
        texts = {"'-' with points pt 5", "'-' " + vectors_in(ArrowStyle::vector)};
      break;
    case ResidualScriptPlan::ColorColumn::length:
    case ResidualScriptPlan::ColorColumn::direction:
      texts = {"'-' with points pt 5", "'-' using 1:2:3:4:5 " + vectors_in(ArrowStyle::length_colored)};
      break;
    case ResidualScriptPlan::ColorColumn::image_rgb:
      texts = {"'-' using 1:2:3 with points pt 5 lc rgb variable",
               "'-' using 1:2:3:4:5 " + vectors_in(ArrowStyle::image_colored)};
      break;
    case ResidualScriptPlan::ColorColumn::image_number:
      texts = {"'-' using 1:2:3 with points pt 5 lc palette",
               "'-' using 1:2:3:4:5 " + vectors_in(ArrowStyle::length_colored)};
      break;
  }
  texts.emplace_back(kGridMeansSource);
  texts.push_back("'-' " + vectors_in(ArrowStyle::flagged));
  texts.push_back(flagged_names_source(options, false));
  texts.push_back(flagged_names_source(options, true));
  texts.push_back(flagged_name_boxes_source());
  texts.push_back("NaN");  // a function of no value: the frame alone
  texts.emplace_back(kGridMeansByDirectionSource);
  texts.emplace_back(kGridNoiseByDirectionSource);
  texts.push_back(hover_points_source(kCellHoverMarks));
  texts.push_back(hover_points_source(flagged_hover_marks()));
  if (options.hover) texts[kPointsSource] = hover_point_source(column, options);
  return texts;
}

// With -hover, the layer each source text draws: the one its key entry titles.
std::vector<std::uint8_t> source_text_layers(std::size_t texts) {
  std::vector<std::uint8_t> layers(texts, 0);
  const auto layer = [](ResidualLayer drawn) { return static_cast<std::uint8_t>(drawn); };
  layers[kPointsSource] = layer(ResidualLayer::points);
  layers[kVectorsSource] = layer(ResidualLayer::residuals);
  layers[kGridSource] = layers[kDirectionGridSource] = layer(ResidualLayer::grid_means);
  layers[kDirectionNoiseSource] = layer(ResidualLayer::grid_noise);
  layers[kFlaggedSource] = layer(ResidualLayer::flagged);
  return layers;
}

// The data sources of each picture's plot command: a few texts, made once, that every
// picture's list names (allocating nothing per picture). A picture's blocks of flagged
// residuals come only where it has some: gnuplot warns of an empty one.
void plan_sources(ResidualScriptPlan& plan, const PlotOptions& options) {
  plan.source_texts = source_texts(plan.color_column, options);
  if (options.hover) plan.source_layers = source_text_layers(plan.source_texts.size());
  plan.frames_alone_where_empty = !options.first_options_only();
  plan.sources.resize(plan.pictures.size());
  for_each_part(plan.pictures.size(), kPicturesPerPart, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t index = begin; index < end; ++index) {
      ResidualScriptPlan::SourceList& sources = plan.sources[index];
      const auto add = [&](std::uint8_t text) { sources.texts[sources.count++] = text; };
      if (plan.plots_nothing(index)) {
        add(kNothingSource);
        continue;
      }
      // With -hover the points come over the vectors, whose tails would otherwise catch the
      // mouse at their centres.
      if (plan.density.empty()) {
        if (!plan.hover) add(kPointsSource);
        add(kVectorsSource);
      } else if (plan.density[index].drawn()) {
        add(ResidualScriptPlan::kOwnDensity);
      }
      if (!plan.grid[index].empty() && plan.grid_by_direction) {
        if (plan.grid_significant[index] > 0) add(kDirectionGridSource);
        if (plan.grid_significant[index] < plan.grid[index].size()) add(kDirectionNoiseSource);
      } else if (!plan.grid[index].empty()) {
        add(kGridSource);
      }
      if (plan.hover && !plan.grid[index].empty()) add(kCellHoverSource);
      const bool flagged = !plan.flagged[index].empty();
      if (flagged) add(kFlaggedSource);
      if (plan.hover && plan.density.empty()) add(kPointsSource);
      if (!flagged) {
        if (sources.count == 0) add(kNothingSource);
        continue;
      }
      if (plan.hover) add(kFlaggedHoverSource);
      const ResidualScriptPlan::FlaggedBlocks& blocks = plan.flagged_blocks[index];
      if (!plan.name_boxes[index].empty()) add(kNameBoxesSource);
      if (blocks.names) add(kNamesSource);
      if (blocks.names_to_left) add(kNamesToLeftSource);
    }
  });
}

}  // namespace

ResidualScriptPlan plan_residual_script(const ResidualFile& file, const ScriptInputs& inputs,
                                        const ResidualStatistics* statistics) {
  const PlotOptions& options = inputs.options;
  const PictureLayout layout = picture_layout(file, options);
  ResidualScriptPlan plan;
  // Each image's RMS |v|, where a sheet, the summary, the order or the flags of images read it.
  const std::vector<double> rms =
      layout.sheet || options.summary || options.fit ? image_rms_values(file) : std::vector<double>();
  if (layout.sheet && options.order_by_rms) plan.picture_blocks = blocks_by_rms(rms);
  plan.pictures = plan_pictures(file, inputs, layout, plan.picture_blocks);
  if (options.frame == FrameMode::data)
    plan.image_areas = plan_image_areas(file, options, plan.pictures, layout, plan.picture_blocks);
  if (options.fit) plan.fits = fit_images(file, options);
  if (layout.sheet) plan.sheet = plan_sheets(file, inputs, plan.pictures, rms, plan.fits, plan.picture_blocks);
  plan.color_column = plan_color_column(file, options);
  const LengthList lengths = needed_lengths(file, options);
  plan.flagged = options.flags_vectors() ? flag_residuals(file, options, lengths, plan.pictures, !layout.each_image(),
                                                          plan.flagged_name_text)
                                         : std::vector<FlaggedResidualList>(plan.pictures.size());
  if ((options.fit || layout.sheet || options.summary) && !file.blocks.empty())
    plan.flagged_images = flag_images(file, rms, plan.flagged, plan.fits);
  std::vector<std::vector<KeyEntry>> entries = plan_key_entries(file, options, plan, layout, statistics);
  const std::size_t largest = largest_picture(plan.pictures);
  const SidePanel panel =
      plan_panel(inputs, layout, entries, colors_on_palette(plan.color_column) || colors_grid_by_direction(options),
                 plan.pictures[largest]);
  const std::optional<PictureSize> canvas = plan_canvas(inputs, plan, panel, plan.pictures[largest]);
  const std::vector<PictureFrame> frames = plan_frames(inputs, plan, panel, canvas);
  const std::optional<ColorBox> color_box = plan_color_box(file, options, plan, lengths);
  plan.scale = plan_scale(file, options, plan, frames, lengths);
  plan_grid(plan, file, options, frames, largest);
  plan_density(plan, file, options, frames, entries);
  plan_keys(plan, options, entries, frames, panel, color_box);
  plan.pictures.front().style_lines = plan_style_lines(plan, inputs, frames, largest);
  if (options.summary) {
    plan.summary = plan_residual_summary(file, options, picture_name(options, inputs.base_name), lengths, rms,
                                         plan.flagged_images);
    lay_out_summary_axes(*plan.summary, picture_size(inputs.profile, options),
                         terminal_info(options.terminal).character);
  }
  place_flagged_names(plan, file, options, frames);
  if (options.hover) plan_hover(plan, file);
  plan_sources(plan, options);
  finish_pictures(plan.pictures, inputs);
  return plan;
}

}  // namespace plots
