// The whole objplot conversion on arbitrary bytes: options and input name from the first bytes,
// then read, statistics, ranges, header and body into memory; the script is checked line by
// line, and so is the shape of the statistics table.

#include <cstdint>
#include <optional>
#include <string>

#include "common/output/output_buffer.h"
#include "common/plan/picture_names.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/script_check.h"
#include "objplot/object_plan.h"
#include "objplot/object_plot.h"
#include "objplot/object_statistics.h"
#include "objplot/object_window.h"
#include "objplot/opa_reader.h"
#include "objplot/profile.h"

using namespace plots;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::ConversionInput input = fuzzing::split_conversion_input(data, size);
  input.options.input_name = input.input_name;
  // imgplot's
  input.options.per_image = false;
  input.options.sheet = false;
  input.options.fit = false;
  input.options.point_name = {};
  input.options.y_down = false;
  input.options.order_by_rms = false;
  input.options.origin = CoordinateOrigin::centre;
  input.options.frame_given = false;
  input.options.unit = CoordinateUnit::um;
  if (input.options.color == ColorMode::image) input.options.color = ColorMode::none;
  TokenReader reader(input.file);
  reader.skip_byte_order_mark();
  const OpaReadResult whole = read_object_points(reader, input.file.size());
  if (whole.list.points.empty()) return 0;  // the program reports that and writes nothing
  std::optional<ObjectPointList> inside;
  if (input.options.window) {
    inside.emplace(points_in_window(whole.list, *input.options.window));
    if (inside->points.empty()) return 0;  // a fault the program reports
    if (const std::string error = fuzzing::check_object_list(*inside); !error.empty())
      fuzzing::report_finding("in the window: " + error);
  }
  const ObjectPointList& list = inside ? *inside : whole.list;

  std::optional<ObjectStatistics> statistics;
  if (input.options.statistics) statistics = compute_object_statistics(list);
  const std::string base_name = derive_image_name(input.input_name);
  std::string script;
  std::string flagged_table;
  bool summary_drawn = false;
  {
    OutputBuffer out(script);
    const ObjectScriptPlan plan =
        plan_object_script(list, {kObjplotProfile, input.options, base_name}, statistics ? &*statistics : nullptr);
    flagged_table = flagged_points_table(plan.flagged, list);
    if (plan.density) fuzzing::check_density(plan.density->counts, list.points.size());
    if (flagged_table.empty() != plan.flagged.empty()) fuzzing::report_finding("flagged points not in their table");
    ScriptOutput writer{out, kObjplotProfile, input.options};
    write_object_script(writer, plan, list);
    summary_drawn = plan.summary && !plan.summary->histograms.empty();
    if (!out.flush()) fuzzing::report_finding("writing to memory failed");
  }
  const std::string picture = picture_name(input.options, base_name);
  // The summary follows the plot, from the line that sets everything back (right after the
  // bytes of a density image where the plot ends in one).
  const std::size_t summary = script.find("reset\nset output '");
  if ((summary != std::string::npos) != summary_drawn) fuzzing::report_finding("a summary where none was planned");
  if (summary_drawn) {
    std::size_t outputs = 0;
    if (const std::string error = fuzzing::check_script_structure(std::string_view(script).substr(summary), outputs);
        !error.empty())
      fuzzing::report_finding("in the summary: " + error);
    if (outputs != 1) fuzzing::report_finding("a summary of no picture or more than one");
    script.resize(summary);
  }
  // The options the line-by-line check does not follow: the shape of the script alone.
  if (input.options.grid_columns > 0 || input.options.density || input.options.color == ColorMode::direction ||
      input.options.hover) {
    std::size_t outputs = 0;
    if (const std::string error = fuzzing::check_script_structure(script, outputs); !error.empty())
      fuzzing::report_finding(error);
    if (outputs != 1) fuzzing::report_finding("a picture not named once");
  } else if (const std::string error =
                 fuzzing::check_object_script(script, kObjplotProfile, input.options, picture, list);
             !error.empty()) {
    fuzzing::report_finding(error);
  }
  if (statistics) {
    const std::string table = object_statistics_table(*statistics, input.input_name);
    if (!table.ends_with("\n") || table.find("\nall ") == std::string::npos)
      fuzzing::report_finding("a statistics table without its total");
  }
  return 0;
}
