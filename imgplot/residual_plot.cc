#include "residual_plot.h"

#include "common/number_format.h"

namespace plots {

void write_residual_plot(ScriptOutput& out, const std::vector<ResidualPoint>& points, const PlotOptions& options) {
  out << "plot '-' with points pt 5, \\\n"
         "'-' with vectors arrowstyle 1\n";
  for (const ResidualPoint& point : points)
    out << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << '\n';
  out << "e\n";
  const double scale = options.vector_scale;
  for (const ResidualPoint& point : points)
    out << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
        << FormattedNumber{fixed_9_3, point.vx * scale} << ' ' << FormattedNumber{fixed_9_3, point.vy * scale} << '\n';
  out << "e\n";
}

}  // namespace plots
