#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "common/analysis/statistics.h"
#include "objplot/flagged_point.h"
#include "objplot/opa_reader.h"
#include "objplot/point_classes.h"

namespace plots {

// What -stats tells of an OPA file: the points of each class, and the correction vectors of
// the class-3 points (gathered in metres, shown in millimetres).
struct ObjectStatistics {
  std::size_t points[kClassStyles.size()] = {};  // of each class style: 1, 2, 3, and any other
  std::size_t all_points = 0;
  RootMeanSquare u, v, w;
  LongestVector longest_horizontal;
  LongestVector largest_w;                    // |w|, as the vector (w, 0)
  std::string_view longest_horizontal_point;  // in the list's names
  std::string_view largest_w_point;
};

// In one pass over the list, on every core.
ObjectStatistics compute_object_statistics(const ObjectPointList& list);

// The tables, ready for standard error.
std::string object_statistics_table(const ObjectStatistics& statistics, std::string_view input_name);

// The table of the flagged points, longest first: each one's name and correction (mm). Empty
// when none is flagged.
std::string flagged_points_table(std::span<const FlaggedPoint> flagged, const ObjectPointList& list);

// The line that says how many points the window left out.
std::string outside_window_line(std::size_t outside);

// Metres as millimetres with two decimals, as the tables and the key show them; converted in
// the wider long double, so that no finite length shows as infinite.
std::string millimetres_text(long double metres);

}  // namespace plots
