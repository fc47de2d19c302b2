#include "tic_spacing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/analysis/vector_scale.h"
#include "common/gnuplot/label_width.h"

namespace plots {
namespace {

// The width of a tic label of value, in character cells of the widest font.
double tic_label_width(double value) {
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0);
  return label_width_in_characters({text, static_cast<std::size_t>(result.ptr - text)});
}

// The step of a span of `length` on the picture whose labels stand at least `room` apart.
double step_for(double span, double length, double room) {
  if (!(span > 0) || !std::isfinite(span) || !(length > 0)) return 0;
  const double own = gnuplot_tic_step(span);
  const double least = span * room / length;
  const double round = least > own && std::isfinite(least) ? round_down_to_1_2_5(least) : own;
  const double step = round >= least ? round : next_larger_1_2_5(round);
  // Near the largest double the round numbers run out: gnuplot's own tics then.
  return std::isfinite(step) && step > 0 ? step : 0;
}

}  // namespace

double gnuplot_tic_step(double span) {
  // gnuplot's own quantize_normal_tics with its guide of 20 tics.
  const double power = std::pow(10.0, std::floor(std::log10(span)));
  const double decades = span / power;
  const double a_decade = 20 / decades;
  double tics = 0;
  if (a_decade > 40) {
    tics = 0.05;
  } else if (a_decade > 20) {
    tics = 0.1;
  } else if (a_decade > 10) {
    tics = 0.2;
  } else if (a_decade > 4) {
    tics = 0.5;
  } else if (a_decade > 2) {
    tics = 1;
  } else if (a_decade > 0.5) {
    tics = 2;
  } else {
    tics = std::ceil(decades);
  }
  return tics * power;
}

double tic_step_across(PlotRange range, double length, double character) {
  const double widest = std::max(tic_label_width(range.low), tic_label_width(range.high));
  return step_for(range.high - range.low, length, (widest + 1) * character);
}

TicSteps tic_steps(const PictureFrame& frame) {
  const PictureGeometry& geometry = frame.geometry;
  return {tic_step_across(frame.x, geometry.graph_width, geometry.character.width),
          step_for(frame.y.high - frame.y.low, geometry.graph_height, 1.5 * geometry.character.height)};
}

}  // namespace plots
