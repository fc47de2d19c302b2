#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/plan/flagged_names.h"

namespace plots {

// With -hover every point drawn carries a text that the svg shows under the mouse; a page of
// more than this many texts loads too slowly to be explored.
inline constexpr std::size_t kMostHoverTexts = 20000;

// Which of `count` points carry a hover text: every one where there are no more than `most`,
// otherwise the first `most` of the order `order_of` gives (only then): the flagged first,
// then the others by importance.
template <typename OrderOf>
std::vector<bool> hovered_points(std::size_t count, std::size_t most, OrderOf order_of) {
  if (count <= most) return std::vector<bool>(count, true);
  std::vector<bool> hovered(count, false);
  const auto order = order_of();
  std::size_t texts = 0;
  for (const std::size_t point : order) {
    if (texts == most) break;
    if (point >= count || hovered[point]) continue;
    hovered[point] = true;
    ++texts;
  }
  return hovered;
}

// A source of points drawn in point_style ("pt 7 lc black"), each row "x y text": a point
// whose text is empty shows none.
inline std::string hover_points_source(std::string_view point_style) {
  return std::string("'-' using 1:2:3 with labels hypertext point ").append(point_style);
}

// The marks that carry hover texts of their own: a dot in the flag colour on each flagged
// point, over every other point (which in a dense net may hide it) and where the points are
// not drawn; a dot at each grid cell's centre.
inline std::string flagged_hover_marks() {
  return std::string("pt 7 ps 0.8 lc rgb '").append(kFlagColor).append("'");
}
inline constexpr std::string_view kCellHoverMarks = "pt 7 ps 0.4 lc rgb '#606060'";

}  // namespace plots
