#include "residual_plot.h"

#include <span>
#include <string_view>

#include "common/batch_writer.h"
#include "common/number_formatting.h"
#include "common/script_header.h"
#include "common/vector_scale.h"

namespace plots {
namespace {

void write_picture_body(BatchWriter& writer, std::span<const ResidualPoint> points, double scale,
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

}  // namespace

void write_residual_script(ScriptWriter& script, const ResidualScriptPlan& plan, const ResidualFile& file) {
  BatchWriter writer(script.out, file.points.size());  // its threads and blocks before the first byte
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    const PicturePlan& picture = plan.pictures[index];
    if (index == 0) {
      write_script_header(script, picture);
      if (plan.scale.chosen) write_vector_scale_comment(script.out, plan.scale.scale);
    } else {
      write_next_picture(script, picture);
    }
    write_picture_body(writer, std::span(file.points.data() + picture.first, picture.end - picture.first),
                       plan.scale.scale, picture.key ? &*picture.key : nullptr);
  }
}

}  // namespace plots
