// objplot: turns an OPA file of object points into a gnuplot script that draws the X/Y plane.

#include <unistd.h>

#include <optional>
#include <string>

#include "common/cli/cmdline.h"
#include "common/cli/diagnostics.h"
#include "common/cli/input_file.h"
#include "common/cli/picture_folder.h"
#include "common/output/output_buffer.h"
#include "common/plan/picture_names.h"
#include "common/system/freed_memory.h"
#include "objplot/object_plan.h"
#include "objplot/object_plot.h"
#include "objplot/object_statistics.h"
#include "objplot/object_window.h"
#include "objplot/opa_file.h"
#include "objplot/profile.h"

int main(int argc, char** argv) {
  using namespace plots;
  const ToolProfile& profile = kObjplotProfile;
  const PlotOptions given = parse_command_line(argc, argv, profile);
  fail_cleanly_when_out_of_memory(profile, given.input_name);
  const int fd = open_input_or_fail(profile, given.input_name);
  const std::string base_name = derive_image_name(given.input_name);
  if (!given.output_name.empty()) check_picture_folder_or_fail(profile, given.output_name);

  const OpaReadResult read = read_opa_file(fd, input_size(fd));
  note_reading_done();
  keep_freed_memory_for_reuse();
  report_read_outcome(profile, read.outcome, given.input_name, given.strict);
  if (read.list.points.empty()) fail_with(profile, messages::kNoObjectPoints, given.input_name);

  // -around is the window about its point, once the point is found: the options drawn.
  const PlotOptions options = [&] {
    PlotOptions drawn = given;
    if (given.around_name.empty()) return drawn;
    const std::size_t centre = find_point(read.list, given.around_name);
    if (centre == std::string_view::npos) fail_with(profile, messages::kNoSuchPoint, given.around_name);
    drawn.window = window_around(read.list.points[centre], given.around_radius);
    return drawn;
  }();

  // A window shows what lies inside it alone: everything after works on those points.
  std::size_t outside_window = 0;
  std::optional<ObjectPointList> inside;
  if (options.window) {
    inside.emplace(points_in_window(read.list, *options.window));
    outside_window = read.list.points.size() - inside->points.size();
    if (inside->points.empty()) fail_with(profile, messages::kNoPointsInWindow, options.input_name);
  }
  const ObjectPointList& list = inside ? *inside : read.list;

  // The table is rendered before the first script byte: running out of memory for it must
  // come before the script.
  std::optional<ObjectStatistics> statistics;
  std::string table;
  if (options.statistics) {
    statistics = compute_object_statistics(list);
    table = object_statistics_table(*statistics, options.input_name);
  }
  const ObjectScriptPlan plan =
      plan_object_script(list, {profile, options, base_name}, statistics ? &*statistics : nullptr);
  if (options.statistics) {
    table += flagged_points_table(plan.flagged, list);
    if (options.window) table += outside_window_line(outside_window);
  }
  check_picture_or_fail(profile, fd, plan.picture.name);
  if (plan.summary) check_picture_or_fail(profile, fd, plan.summary->name);
  OutputBuffer out(STDOUT_FILENO);
  ScriptOutput script{out, profile, options};
  write_object_script(script, plan, list);
  finish_output_or_fail(profile, out);
  write_to_standard_error(table);
  // Every point is drawn with its symbol and every correction as two vectors, but over a
  // density image.
  const std::size_t marks =
      plan.density ? 0 : list.points.size() + (plan.vector_blocks ? 2 * list.corrections.size() : 0);
  hint_where_slow(profile, options, {.label_lines = plan.label_lines ? list.points.size() : 0, .marks = marks});
  end_finished_run();
  return 0;
}
