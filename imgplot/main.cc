// imgplot: turns a file of image-coordinate residuals into a gnuplot script that draws every
// point with its scaled residual vector.

#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "common/cli/cmdline.h"
#include "common/cli/diagnostics.h"
#include "common/cli/input_file.h"
#include "common/cli/picture_folder.h"
#include "common/output/output_buffer.h"
#include "common/plan/picture_names.h"
#include "common/system/freed_memory.h"
#include "imgplot/flagged_images.h"
#include "imgplot/image_fit.h"
#include "imgplot/point_picture.h"
#include "imgplot/profile.h"
#include "imgplot/residual_file.h"
#include "imgplot/residual_plot.h"
#include "imgplot/residual_statistics.h"
#include "imgplot/residual_window.h"

int main(int argc, char** argv) {
  using namespace plots;
  const ToolProfile& profile = kImgplotProfile;
  const PlotOptions options = parse_command_line(argc, argv, profile);
  fail_cleanly_when_out_of_memory(profile, options.input_name);
  const int fd = open_input_or_fail(profile, options.input_name);
  const std::string base_name = derive_image_name(options.input_name);
  if (!options.output_name.empty()) check_picture_folder_or_fail(profile, options.output_name);

  const ResidualReadResult read = read_residual_file(fd, input_size(fd), fields_to_read(options));
  note_reading_done();
  keep_freed_memory_for_reuse();
  report_read_outcome(profile, read.outcome, options.input_name, options.strict);

  // A window shows what lies inside it alone: everything after works on those points.
  std::optional<ResidualFile> inside;
  if (options.window) {
    inside.emplace(residuals_in_window(read.file, *options.window));
    if (inside->points.empty()) fail_with(profile, messages::kNoPointsInWindow, options.input_name);
  }
  const ResidualFile& file = inside ? *inside : read.file;

  // -point: the picture of one point in every image, and nothing else.
  if (!options.point_name.empty()) {
    const std::optional<PointPicturePlan> point =
        plan_point_picture(file, {profile, options, base_name}, options.point_name);
    if (!point) fail_with(profile, messages::kNoSuchPoint, options.point_name);
    const std::string point_table =
        options.statistics ? point_residuals_table(*point, file, unit_text(options.unit)) : std::string();
    const char* const picture[] = {point->picture.name.c_str()};
    check_pictures_or_fail(profile, fd, picture);
    OutputBuffer out(STDOUT_FILENO);
    ScriptOutput script{out, profile, options};
    write_point_script(script, *point, file);
    finish_output_or_fail(profile, out);
    write_to_standard_error(point_table);
    end_finished_run();
    return 0;
  }

  // Before the plan, so the key can show them. The table follows the script but is rendered
  // before it: running out of memory for it must come before the first script byte.
  std::optional<ResidualStatistics> statistics;
  std::string table;
  if (options.statistics) {
    statistics = compute_residual_statistics(file);
    table = residual_statistics_table(*statistics, file, options.input_name, unit_text(options.unit));
  }
  const ResidualScriptPlan plan =
      plan_residual_script(file, {profile, options, base_name}, statistics ? &*statistics : nullptr);
  // The points the frames leave out, for the table and for the hint; none counted with a
  // window, which leaves them out as asked.
  const bool hints = hints_wanted(options);
  std::size_t outside = 0;
  if ((options.statistics || hints) && !options.window)
    for (const PicturePlan& picture : plan.pictures)
      outside += points_outside(file, picture.first, picture.end, picture.x_range, picture.y_range);
  if (options.statistics) {
    table += flagged_residuals_table(plan.flagged, file, unit_text(options.unit));
    table += points_outside_line(outside + (read.file.points.size() - file.points.size()), options.window.has_value());
    if (options.fit) table += image_fit_table(plan.fits, file, unit_text(options.unit));
    if (!plan.flagged_images.empty()) table += flagged_images_line(plan.flagged_images, file);
  }
  std::vector<const char*> pictures;
  for (const PicturePlan& picture : plan.pictures) pictures.push_back(picture.name.c_str());
  if (plan.summary) pictures.push_back(plan.summary->name.c_str());
  check_pictures_or_fail(profile, fd, pictures);
  OutputBuffer out(STDOUT_FILENO);
  ScriptOutput script{out, profile, options};
  write_residual_script(script, plan, file);
  finish_output_or_fail(profile, out);
  write_to_standard_error(table);
  // Every point of a picture is drawn with its vector, but over a density image.
  std::size_t marks = 0;
  if (plan.density.empty())
    for (const PicturePlan& picture : plan.pictures) marks += 2 * (picture.end - picture.first);
  hint_where_slow(profile, options, {.marks = marks});
  // Points the frames leave out, which a frame of the points' own or counted from the corner
  // would draw.
  if (hints) write_to_standard_error(points_outside_hint(profile, outside));
  end_finished_run();
  return 0;
}
