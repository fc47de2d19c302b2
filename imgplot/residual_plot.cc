#include "residual_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/batch_writer.h"
#include "common/gnuplot_text.h"
#include "common/number_formatting.h"
#include "common/script_header.h"
#include "common/summary_plot.h"
#include "common/vector_scale.h"

namespace plots {
namespace {

// What one picture draws.
struct PictureBody {
  const PicturePlan& picture;
  std::span<const std::string> sources;
  std::span<const FlaggedResidual> flagged;
  ResidualScriptPlan::FlaggedBlocks blocks;
  std::span<const GridCell> grid;
};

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

// The points of a picture and their vectors, scaled; with a colour column each line ends in
// what picks its colour: the vector's length, or its image's colour or number.
template <ColorColumn kColumn>
void write_point_blocks(BatchWriter& writer, const PicturePoints& points, double scale) {
  constexpr bool kByImage = kColumn == ColorColumn::image_rgb || kColumn == ColorColumn::image_number;
  writer.write(points.end - points.first, [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    for_each_colored_point<kColumn>(points, begin, end, [&](const ResidualPoint& point, std::uint64_t column) {
      batch << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y};
      if constexpr (kByImage) batch << ' ' << column;
      batch << '\n';
    });
  });
  writer.output() << "e\n";
  writer.write(points.end - points.first, [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    for_each_colored_point<kColumn>(points, begin, end, [&](const ResidualPoint& point, std::uint64_t column) {
      batch << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
            << FormattedNumber{fixed_9_3, point.vx * scale} << ' ' << FormattedNumber{fixed_9_3, point.vy * scale};
      if constexpr (kColumn == ColorColumn::length)
        batch << ' ' << FormattedNumber{fixed_9_3, std::hypot(point.vx, point.vy)};
      else if constexpr (kByImage)
        batch << ' ' << column;
      batch << '\n';
    });
  });
  writer.output() << "e\n";
}

void write_picture_body(BatchWriter& writer, const ResidualScriptPlan& plan, const PictureBody& body,
                        const ResidualFile& file, TerminalKind terminal) {
  const std::span<const ResidualPoint> all_points(file.points.data(), file.points.size());
  OutputBuffer& out = writer.output();
  const PicturePlan& picture = body.picture;
  const PictureKey* key = picture.key ? &*picture.key : nullptr;
  write_side_panel_margin(out, picture.panel);
  if (key != nullptr) write_key_settings(out, *key);
  if (picture.color_box) write_color_box_settings(out, *picture.color_box);
  // Seen as views in place, so that writing a picture allocates nothing.
  std::array<std::string_view, kMostResidualSources> sources;
  for (std::size_t at = 0; at < body.sources.size() && at < sources.size(); ++at) sources[at] = body.sources[at];
  write_plot_command(out, std::span(sources.data(), std::min(body.sources.size(), sources.size())), key);
  const PicturePoints points{file, picture.first, picture.end};
  const double scale = plan.scale.scale;
  switch (plan.color_column) {
    case ColorColumn::none: write_point_blocks<ColorColumn::none>(writer, points, scale); break;
    case ColorColumn::length: write_point_blocks<ColorColumn::length>(writer, points, scale); break;
    case ColorColumn::image_rgb: write_point_blocks<ColorColumn::image_rgb>(writer, points, scale); break;
    case ColorColumn::image_number: write_point_blocks<ColorColumn::image_number>(writer, points, scale); break;
  }
  if (!body.grid.empty()) {
    const double grid_scale = plan.grid_scale.scale;
    for (const GridCell& cell : body.grid)
      out << FormattedNumber{fixed_9_3, cell.x} << ' ' << FormattedNumber{fixed_9_3, cell.y} << ' '
          << FormattedNumber{fixed_9_3, cell.vx * grid_scale} << ' ' << FormattedNumber{fixed_9_3, cell.vy * grid_scale}
          << '\n';
    out << "e\n";
  }
  if (body.flagged.empty()) return;
  for (const FlaggedResidual& flagged : body.flagged) {
    const ResidualPoint& point = all_points[flagged.point];
    out << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
        << FormattedNumber{fixed_9_3, point.vx * scale} << ' ' << FormattedNumber{fixed_9_3, point.vy * scale} << '\n';
  }
  out << "e\n";
  for (const bool to_left : {false, true}) {
    if (!(to_left ? body.blocks.names_to_left : body.blocks.names)) continue;
    for (const FlaggedResidual& flagged : body.flagged) {
      if (!flagged.named || flagged.to_left != to_left) continue;
      const ResidualPoint& point = all_points[flagged.point];
      out << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' ';
      write_drawn_data_string(out, flagged.name, terminal);
      out << '\n';
    }
    out << "e\n";
  }
}

}  // namespace

namespace {

// The comments of a chosen scale, after the header.
void write_scale_comments(OutputBuffer& out, const ResidualScriptPlan& plan) {
  if (plan.scale.chosen) write_vector_scale_comment(out, plan.scale.scale);
  if (plan.grid_scale.chosen) out << "# grid vector scale: " << shortest_general_text(plan.grid_scale.scale) << '\n';
}

PictureBody body_of(const ResidualScriptPlan& plan, std::size_t index) {
  return {plan.pictures[index], plan.sources[index], plan.flagged[index], plan.flagged_blocks[index], plan.grid[index]};
}

// The sheets: each a multiplot of its images' panels, titled, without tics (a panel is too
// small for them; the frame is the same on all and written in the header's ranges).
void write_sheets(ScriptWriter& script, BatchWriter& writer, const ResidualScriptPlan& plan, const ResidualFile& file) {
  OutputBuffer& out = script.out;
  const SheetPlan& sheets = *plan.sheet;
  const TerminalKind terminal = script.options.terminal;
  for (std::size_t page = 0; page < sheets.starts.size(); ++page) {
    const std::size_t first = sheets.starts[page];
    const std::size_t end = page + 1 < sheets.starts.size() ? sheets.starts[page + 1] : plan.pictures.size();
    if (page == 0) {
      write_script_header(script, plan.pictures[first]);
      write_scale_comments(out, plan);
      out << "unset xtics\nunset ytics\nunset xlabel\nunset ylabel\n";
    } else {
      out << "set output '";
      write_quoted_content(out, sheets.names[page]);
      out << "'\nunset arrow\nunset label\nset key off\n";
    }
    // The sheet's title is the pictures' own: the title line's text after its "set title '".
    out << sheet_multiplot_line(sheets.layout) << " title '" << script.profile.title_prefix.substr(11);
    write_drawn_quoted_content(out, script.options.input_name, terminal);
    if (sheets.starts.size() > 1)
      out << " - sheet " << std::uint64_t{page + 1} << " of " << std::uint64_t{sheets.starts.size()};
    out << "' noenhanced\n";
    for (std::size_t index = first; index < end; ++index) {
      out << "set title '";
      write_drawn_quoted_content(out, sheets.panel_names[index], terminal);
      std::string_view figures = sheets.panel_figures[index];
      for (std::size_t end_of_line = 0; end_of_line != std::string_view::npos;) {
        end_of_line = figures.find('\n');
        out << "'.\"\\n\".'";
        write_drawn_quoted_content(out, figures.substr(0, end_of_line), terminal);
        figures.remove_prefix(end_of_line == std::string_view::npos ? figures.size() : end_of_line + 1);
      }
      out << "' noenhanced font '," << std::uint64_t{kSheetTitlePoints} << "'\n";
      write_picture_body(writer, plan, body_of(plan, index), file, terminal);
    }
    out << "unset multiplot\n";
  }
}

}  // namespace

void write_residual_script(ScriptWriter& script, const ResidualScriptPlan& plan, const ResidualFile& file) {
  BatchWriter writer(script.out, file.points.size());  // its threads and blocks before the first byte
  if (plan.sheet) {
    write_sheets(script, writer, plan, file);
  } else {
    for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
      const PicturePlan& picture = plan.pictures[index];
      if (index == 0) {
        write_script_header(script, picture);
        write_scale_comments(script.out, plan);
      } else {
        write_next_picture(script, picture);
      }
      write_picture_body(writer, plan, body_of(plan, index), file, script.options.terminal);
    }
  }
  if (plan.summary) write_summary(script.out, *plan.summary, script.options.terminal);
}

}  // namespace plots
