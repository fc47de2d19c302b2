#include "residual_statistics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/cli/diagnostics.h"
#include "common/parallel/parts.h"
#include "common/reading/name_index.h"
#include "common/reading/packed_names.h"

namespace plots {

std::string micrometres_text(long double micrometres) {
  return fixed_text(micrometres, 2);
}

ResidualStatistics compute_residual_statistics(const ResidualFile& file) {
  ResidualStatistics statistics;
  statistics.images.resize(file.blocks.size());
  // Each image's residuals summed in file order, the images on every core in parts of about
  // kPartSize points.
  std::vector<VectorStatistics> summed(file.blocks.size());
  for_each_part(file.blocks.size(), runs_per_part(file.blocks.size(), file.points.size()),
                [&](std::size_t, std::size_t begin, std::size_t end) {
                  for (std::size_t block = begin; block < end; ++block) {
                    const std::size_t first = file.blocks[block].first_point;
                    const std::size_t stop = block_end(file, block);
                    for (std::size_t point = first; point < stop; ++point)
                      summed[block].add(file.points[point].vx, file.points[point].vy, point - first);
                  }
                });
  // The longest's names: those kept of the longest alone, or found among the names of all.
  std::optional<PackedNames> names;
  std::optional<NameIndex> name_index;
  const bool longest_named = file.longest_names && file.longest_names->blocks().size() == file.blocks.size();
  if (file.point_names && !longest_named) name_index.emplace(names.emplace(*file.point_names));
  for (std::size_t block = 0; block < file.blocks.size(); ++block) {
    ImageStatistics& image = statistics.images[block];
    const std::size_t first = file.blocks[block].first_point;
    image.points = block_end(file, block) - first;
    image.vx = summed[block].x;
    image.vy = summed[block].y;
    if (image.longest.merge(summed[block].longest, first)) {
      if (longest_named)
        image.longest_point = file.longest_names->name(file.longest_names->blocks()[block]);
      else if (name_index)
        image.longest_point = names->name_at(name_index->offset_of(image.longest.index()));
    }
    statistics.all.points += image.points;
    statistics.all.vx.merge(image.vx);
    statistics.all.vy.merge(image.vy);
    if (statistics.all.longest.merge(image.longest)) statistics.all.longest_point = image.longest_point;
  }
  return statistics;
}

namespace {

// The cells are moved into the row: a list of them in braces would copy every one.
std::vector<std::string> image_row(std::string name, const ImageStatistics& image) {
  std::vector<std::string> row;
  row.reserve(7);
  row.push_back(std::move(name));
  row.push_back(std::to_string(image.points));
  if (image.points == 0) {
    for (const char* cell : {"-", "-", "-", "-", ""}) row.emplace_back(cell);
    return row;
  }
  row.push_back(micrometres_text(image.vx.value()));
  row.push_back(micrometres_text(image.vy.value()));
  row.push_back(micrometres_text(root_mean_square_length(image.vx, image.vy)));
  row.push_back(micrometres_text(image.longest.length()));
  row.push_back(shown_argument(image.longest_point));
  return row;
}

// A column's heading with its unit: "RMS vx (um)".
std::string in_unit(std::string_view heading, std::string_view unit) {
  return std::string(heading).append(" (").append(unit).append(")");
}

}  // namespace

std::string flagged_residuals_table(std::span<const FlaggedResidualList> flagged, const ResidualFile& file,
                                    std::string_view unit) {
  std::vector<const FlaggedResidual*> all;
  for (const FlaggedResidualList& picture : flagged)
    for (const FlaggedResidual& residual : picture) all.push_back(&residual);
  if (all.empty()) return {};
  const auto length = [&](const FlaggedResidual* residual) {
    const ResidualPoint& point = file.points[residual->point];
    return std::hypot(static_cast<long double>(point.vx), static_cast<long double>(point.vy));
  };
  std::stable_sort(all.begin(), all.end(),
                   [&](const FlaggedResidual* a, const FlaggedResidual* b) { return length(a) > length(b); });
  TextTable table{{false, false, true, true, true},
                  {{"flagged point", "image", in_unit("vx", unit), in_unit("vy", unit), in_unit("|v|", unit)}}};
  for (const FlaggedResidual* residual : all) {
    const ResidualPoint& point = file.points[residual->point];
    table.rows.push_back({shown_argument(residual->point_name),
                          file.blocks.empty() ? std::string() : shown_argument(block_name(file, residual->block)),
                          micrometres_text(point.vx), micrometres_text(point.vy), micrometres_text(length(residual))});
  }
  std::string text(1, '\n');
  text += table.render();
  return text;
}

std::string points_outside_line(std::size_t outside, bool window) {
  return std::string(window ? "points outside the window: " : "points outside the frame: ") + std::to_string(outside) +
         "\n";
}

std::string residual_statistics_table(const ResidualStatistics& statistics, const ResidualFile& file,
                                      std::string_view input_name, std::string_view unit) {
  TextTable table{{false, true, true, true, true, true, false},
                  {{"image", "points", in_unit("RMS vx", unit), in_unit("RMS vy", unit), in_unit("RMS |v|", unit),
                    in_unit("largest |v|", unit), "point"}}};
  table.rows.reserve(statistics.images.size() + 2);
  for (std::size_t block = 0; block < statistics.images.size(); ++block)
    table.rows.push_back(image_row(shown_argument(block_name(file, block)), statistics.images[block]));
  std::vector<std::string> all = image_row("all", statistics.all);
  if (statistics.all.longest.any() && !file.blocks.empty()) {
    // The image it is in, since names may repeat from one image to the next.
    all.back() += " in " + shown_argument(block_name(file, block_of(file, statistics.all.longest.index())));
  }
  table.rows.push_back(std::move(all));
  return "imgplot statistics of " + shown_argument(input_name) + "\n" + table.render();
}

}  // namespace plots
