#include "residual_body.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "common/analysis/vector_scale.h"
#include "common/gnuplot/gnuplot_text.h"
#include "common/plan/flagged_names.h"
#include "common/plan/picture_key.h"
#include "common/script/density_image.h"
#include "common/script/grid_means.h"
#include "common/script/hover_text.h"
#include "common/script/script_header.h"
#include "common/text/number_formatting.h"
#include "imgplot/profile.h"

namespace plots {
namespace {

using ColorColumn = ResidualScriptPlan::ColorColumn;

// The points of a picture, [first, end) of the file's, and what colours them.
struct PicturePoints {
  const ResidualFile& file;
  std::size_t first;
  std::size_t end;
};

// Writes each point of [begin, end) of the picture (counted from its first) through
// write_point(point, colour column), where the column is the image's colour or number; the
// image is found once for a batch and then followed from block to block.
template <ColorColumn kColumn, typename WritePoint>
void for_each_colored_point(const PicturePoints& points, std::size_t begin, std::size_t end, WritePoint write_point) {
  const ResidualFile& file = points.file;
  std::size_t block = 0;
  std::size_t next_block = 0;  // where the block after `block` starts
  if constexpr (kColumn == ColorColumn::image_rgb || kColumn == ColorColumn::image_number) {
    block = block_of(file, points.first + begin);
    next_block = block + 1 < file.blocks.size() ? file.blocks[block + 1].first_point : file.points.size();
  }
  for (std::size_t index = points.first + begin; index < points.first + end; ++index) {
    const ResidualPoint& point = file.points[index];
    if constexpr (kColumn == ColorColumn::image_rgb || kColumn == ColorColumn::image_number) {
      while (index >= next_block) {
        ++block;
        next_block = block + 1 < file.blocks.size() ? file.blocks[block + 1].first_point : file.points.size();
      }
    }
    if constexpr (kColumn == ColorColumn::image_rgb)
      write_point(point, std::uint64_t{kImageColors[block % kMostImageColors]});
    else
      write_point(point, std::uint64_t{block + 1});
  }
}

// The lines [begin, end) of a picture's points block and of its vectors block (its vectors
// scaled); line `count` of each is the block's end. With a colour column each line ends in what
// picks its colour: the vector's length, or its image's colour or number.
template <ColorColumn kColumn>
void write_point_lines(const PicturePoints& points, std::size_t begin, std::size_t end, OutputBuffer& out) {
  constexpr bool kByImage = kColumn == ColorColumn::image_rgb || kColumn == ColorColumn::image_number;
  const std::size_t count = points.end - points.first;
  for_each_colored_point<kColumn>(points, begin, std::min(end, count),
                                  [&](const ResidualPoint& point, std::uint64_t column) {
                                    write_fixed_9_3_fields(out, {point.x, point.y}, kByImage ? ' ' : '\n');
                                    if constexpr (kByImage) out << column << '\n';
                                  });
  if (end > count) out << "e\n";
}

template <ColorColumn kColumn>
void write_vector_lines(const PicturePoints& points, double scale, std::size_t begin, std::size_t end,
                        OutputBuffer& out) {
  constexpr bool kByImage = kColumn == ColorColumn::image_rgb || kColumn == ColorColumn::image_number;
  const std::size_t count = points.end - points.first;
  for_each_colored_point<kColumn>(
      points, begin, std::min(end, count), [&](const ResidualPoint& point, std::uint64_t column) {
        if constexpr (kColumn == ColorColumn::length) {
          write_fixed_9_3_fields(
              out, {point.x, point.y, point.vx * scale, point.vy * scale, std::hypot(point.vx, point.vy)}, '\n');
        } else if constexpr (kColumn == ColorColumn::direction) {
          const double dx = point.vx * scale;
          const double dy = point.vy * scale;
          write_fixed_9_3_fields(out, {point.x, point.y, dx, dy, direction_degrees(dx, dy)}, '\n');
        } else {
          write_fixed_9_3_fields(out, {point.x, point.y, point.vx * scale, point.vy * scale}, kByImage ? ' ' : '\n');
          if constexpr (kByImage) out << column << '\n';
        }
      });
  if (end > count) out << "e\n";
}

// The comments of a chosen scale, after the header.
void write_scale_comments(OutputBuffer& out, const ResidualScriptPlan& plan) {
  if (plan.scale.chosen) write_vector_scale_comment(out, plan.scale.scale);
  if (plan.grid_scale.chosen) write_grid_scale_comment(out, plan.grid_scale.scale);
}

}  // namespace

ResidualScriptBody::ResidualScriptBody(const ScriptOutput& script, const ResidualScriptPlan& plan,
                                       const ResidualFile& file)
    : script_(script), plan_(plan), file_(file) {
  if (plan.hover && file.point_names) point_names_.emplace(PackedNames(*file.point_names));
  parts_.reserve(5 * plan.pictures.size());
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    const PicturePlan& picture = plan.pictures[index];
    const std::size_t points = picture.end - picture.first;
    add(Kind::head, index, kTextItems);
    if (plan.plots_nothing(index)) {
      if (ends_sheet(index)) add(Kind::sheet_end, index, 1);
      continue;
    }
    if (plan.density.empty()) {
      if (!plan.hover) add(Kind::points, index, points + 1);
      add(Kind::vectors, index, points + 1);
    } else {
      add(Kind::density, index, plan.density[index].counts.shape.rows);
    }
    if (!plan.grid[index].empty() && plan.grid_by_direction) {
      const std::size_t significant = plan.grid_significant[index];
      if (significant > 0) add(Kind::grid, index, significant + 1);
      if (significant < plan.grid[index].size())
        add(Kind::grid_noise, index, plan.grid[index].size() - significant + 1);
    } else if (!plan.grid[index].empty()) {
      add(Kind::grid, index, plan.grid[index].size() + 1);
    }
    if (plan.hover && !plan.grid[index].empty()) add(Kind::cell_hover, index, plan.grid[index].size() + 1);
    const std::size_t flagged = plan.flagged[index].size();
    if (flagged > 0) add(Kind::flagged, index, flagged + 1);
    if (plan.hover && plan.density.empty()) add(Kind::points, index, points + 1);
    if (flagged > 0) {
      if (plan.hover) add(Kind::flagged_hover, index, flagged + 1);
      if (!plan.name_boxes[index].empty()) add(Kind::name_boxes, index, 1);
      if (plan.flagged_blocks[index].names) add(Kind::names, index, flagged + 1);
      if (plan.flagged_blocks[index].names_to_left) add(Kind::names_to_left, index, flagged + 1);
    }
    if (ends_sheet(index)) add(Kind::sheet_end, index, 1);
  }
}

void ResidualScriptBody::add(Kind kind, std::size_t picture, std::size_t items) {
  parts_.push_back({items_, picture, kind});
  items_ += items;
}

bool ResidualScriptBody::ends_sheet(std::size_t index) const {
  if (!plan_.sheet) return false;
  const std::vector<std::size_t>& starts = plan_.sheet->starts;
  return index + 1 == plan_.pictures.size() || std::binary_search(starts.begin(), starts.end(), index + 1);
}

void ResidualScriptBody::write(std::size_t begin, std::size_t end, OutputBuffer& out) const {
  if (parts_.empty()) return;
  auto part = std::upper_bound(parts_.begin(), parts_.end(), begin,
                               [](std::size_t item, const Part& next) { return item < next.first_item; });
  for (--part; part != parts_.end() && part->first_item < end; ++part) {
    const std::size_t part_end = part + 1 != parts_.end() ? part[1].first_item : items_;
    const std::size_t from = std::max(begin, part->first_item) - part->first_item;
    const std::size_t to = std::min(end, part_end) - part->first_item;
    const std::size_t index = part->picture;
    switch (part->kind) {
      case Kind::head:
        if (from == 0) write_head(index, out);
        break;
      case Kind::density: write_density_rows(out, plan_.density[index], from, to); break;
      case Kind::points:
        if (plan_.hover)
          write_hover_points(index, from, to, out);
        else
          write_points(index, from, to, out);
        break;
      case Kind::vectors: write_vectors(index, from, to, out); break;
      case Kind::grid: write_grid(index, false, from, to, out); break;
      case Kind::grid_noise: write_grid(index, true, from, to, out); break;
      case Kind::flagged: write_flagged(index, from, to, out); break;
      case Kind::flagged_hover: write_flagged_hover(index, from, to, out); break;
      case Kind::cell_hover: write_cell_hover(index, from, to, out); break;
      case Kind::name_boxes: write_name_box_lines(out, plan_.name_boxes[index]); break;
      case Kind::names: write_names(index, false, from, to, out); break;
      case Kind::names_to_left: write_names(index, true, from, to, out); break;
      case Kind::sheet_end: out << "unset multiplot\n"; break;
    }
  }
}

// What comes before a picture's blocks: the script's header, the lines that change from the
// picture before, or a sheet's panel title (and the sheet's own lines before its first); then
// the picture's key and its plot command.
void ResidualScriptBody::write_head(std::size_t index, OutputBuffer& out) const {
  ScriptOutput script{out, script_.profile, script_.options};
  const PicturePlan& picture = plan_.pictures[index];
  if (plan_.sheet) {
    write_panel_head(script, index);
  } else if (index == 0) {
    write_script_header(script, picture);
    write_scale_comments(out, plan_);
  } else {
    write_next_picture(script, picture);
  }
  if (plan_.hover) write_hover_count_comment(out, plan_.hover_texts[index]);
  const PictureKey* key = picture.key ? &*picture.key : nullptr;
  write_side_panel_margin(out, picture.panel, picture.fixed_graph);
  const TerminalKind terminal = script.options.terminal;
  if (key != nullptr) write_key_settings(out, *key, terminal);
  if (picture.color_box) write_color_box_settings(out, *picture.color_box, terminal);
  // The image area behind a frame of the points' own, where it has width and height.
  if (index < plan_.image_areas.size()) {
    const ResidualScriptPlan::ImageArea& area = plan_.image_areas[index];
    if (area.x.high > area.x.low && area.y.high > area.y.low)
      out << "set object 1 rectangle from " << GeneralNumber{area.x.low} << ", " << GeneralNumber{area.y.low} << " to "
          << GeneralNumber{area.x.high} << ", " << GeneralNumber{area.y.high}
          << " fillstyle empty border lc rgb '#909090' lw 1 back\n";
  }
  // Seen as views in place, so that writing a picture allocates nothing.
  const ResidualScriptPlan::SourceList& sources = plan_.sources[index];
  std::array<std::string_view, kMostResidualSources> views;
  for (std::size_t at = 0; at < sources.count; ++at)
    views[at] = sources.texts[at] == ResidualScriptPlan::kOwnDensity ? std::string_view(plan_.density[index].source)
                                                                     : plan_.source_texts[sources.texts[at]];
  std::array<std::uint8_t, kMostResidualSources> layers{};
  if (plan_.hover)
    for (std::size_t at = 0; at < std::min(sources.count, layers.size()); ++at)
      if (sources.texts[at] != ResidualScriptPlan::kOwnDensity) layers[at] = plan_.source_layers[sources.texts[at]];
  write_plot_command(
      out, std::span(views.data(), sources.count), key, terminal,
      plan_.hover ? std::span<const std::uint8_t>(layers.data(), sources.count) : std::span<const std::uint8_t>());
}

// A sheet is a multiplot of its images' panels, titled, without tics (a panel is too small
// for them; the frame is the same on all and written in the header's ranges).
void ResidualScriptBody::write_panel_head(ScriptOutput& script, std::size_t index) const {
  OutputBuffer& out = script.out;
  const SheetPlan& sheets = *plan_.sheet;
  const TerminalKind terminal = script.options.terminal;
  const auto start = std::lower_bound(sheets.starts.begin(), sheets.starts.end(), index);
  if (start != sheets.starts.end() && *start == index) {
    const std::size_t page = static_cast<std::size_t>(start - sheets.starts.begin());
    if (page == 0) {
      write_script_header(script, plan_.pictures[index]);
      write_scale_comments(out, plan_);
      out << "unset xtics\nunset ytics\nunset xlabel\nunset ylabel\n";
    } else {
      out << "set output '";
      write_quoted_content(out, sheets.names[page]);
      out << "'\nunset arrow\nunset label\nset key off\n";
    }
    // The sheet's title is the pictures' own.
    out << sheet_multiplot_line(sheets.layout) << " title '" << script.profile.title_start;
    write_drawn_quoted_content(out, script.options.input_name, terminal);
    if (sheets.starts.size() > 1)
      out << " - sheet " << std::uint64_t{page + 1} << " of " << std::uint64_t{sheets.starts.size()};
    out << "' noenhanced\n";
  }
  // A flagged image's panel in the flag colour, frame and title; the next one back in black.
  const auto flagged = [&](std::size_t panel) {
    const std::size_t block = plan_.block_of_picture(panel);
    return block < plan_.flagged_images.size() && plan_.flagged_images[block];
  };
  if (flagged(index))
    out << "set border lc rgb '" << kFlagColor << "' lw 2\n";
  else if (index > 0 && flagged(index - 1))
    out << "set border lc rgb 'black' lw 1\n";
  out << "set title '";
  write_drawn_quoted_content(out, sheets.panel_names[index], terminal);
  out << "'.\"\\n\".'";
  write_drawn_quoted_lines(out, sheets.panel_figures[index], terminal);
  out << "' noenhanced font '," << std::uint64_t{static_cast<unsigned>(sheets.title_points)} << "'";
  if (flagged(index))
    out << " tc rgb '" << kFlagColor << "'";
  else if (index > 0 && flagged(index - 1))
    out << " tc rgb 'black'";
  out << '\n';
}

void ResidualScriptBody::write_points(std::size_t index, std::size_t from, std::size_t to, OutputBuffer& out) const {
  const PicturePoints points{file_, plan_.pictures[index].first, plan_.pictures[index].end};
  switch (plan_.color_column) {
    case ColorColumn::none: write_point_lines<ColorColumn::none>(points, from, to, out); break;
    case ColorColumn::length: write_point_lines<ColorColumn::length>(points, from, to, out); break;
    case ColorColumn::image_rgb: write_point_lines<ColorColumn::image_rgb>(points, from, to, out); break;
    case ColorColumn::image_number: write_point_lines<ColorColumn::image_number>(points, from, to, out); break;
    case ColorColumn::direction: write_point_lines<ColorColumn::direction>(points, from, to, out); break;
  }
}

void ResidualScriptBody::write_vectors(std::size_t index, std::size_t from, std::size_t to, OutputBuffer& out) const {
  const PicturePoints points{file_, plan_.pictures[index].first, plan_.pictures[index].end};
  const double scale = plan_.scale.scale;
  switch (plan_.color_column) {
    case ColorColumn::none: write_vector_lines<ColorColumn::none>(points, scale, from, to, out); break;
    case ColorColumn::length: write_vector_lines<ColorColumn::length>(points, scale, from, to, out); break;
    case ColorColumn::image_rgb: write_vector_lines<ColorColumn::image_rgb>(points, scale, from, to, out); break;
    case ColorColumn::image_number: write_vector_lines<ColorColumn::image_number>(points, scale, from, to, out); break;
    case ColorColumn::direction: write_vector_lines<ColorColumn::direction>(points, scale, from, to, out); break;
  }
}

void ResidualScriptBody::write_grid(std::size_t index, bool noise, std::size_t from, std::size_t to,
                                    OutputBuffer& out) const {
  // Coloured by direction, the means that stand out first, the others (noise) after them.
  std::span<const GridCell> cells = plan_.grid[index];
  if (plan_.grid_by_direction) {
    const std::size_t significant = plan_.grid_significant[index];
    cells = noise ? cells.subspan(significant) : cells.first(significant);
  }
  for (const GridCell& cell : cells.subspan(from, std::min(to, cells.size()) - from))
    write_grid_line(out, cell, plan_.grid_scale.scale, plan_.grid_by_direction);
  if (to > cells.size()) out << "e\n";
}

// Flagged residuals stand longest first, their points and names all over memory: those a few
// lines on are fetched while a line is written.
constexpr std::size_t kFlaggedAhead = 8;

// The flagged residuals drawn over the rest: lines [from, to) of the block of their vectors,
// and of the blocks of their names right and left of their points (those named on the other
// side write nothing); line `count` of each is its end.
void ResidualScriptBody::write_flagged(std::size_t index, std::size_t from, std::size_t to, OutputBuffer& out) const {
  const std::span<const FlaggedResidual> flagged = plan_.flagged[index];
  const double scale = plan_.scale.scale;
  const std::size_t end = std::min(to, flagged.size());
  for (std::size_t at = from; at < end; ++at) {
    if (at + kFlaggedAhead < end) __builtin_prefetch(&file_.points[flagged[at + kFlaggedAhead].point]);
    const ResidualPoint& point = file_.points[flagged[at].point];
    write_fixed_9_3_fields(out, {point.x, point.y, point.vx * scale, point.vy * scale}, '\n');
  }
  if (to > flagged.size()) out << "e\n";
}

// A point's hover text: its name, its image, its place and its residual, in the file's unit.
void ResidualScriptBody::write_hover_text(OutputBuffer& out, const ResidualPoint& point, std::string_view name,
                                          std::size_t block) const {
  const std::string_view unit = unit_text(script_.options.unit);
  HoverText text(out);
  text.name(name).line_break().text("image ").name(block_name(file_, block)).line_break();
  text.text("x ").exact(point.x).text(", y ").exact(point.y).text(" ").text(unit).line_break();
  text.text("vx ").exact(point.vx).text(", vy ").exact(point.vy).text(" ").text(unit).line_break();
  text.text("|v| ").general(std::hypot(point.vx, point.vy), 4).text(" ").text(unit);
}

// Lines [from, to) of a picture's points block with -hover: each point with its hover text
// where the plan gives it one (after its image's colour or number where those colour it).
void ResidualScriptBody::write_hover_points(std::size_t index, std::size_t from, std::size_t to,
                                            OutputBuffer& out) const {
  const PicturePlan& picture = plan_.pictures[index];
  const std::size_t count = picture.end - picture.first;
  const std::size_t begin = picture.first + from;
  const std::size_t end = picture.first + std::min(to, count);
  if (begin < end) {
    const PackedNames names = file_.point_names ? PackedNames(*file_.point_names) : PackedNames(std::string_view());
    PackedNames::Cursor cursor = names.cursor(point_names_ ? point_names_->offset_of(begin) : 0);
    std::size_t block = block_of(file_, begin);
    const auto next_block = [&] {
      return block + 1 < file_.blocks.size() ? file_.blocks[block + 1].first_point : file_.points.size();
    };
    std::size_t block_end = next_block();
    const ColorColumn column = plan_.color_column;
    for (std::size_t at = begin; at < end; ++at) {
      while (at >= block_end) {
        ++block;
        block_end = next_block();
      }
      const ResidualPoint& point = file_.points[at];
      const std::string_view name = cursor.take();
      write_fixed_9_3_fields(out, {point.x, point.y}, ' ');
      if (column == ColorColumn::image_rgb) out << std::uint64_t{kImageColors[block % kMostImageColors]} << ' ';
      if (column == ColorColumn::image_number) out << std::uint64_t{block + 1} << ' ';
      if (plan_.hovered.empty() || plan_.hovered[at])
        write_hover_text(out, point, name, block);
      else
        out << kNoHoverText;
      out << '\n';
    }
  }
  if (to > count) out << "e\n";
}

// A dot on each flagged residual's point, with its hover text.
void ResidualScriptBody::write_flagged_hover(std::size_t index, std::size_t from, std::size_t to,
                                             OutputBuffer& out) const {
  const std::span<const FlaggedResidual> flagged = plan_.flagged[index];
  const PackedNames names = file_.point_names ? PackedNames(*file_.point_names) : PackedNames(std::string_view());
  for (std::size_t at = from; at < std::min(to, flagged.size()); ++at) {
    const std::size_t point = flagged[at].point;
    write_fixed_9_3_fields(out, {file_.points[point].x, file_.points[point].y}, ' ');
    const std::string_view name = point_names_ ? names.name_at(point_names_->offset_of(point)) : std::string_view();
    write_hover_text(out, file_.points[point], name, block_of(file_, point));
    out << '\n';
  }
  if (to > flagged.size()) out << "e\n";
}

// A dot at each grid cell's centre, its hover text the cell's count and mean residual.
void ResidualScriptBody::write_cell_hover(std::size_t index, std::size_t from, std::size_t to,
                                          OutputBuffer& out) const {
  const std::span<const GridCell> cells = plan_.grid[index];
  const std::string_view unit = unit_text(script_.options.unit);
  for (std::size_t at = from; at < std::min(to, cells.size()); ++at) {
    const GridCell& cell = cells[at];
    write_fixed_9_3_fields(out, {cell.x, cell.y}, ' ');
    {
      HoverText text(out);
      text.text("cell of ").integer(static_cast<std::int64_t>(cell.points)).text(" points").line_break();
      text.text("mean vx ").general(cell.vx, 4).text(", vy ").general(cell.vy, 4).text(" ").text(unit);
      text.line_break().text("|mean| ").general(std::hypot(cell.vx, cell.vy), 4).text(" ").text(unit);
      if (!cell.significant) text.text(", within the noise");
    }
    out << '\n';
  }
  if (to > cells.size()) out << "e\n";
}

void ResidualScriptBody::write_names(std::size_t index, bool to_left, std::size_t from, std::size_t to,
                                     OutputBuffer& out) const {
  const std::span<const FlaggedResidual> flagged = plan_.flagged[index];
  const std::size_t end = std::min(to, flagged.size());
  for (std::size_t at = from; at < end; ++at) {
    if (at + kFlaggedAhead < end) {
      __builtin_prefetch(&file_.points[flagged[at + kFlaggedAhead].point]);
      __builtin_prefetch(flagged[at + kFlaggedAhead].name.data());
    }
    const FlaggedResidual& mark = flagged[at];
    if (!mark.named || mark.to_left != to_left) continue;
    const ResidualPoint& point = file_.points[mark.point];
    write_fixed_9_3_fields(out, {point.x, point.y}, ' ');
    write_drawn_data_string(out, mark.name, script_.options.terminal);
    out << '\n';
  }
  if (to > flagged.size()) out << "e\n";
}

}  // namespace plots
