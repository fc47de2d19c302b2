/*
 * Draws one named point's residuals from all its images as arrows from a common origin, and
 * tabulates them. Planning walks the file's points and names once, collecting the matches, their
 * mean and the axes' reach. The script writer and the table both work from that plan and look up
 * image names in the file by block index, so they need the same file the plan was made from.
 */
#include "point_picture.h"

#include <algorithm>
#include <cmath>

#include "common/analysis/statistics.h"
#include "common/cli/diagnostics.h"
#include "common/gnuplot/arrow_style.h"
#include "common/gnuplot/gnuplot_text.h"
#include "common/plan/picture_key.h"
#include "common/plan/picture_names.h"
#include "common/script/script_header.h"
#include "imgplot/residual_statistics.h"

namespace plots {

std::optional<PointPicturePlan> plan_point_picture(const ResidualFile& file, const ScriptInputs& inputs,
                                                   std::string_view name) {
  if (!file.point_names) return std::nullopt;
  PointPicturePlan plan;
  const std::string_view names(file.point_names->data(), file.point_names->size());
  std::size_t offset = 0;
  long double sum_x = 0;
  long double sum_y = 0;
  std::size_t finite = 0;
  // Names are matched to points by position alone, the nth name to the nth point, so both must
  // advance together.
  for (std::size_t point = 0; point < file.points.size() && offset < names.size(); ++point) {
    const std::size_t end = names.find('\n', offset);
    const std::string_view point_name = names.substr(offset, end - offset);
    // A last name without a newline runs to the end of the text, and the offset set here then ends
    // the loop. It must move on before the name is compared, or a mismatch would leave the walk on
    // the same name.
    offset = end == std::string_view::npos ? names.size() : end + 1;
    if (point_name != name) continue;
    const ResidualPoint& p = file.points[point];
    plan.residuals.push_back({file.blocks.empty() ? 0 : block_of(file, point), p.vx, p.vy});
    // A residual that is not finite stays in the list but not in the mean, which it would turn
    // into NaN or infinity. With no finite residual the mean remains (0, 0).
    if (std::isfinite(p.vx) && std::isfinite(p.vy)) {
      sum_x += p.vx;
      sum_y += p.vy;
      ++finite;
    }
  }
  if (plan.residuals.empty()) return std::nullopt;
  if (finite > 0) {
    plan.mean_vx = static_cast<double>(sum_x / static_cast<long double>(finite));
    plan.mean_vy = static_cast<double>(sum_y / static_cast<long double>(finite));
  }
  // Equal ranges about the origin that hold the longest residual, with room for its name.
  double longest = 0;
  // The length is tested, not just the components, since hypot can overflow to infinity for finite
  // ones and would spoil the range.
  for (const PointResidual& r : plan.residuals)
    if (const double length = std::hypot(r.vx, r.vy); std::isfinite(length)) longest = std::max(longest, length);
  // A longest residual of 10 gives axes from -13 to 13. If all are zero the reach is 1, as a range
  // of no width could not be drawn.
  const double reach = longest > 0 ? longest * 1.3 : 1.0;
  PicturePlan& picture = plan.picture;
  picture.name = plan_picture_names(inputs.options, inputs.base_name).front();
  picture.x_range = {-reach, reach};
  picture.y_range = {-reach, reach};
  const std::string unit(unit_text(inputs.options.unit));
  picture.x_label_line = "set xlabel 'vx (" + unit + ")'";
  picture.y_label_line = "set ylabel 'vy (" + unit + ")'";
  picture.style_lines = {
      arrow_style_line(ArrowStyle::grid_mean, "head filled size screen 0.012,20 lw 3 lc rgb 'black'")};
  plan.title_tail = std::string("point ").append(name);
  finish_picture(picture, inputs);
  return plan;
}

void write_point_script(ScriptOutput& script, const PointPicturePlan& plan, const ResidualFile& file) {
  OutputBuffer& out = script.out;
  const TerminalKind terminal = script.options.terminal;
  // The plan is const, so the title is set on a copy before the header is written from it.
  PicturePlan picture = plan.picture;
  picture.image_name = plan.title_tail;
  write_script_header(script, picture);
  // The residuals are small numbers: their tics as gnuplot writes them.
  out << "set format x '%g'\nset format y '%g'\n";
  // gnuplot reads the inline data in the order of these sources, each ended by a line "e": arrows,
  // names, mean. The blocks below must keep that order.
  const std::string_view sources[] = {"'-' with vectors arrowstyle 1",
                                      "'-' using 1:2:3 with labels left offset 0.5, 0.5 noenhanced",
                                      "'-' with vectors arrowstyle 8"};
  write_plot_command(out, sources, nullptr, terminal);
  for (const PointResidual& r : plan.residuals) write_fixed_9_3_fields(out, {0, 0, r.vx, r.vy}, '\n');
  out << "e\n";
  for (const PointResidual& r : plan.residuals) {
    // Each name is placed at its arrow's tip, the arrow starting at 0, 0.
    write_fixed_9_3_fields(out, {r.vx, r.vy}, ' ');
    write_drawn_data_string(out, file.blocks.empty() ? std::string_view("-") : block_name(file, r.block), terminal);
    out << '\n';
  }
  out << "e\n";
  write_fixed_9_3_fields(out, {0, 0, plan.mean_vx, plan.mean_vy}, '\n');
  out << "e\n";
}

std::string point_residuals_table(const PointPicturePlan& plan, const ResidualFile& file, std::string_view unit) {
  const auto in_unit = [&](std::string_view what) { return std::string(what) + " (" + std::string(unit) + ")"; };
  TextTable table{{false, true, true, true}, {{"image", in_unit("vx"), in_unit("vy"), in_unit("|v|")}}};
  for (const PointResidual& r : plan.residuals)
    table.rows.push_back({file.blocks.empty() ? "-" : shown_argument(block_name(file, r.block)), micrometres_text(r.vx),
                          micrometres_text(r.vy), micrometres_text(std::hypot(r.vx, r.vy))});
  // The last column is the length of the mean vector, not the mean of the lengths: residuals (3,
  // 0) and (-3, 0) each have |v| 3 but give 0 here.
  table.rows.push_back({"mean", micrometres_text(plan.mean_vx), micrometres_text(plan.mean_vy),
                        micrometres_text(std::hypot(plan.mean_vx, plan.mean_vy))});
  return shown_argument(plan.title_tail) + " in " + std::to_string(plan.residuals.size()) +
         (plan.residuals.size() == 1 ? " image\n" : " images\n") + table.render();
}

}  // namespace plots
