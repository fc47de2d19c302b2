#include "object_statistics.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "common/cli/diagnostics.h"
#include "common/parallel/parts.h"
#include "common/parallel/worker_threads.h"
#include "common/reading/packed_names.h"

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

namespace {

// The pass is cut into parts of fixed sizes, gathered on every core and taken together in
// order: the sums come out alike on any number of cores.
constexpr std::size_t kPointsPerPart = std::size_t{1} << 16;
constexpr std::size_t kCorrectionsPerPart = std::size_t{1} << 16;
constexpr std::size_t kNameBytesPerPart = std::size_t{1} << 20;

struct CorrectionPart {
  RootMeanSquare u, v, w;
  LongestVector longest_horizontal, largest_w;  // placed by correction index
};

struct PointPart {
  std::size_t points[kClassStyles.size()] = {};  // as ObjectStatistics counts them
};

// The name of point `index`, found from the line feeds counted in each part of the names.
std::string_view name_of_point(const PackedNames& names, std::span<const std::size_t> line_feeds, std::size_t index) {
  std::size_t part = 0;
  std::size_t before = 0;  // names that end before the part
  while (part + 1 < line_feeds.size() && before + line_feeds[part] <= index) before += line_feeds[part++];
  return names.name_at(names.skip(part * kNameBytesPerPart, index - before));
}

// The point of the class-3 point that holds correction `correction`.
std::size_t point_of_correction(const ObjectPointList& list, std::span<const PointPart> parts, std::size_t correction) {
  std::size_t part = 0;
  std::size_t before = 0;  // corrections of the parts before
  while (part + 1 < parts.size() && before + parts[part].points[2] <= correction) before += parts[part++].points[2];
  for (std::size_t index = part * kPointsPerPart; index < list.points.size(); ++index) {
    if (list.points[index].point_class != kVectorClass) continue;
    if (before == correction) return index;
    ++before;
  }
  return 0;
}

}  // namespace

ObjectStatistics compute_object_statistics(const ObjectPointList& list) {
  const std::size_t correction_parts = parts_of(list.corrections.size(), kCorrectionsPerPart);
  const std::size_t point_parts = parts_of(list.points.size(), kPointsPerPart);
  const std::size_t name_parts = parts_of(list.names.size(), kNameBytesPerPart);
  std::vector<CorrectionPart> corrections(correction_parts);
  std::vector<PointPart> points(point_parts);
  std::vector<std::size_t> line_feeds(name_parts);
  const PackedNames names(list.names);

  run_tasks(correction_parts + point_parts + name_parts, worker_count(), [&](std::size_t task) {
    if (task < correction_parts) {
      CorrectionPart& part = corrections[task];
      const std::size_t end = std::min(list.corrections.size(), (task + 1) * kCorrectionsPerPart);
      for (std::size_t index = task * kCorrectionsPerPart; index < end; ++index) {
        const CorrectionVector& correction = list.corrections[index];
        part.u.add(correction.u);
        part.v.add(correction.v);
        part.w.add(correction.w);
        part.longest_horizontal.consider(correction.u, correction.v, index);
        part.largest_w.consider(correction.w, 0.0, index);
      }
    } else if (task < correction_parts + point_parts) {
      const std::size_t first = (task - correction_parts) * kPointsPerPart;
      PointPart& part = points[task - correction_parts];
      const std::size_t end = std::min(list.points.size(), first + kPointsPerPart);
      for (std::size_t index = first; index < end; ++index) {
        const std::int32_t point_class = list.points[index].point_class;
        ++part.points[class_style_index(point_class)];
      }
    } else {
      const std::size_t first = (task - correction_parts - point_parts) * kNameBytesPerPart;
      const std::string_view bytes = names.text().substr(first, kNameBytesPerPart);
      line_feeds[task - correction_parts - point_parts] =
          static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    }
  });

  ObjectStatistics statistics;
  for (const CorrectionPart& part : corrections) {
    statistics.u.merge(part.u);
    statistics.v.merge(part.v);
    statistics.w.merge(part.w);
    statistics.longest_horizontal.merge(part.longest_horizontal);
    statistics.largest_w.merge(part.largest_w);
  }
  for (const PointPart& part : points)
    for (std::size_t style = 0; style < kClassStyles.size(); ++style) statistics.points[style] += part.points[style];
  statistics.all_points = list.points.size();
  // The names of the two points, found in the packed names.
  if (!list.corrections.empty()) {
    statistics.longest_horizontal_point =
        name_of_point(names, line_feeds, point_of_correction(list, points, statistics.longest_horizontal.index()));
    statistics.largest_w_point =
        name_of_point(names, line_feeds, point_of_correction(list, points, statistics.largest_w.index()));
  }
  return statistics;
}

std::string flagged_points_table(std::span<const FlaggedPoint> flagged, const ObjectPointList& list) {
  if (flagged.empty()) return {};
  TextTable table{{false, true, true, true, true}, {{"flagged point", "u (mm)", "v (mm)", "w (mm)", "|(u, v)| (mm)"}}};
  const PackedNames names(list.names);
  for (const FlaggedPoint& point : flagged) {
    std::vector<std::string> row = {shown_argument(names.name_at(point.name_offset)), "", "", "", ""};
    if (point.correction != FlaggedPoint::kNoCorrection) {
      const CorrectionVector& v = list.corrections[point.correction];
      row[1] = millimetres_text(v.u);
      row[2] = millimetres_text(v.v);
      row[3] = millimetres_text(v.w);
      row[4] = millimetres_text(std::hypot(static_cast<long double>(v.u), static_cast<long double>(v.v)));
    }
    table.rows.push_back(std::move(row));
  }
  std::string text(1, '\n');
  text += table.render();
  return text;
}

std::string outside_window_line(std::size_t outside) {
  return "points outside the window: " + count_text(outside) + "\n";
}

std::string object_statistics_table(const ObjectStatistics& statistics, std::string_view input_name) {
  std::string text = "objplot statistics of " + shown_argument(input_name) + "\n";
  TextTable classes{{false, true}, {{"class", "points"}}};
  for (std::size_t point_class = 0; point_class < 3; ++point_class)
    classes.rows.push_back(
        {std::string(kClassStyles[point_class].table_name), count_text(statistics.points[point_class])});
  if (statistics.points[3] > 0)
    classes.rows.push_back({std::string(kClassStyles[3].table_name), count_text(statistics.points[3])});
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
