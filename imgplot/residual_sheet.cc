#include "residual_sheet.h"

#include <algorithm>
#include <cmath>

#include "common/output/output_buffer.h"
#include "common/plan/picture_names.h"
#include "common/text/number_formatting.h"

namespace plots {
namespace {

// In character cells: above the panels the sheet's title, above each panel its own, and
// between panels a little room; a cell's width at each side.
constexpr double kTitleLines = 2.5;
constexpr double kPanelTitleLines = 2.6;  // three lines of the smaller font
constexpr double kPanelGapCharacters = 1.0;
constexpr double kSideCharacters = 1.0;

}  // namespace

SheetLayout plan_sheet_layout(std::size_t panels, double aspect, PictureSize usual, PictureSize character,
                              double bottom_lines, bool fit_canvas, PictureSize choosing, double title_scale) {
  SheetLayout layout;
  const double panel_title_lines = kPanelTitleLines * title_scale;
  panels = std::max<std::size_t>(panels, 1);
  if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
  const double larger = std::max(usual.width, usual.height);
  PictureSize canvas = fit_canvas ? PictureSize{larger, larger} : usual;
  // The graph of a panel with `columns` columns, the margins of the character cell `cell`.
  const auto graph_of = [&](std::size_t columns, PictureSize cell) {
    const std::size_t rows = (panels + columns - 1) / columns;
    const double cell_width = (canvas.width - 2 * kSideCharacters * cell.width) / static_cast<double>(columns) -
                              kPanelGapCharacters * cell.width;
    const double cell_height =
        (canvas.height - (kTitleLines + panel_title_lines + bottom_lines) * cell.height) / static_cast<double>(rows) -
        panel_title_lines * cell.height;
    return std::min(cell_width, cell_height / aspect);
  };
  double best = -1;
  for (std::size_t columns = 1; columns <= panels; ++columns) {
    if (const double graph = graph_of(columns, choosing); graph > best) {
      best = graph;
      layout.columns = columns;
      layout.rows = (panels + columns - 1) / columns;
    }
  }
  const double across = 2 * kSideCharacters * character.width;
  const double down = (kTitleLines + panel_title_lines + bottom_lines) * character.height;
  const double gap = kPanelGapCharacters * character.width;
  const double title = panel_title_lines * character.height;
  best = std::max(graph_of(layout.columns, character), character.width);
  if (fit_canvas) {
    // Cut to the panels: the side they do not fill shrinks, down to a quarter of the other.
    const double width = across + static_cast<double>(layout.columns) * (best + gap);
    const double height = down + static_cast<double>(layout.rows) * (best * aspect + title);
    const double step = character.width < 1 ? 0.01 : 1.0;  // inches to a hundredth, or whole pixels
    canvas.width = std::round(std::clamp(width, larger / 4, larger) / step) * step;
    canvas.height = std::round(std::clamp(height, larger / 4, larger) / step) * step;
  }
  layout.canvas = canvas;
  layout.graph = {best, best * aspect};
  layout.left = kSideCharacters * character.width / canvas.width;
  layout.right = 1 - layout.left;
  layout.bottom = std::clamp(bottom_lines * character.height / canvas.height, 0.0, 0.5);
  // The first row's titles stand above it, below the sheet's.
  layout.top =
      std::clamp(1 - (kTitleLines + panel_title_lines) * character.height / canvas.height, layout.bottom + 0.1, 1.0);
  // The gaps never take more than half of the room: gnuplot cannot draw panels of no size.
  const double columns = static_cast<double>(layout.columns);
  const double rows = static_cast<double>(layout.rows);
  layout.x_spacing = std::min(gap / canvas.width, 0.5 * (layout.right - layout.left) / std::max(columns - 1, 1.0));
  layout.y_spacing = std::min(title / canvas.height, 0.5 * (layout.top - layout.bottom) / std::max(rows - 1, 1.0));
  return layout;
}

std::string sheet_multiplot_line(const SheetLayout& layout) {
  std::string line;
  OutputBuffer out(line);
  out << "set multiplot layout " << std::uint64_t{layout.rows} << ", " << std::uint64_t{layout.columns}
      << " margins screen " << GeneralNumber{layout.left, 4} << ", screen " << GeneralNumber{layout.right, 4}
      << ", screen " << GeneralNumber{layout.bottom, 4} << ", screen " << GeneralNumber{layout.top, 4}
      << " spacing screen " << GeneralNumber{layout.x_spacing, 4} << ", screen " << GeneralNumber{layout.y_spacing, 4};
  out.flush();
  return line;
}

std::vector<std::string> sheet_names(const std::string& picture, std::size_t sheets) {
  if (sheets <= 1) return {picture};
  const std::size_t at = extension_start(picture);
  const std::string sheet = picture.substr(0, at) + "_sheet" + picture.substr(at);
  std::vector<std::string> names;
  for (std::size_t number = 1; number <= sheets; ++number)
    names.push_back(numbered_picture_name(sheet, number, sheets));
  return names;
}

double sheet_title_scale(PictureSize usual, PictureSize default_size) {
  const double scale = std::max(usual.width, usual.height) / std::max(default_size.width, default_size.height);
  return std::isfinite(scale) ? std::max(scale, 1.0) : 1.0;
}

int sheet_title_points(double title_scale) {
  return static_cast<int>(std::clamp(std::round(kSheetTitlePoints * title_scale),
                                     static_cast<double>(kSheetTitlePoints),
                                     static_cast<double>(kLargestSheetTitlePoints)));
}

}  // namespace plots
