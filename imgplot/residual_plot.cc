#include "residual_plot.h"

#include "common/number_formatting.h"
#include "common/script_header.h"

namespace plots {

void write_residual_plot(BatchWriter& writer, const RecordList<ResidualPoint>& points, const PlotOptions& options) {
  OutputBuffer& out = writer.output();
  out << "plot '-' with points pt 5, \\\n"
         "'-' with vectors arrowstyle 1\n";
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
                           std::string_view base_name, const ResidualFile& file) {
  const PlotRange x_range{file.width * -0.5, file.width * 0.5};
  const PlotRange y_range{file.height * -0.5, file.height * 0.5};
  BatchWriter writer(out, file.points.size());
  write_script_header(out, profile, options, base_name, x_range, y_range);
  write_residual_plot(writer, file.points, options);
}

}  // namespace plots
