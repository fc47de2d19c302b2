#include "residual_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/number_formatting.h"
#include "common/picture_geometry.h"
#include "common/script_header.h"
#include "common/vector_scale.h"
#include "imgplot/residual_key.h"

namespace plots {
namespace {

// The ranges of a picture of an image area, centred on zero.
struct AreaRanges {
  PlotRange x;
  PlotRange y;
};

AreaRanges area_ranges(double width, double height) {
  return {{width * -0.5, width * 0.5}, {height * -0.5, height * 0.5}};
}

double larger_side(const AreaRanges& ranges) {
  const PlotRange x = range_as_drawn(ranges.x);
  const PlotRange y = range_as_drawn(ranges.y);
  return std::max(std::fabs(x.high - x.low), std::fabs(y.high - y.low));
}

// One picture of a script: its name, the image it shows, its points and ranges, and its key.
struct Picture {
  std::string name;
  std::string_view image_name;
  std::size_t first = 0;
  std::size_t end = 0;
  AreaRanges ranges;
  std::optional<PictureKey> key;
};

}  // namespace

std::string numbered_picture_name(std::string_view picture, std::size_t number, std::size_t count) {
  const std::size_t digits = std::max<std::size_t>(3, std::to_string(count).size());
  std::string numbered = std::to_string(number);
  numbered.insert(0, digits - numbered.size(), '0');
  const std::size_t at = extension_start(picture);
  return std::string(picture.substr(0, at)).append("_").append(numbered).append(picture.substr(at));
}

std::vector<std::string> residual_picture_names(const PlotOptions& options, std::string_view base_name,
                                                const ResidualFile& file) {
  const std::string picture = picture_name(options, base_name);
  if (!options.per_image || file.blocks.empty()) return {picture};
  std::vector<std::string> names;
  names.reserve(file.blocks.size());
  for (std::size_t block = 0; block < file.blocks.size(); ++block)
    names.push_back(numbered_picture_name(picture, block + 1, file.blocks.size()));
  return names;
}

void write_residual_plot(BatchWriter& writer, std::span<const ResidualPoint> points, const PlotOptions& options,
                         const PictureKey* key) {
  OutputBuffer& out = writer.output();
  if (key != nullptr) write_key_settings(out, *key);
  constexpr std::string_view kSources[] = {"'-' with points pt 5", "'-' with vectors arrowstyle 1"};
  write_plot_command(out, kSources, key);
  writer.write(points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    for (std::size_t index = begin; index < end; ++index)
      batch << FormattedNumber{fixed_9_3, points[index].x} << ' ' << FormattedNumber{fixed_9_3, points[index].y}
            << '\n';
  });
  out << "e\n";
  const double scale = options.vector_scale;
  writer.write(points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    for (std::size_t index = begin; index < end; ++index) {
      const ResidualPoint& point = points[index];
      batch << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
            << FormattedNumber{fixed_9_3, point.vx * scale} << ' ' << FormattedNumber{fixed_9_3, point.vy * scale}
            << '\n';
    }
  });
  out << "e\n";
}

void write_residual_script(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                           std::string_view base_name, const ResidualFile& file, const ResidualStatistics* statistics) {
  // The pictures: one of all points in the last block's frame, or one of each image block.
  std::vector<std::string> names = residual_picture_names(options, base_name, file);
  std::vector<Picture> pictures;
  if (options.per_image && !file.blocks.empty()) {
    for (std::size_t block = 0; block < file.blocks.size(); ++block)
      pictures.push_back({std::move(names[block]), block_name(file, block), file.blocks[block].first_point,
                          block_end(file, block), area_ranges(file.blocks[block].width, file.blocks[block].height),
                          std::nullopt});
  } else {
    pictures.push_back(
        {std::move(names[0]), {}, 0, file.points.size(), area_ranges(file.width, file.height), std::nullopt});
  }

  // One scale for every picture, so that they compare; chosen for the largest of their frames.
  PlotOptions drawn = options;
  if (options.automatic_scale || options.legend) {
    std::vector<double> lengths;
    lengths.reserve(file.points.size());
    for (const ResidualPoint& point : file.points) lengths.push_back(std::hypot(point.vx, point.vy));
    const double typical_length = typical_long_length(lengths);
    double side = 0;
    for (const Picture& each : pictures) side = std::max(side, larger_side(each.ranges));
    if (options.automatic_scale) drawn.vector_scale = automatic_vector_scale(typical_length, side);
    if (options.legend) {
      for (std::size_t index = 0; index < pictures.size(); ++index) {
        Picture& each = pictures[index];
        const PlotRange x = range_as_drawn(each.ranges.x);
        const PlotRange y = range_as_drawn(each.ranges.y);
        const ImageStatistics* image_statistics = statistics == nullptr ? nullptr
                                                  : options.per_image && !file.blocks.empty()
                                                      ? &statistics->images[index]
                                                      : &statistics->all;
        each.key = residual_key(file, each.first, each.end, x, y,
                                estimate_picture_geometry(options.terminal, picture_size(profile, options), x, y),
                                drawn, typical_length, image_statistics);
      }
    }
  }

  BatchWriter writer(out, file.points.size());
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const Picture& each = pictures[index];
    if (index == 0) {
      write_script_header(out, profile, options, each.name, each.ranges.x, each.ranges.y, each.image_name);
      if (options.automatic_scale) write_vector_scale_comment(out, drawn.vector_scale);
    } else {
      write_next_picture(out, profile, options, each.name, each.ranges.x, each.ranges.y, each.image_name);
      if (each.key) out << "unset arrow\nunset label\n";  // the reference vector of the picture before
    }
    write_residual_plot(writer, std::span(file.points.data() + each.first, each.end - each.first), drawn,
                        each.key ? &*each.key : nullptr);
  }
}

}  // namespace plots
