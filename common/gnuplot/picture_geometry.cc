#include "picture_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace plots {

int tic_label_characters(double value) {
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0);
  return static_cast<int>(result.ptr - text);
}

PictureGeometry estimate_picture_geometry(TerminalKind terminal, PictureSize picture, PlotRange x, PlotRange y,
                                          double right_characters, double bottom_lines) {
  PictureGeometry geometry;
  geometry.picture = picture;
  geometry.character = terminal_info(terminal).character;
  const double char_width = geometry.character.width;
  const double char_height = geometry.character.height;
  const int y_tic_characters = std::max(tic_label_characters(y.low), tic_label_characters(y.high));
  const double left = (y_tic_characters + 4) * char_width;
  const double right = right_characters * char_width;
  const double bottom = bottom_lines * char_height;
  const double top = 3.0 * char_height;
  const double available_width = std::max(picture.width - left - right, char_width);
  const double available_height = std::max(picture.height - bottom - top, char_height);
  const double x_span = std::fabs(x.high - x.low);
  const double y_span = std::fabs(y.high - y.low);
  const double aspect = x_span > 0 && y_span > 0 && std::isfinite(y_span / x_span) ? y_span / x_span : 1.0;
  geometry.graph_width = std::min(available_width, available_height / aspect);
  geometry.graph_height = geometry.graph_width * aspect;
  geometry.graph_left = left + (available_width - geometry.graph_width) / 2;
  geometry.graph_bottom = bottom + (available_height - geometry.graph_height) / 2;
  return geometry;
}

PictureSize fitted_canvas(TerminalKind terminal, PictureSize usual, PlotRange x, PlotRange y, double right_characters,
                          double bottom_lines) {
  const TerminalInfo& info = terminal_info(terminal);
  const PictureSize character = info.character;
  const int y_tic_characters = std::max(tic_label_characters(y.low), tic_label_characters(y.high));
  const double across = (y_tic_characters + 4 + right_characters) * character.width;
  const double down = (bottom_lines + 3.0) * character.height;
  const double larger = std::max(usual.width, usual.height);
  const double x_span = std::fabs(x.high - x.low);
  const double y_span = std::fabs(y.high - y.low);
  const double aspect = x_span > 0 && y_span > 0 && std::isfinite(y_span / x_span) ? y_span / x_span : 1.0;
  PictureSize canvas{larger, down + std::max(larger - across, character.width) * aspect};
  if (!(canvas.height <= larger)) canvas = {across + std::max(larger - down, character.height) / aspect, larger};
  canvas.width = std::clamp(canvas.width, larger / 4, larger);
  canvas.height = std::clamp(canvas.height, larger / 4, larger);
  const double step = info.size_in_pixels ? 1.0 : 0.01;
  return {std::round(canvas.width / step) * step, std::round(canvas.height / step) * step};
}

}  // namespace plots
