#include "object_statistics.h"

#include "common/diagnostics.h"
#include "common/packed_names.h"

namespace plots {
namespace {

constexpr long double kMillimetresPerMetre = 1000.0L;

std::string count_text(std::size_t count) {
  return std::to_string(count);
}

}  // namespace

std::string millimetres_text(long double metres) {
  return fixed_text(metres * kMillimetresPerMetre, 2);
}

ObjectStatistics compute_object_statistics(const ObjectPointList& list) {
  ObjectStatistics statistics;
  std::size_t vector = 0;
  std::size_t longest_horizontal_index = 0;
  std::size_t largest_w_index = 0;
  for (std::size_t index = 0; index < list.points.size(); ++index) {
    const std::int32_t point_class = list.points[index].point_class;
    ++statistics.points[point_class >= 1 && point_class <= 3 ? point_class - 1 : 3];
    if (point_class != kVectorClass) continue;
    const CorrectionVector& correction = list.corrections[vector];
    const double u = correction.u;
    const double v = correction.v;
    const double w = correction.w;
    statistics.u.add(u);
    statistics.v.add(v);
    statistics.w.add(w);
    statistics.longest_horizontal.consider(u, v, vector);
    statistics.largest_w.consider(w, 0.0, vector);
    if (statistics.longest_horizontal.index() == vector) longest_horizontal_index = index;
    if (statistics.largest_w.index() == vector) largest_w_index = index;
    ++vector;
  }
  statistics.all_points = list.points.size();
  // The names of the two points, found in the packed names.
  if (vector > 0) {
    const std::string_view names = as_text(list.names);
    statistics.longest_horizontal_point = name_at(names, skip_names(names, 0, longest_horizontal_index));
    statistics.largest_w_point = name_at(names, skip_names(names, 0, largest_w_index));
  }
  return statistics;
}

std::string object_statistics_table(const ObjectStatistics& statistics, std::string_view input_name) {
  std::string text = "objplot statistics of " + shown_argument(input_name) + "\n";
  TextTable classes{{false, true}, {{"class", "points"}}};
  for (std::size_t point_class = 0; point_class < 3; ++point_class)
    classes.rows.push_back({std::to_string(point_class + 1), count_text(statistics.points[point_class])});
  if (statistics.points[3] > 0) classes.rows.push_back({"other", count_text(statistics.points[3])});
  classes.rows.push_back({"all", count_text(statistics.all_points)});
  text += classes.render() + "\n";
  if (statistics.points[2] == 0) return text + "class 3 corrections (mm): no class-3 point\n";
  TextTable corrections{{false, true, true, false}, {{"class 3 corrections (mm)", "RMS", "largest", "point"}}};
  corrections.rows.push_back({"u", millimetres_text(statistics.u.value()), "", ""});
  corrections.rows.push_back({"v", millimetres_text(statistics.v.value()), "", ""});
  corrections.rows.push_back({"w", millimetres_text(statistics.w.value()),
                              millimetres_text(statistics.largest_w.length()),
                              shown_argument(statistics.largest_w_point)});
  corrections.rows.push_back(
      {"horizontal |(u, v)|", millimetres_text(root_mean_square_length(statistics.u, statistics.v)),
       millimetres_text(statistics.longest_horizontal.length()), shown_argument(statistics.longest_horizontal_point)});
  return text + corrections.render();
}

}  // namespace plots
