#include "residual_statistics.h"

#include "common/diagnostics.h"
#include "common/packed_names.h"

namespace plots {

std::string micrometres_text(double micrometres) {
  return fixed_text(micrometres, 2);
}

ResidualStatistics prepare_residual_statistics(const ResidualFile& file) {
  ResidualStatistics statistics;
  statistics.images.resize(file.blocks.size());
  return statistics;
}

ResidualStatistics compute_residual_statistics(const ResidualFile& file) {
  ResidualStatistics statistics = prepare_residual_statistics(file);
  compute_residual_statistics(file, statistics);
  return statistics;
}

void compute_residual_statistics(const ResidualFile& file, ResidualStatistics& statistics) {
  for (std::size_t block = 0; block < file.blocks.size(); ++block) {
    ImageStatistics& image = statistics.images[block];
    const std::size_t end = block_end(file, block);
    for (std::size_t index = file.blocks[block].first_point; index < end; ++index) {
      const ResidualPoint& point = file.points[index];
      image.vx.add(point.vx);
      image.vy.add(point.vy);
      image.longest.consider(point.vx, point.vy, index);
    }
    image.points = end - file.blocks[block].first_point;
    statistics.all.points += image.points;
    statistics.all.vx.merge(image.vx);
    statistics.all.vy.merge(image.vy);
    if (image.longest.any()) {
      const ResidualPoint& longest = file.points[image.longest.index()];
      statistics.all.longest.consider(longest.vx, longest.vy, image.longest.index());
    }
  }
  // The names of the longest, found in the packed names from one to the next (they come in the
  // order of the blocks).
  if (!file.keep_point_names) return;
  const std::string_view names = as_text(file.point_names);
  std::size_t index = 0;
  std::size_t offset = 0;
  for (ImageStatistics& image : statistics.images) {
    if (!image.longest.any()) continue;
    offset = skip_names(names, offset, image.longest.index() - index);
    index = image.longest.index();
    image.longest_point = name_at(names, offset);
    if (statistics.all.longest.any() && statistics.all.longest.index() == index)
      statistics.all.longest_point = image.longest_point;
  }
}

namespace {

std::vector<std::string> image_row(std::string name, const ImageStatistics& image) {
  if (image.points == 0) return {std::move(name), "0", "-", "-", "-", "-", ""};
  return {std::move(name),
          std::to_string(image.points),
          micrometres_text(image.vx.value()),
          micrometres_text(image.vy.value()),
          micrometres_text(root_mean_square_length(image.vx, image.vy)),
          micrometres_text(image.longest.length()),
          shown_argument(image.longest_point)};
}

}  // namespace

std::string residual_statistics_table(const ResidualStatistics& statistics, const ResidualFile& file,
                                      std::string_view input_name) {
  TextTable table{{false, true, true, true, true, true, false},
                  {{"image", "points", "RMS vx (um)", "RMS vy (um)", "RMS |v| (um)", "largest |v| (um)", "point"}}};
  for (std::size_t block = 0; block < statistics.images.size(); ++block)
    table.rows.push_back(image_row(shown_argument(block_name(file, block)), statistics.images[block]));
  std::vector<std::string> all = image_row("all", statistics.all);
  if (statistics.all.longest.any() && !file.blocks.empty()) {
    // The image it is in, since names may repeat from one image to the next.
    std::size_t block = 0;
    while (block + 1 < file.blocks.size() && file.blocks[block + 1].first_point <= statistics.all.longest.index())
      ++block;
    all.back() += " in " + shown_argument(block_name(file, block));
  }
  table.rows.push_back(std::move(all));
  return "imgplot statistics of " + shown_argument(input_name) + "\n" + table.render();
}

}  // namespace plots
