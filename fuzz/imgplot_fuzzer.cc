// The whole imgplot conversion on arbitrary bytes: options and input name from the first bytes,
// then read, statistics, ranges, header and body into memory; the script is checked line by
// line, and so is the shape of the statistics table.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "common/output_buffer.h"
#include "common/script_header.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/script_check.h"
#include "imgplot/profile.h"
#include "imgplot/residual_plot.h"
#include "imgplot/residual_reader.h"
#include "imgplot/residual_statistics.h"
#include "imgplot/residual_window.h"

using namespace plots;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::ConversionInput input = fuzzing::split_conversion_input(data, size);
  input.options.input_name = input.input_name;
  input.options.labels = LabelMode::label_lines;  // objplot's
  TokenReader reader(input.file);
  reader.skip_byte_order_mark();
  const ResidualReadResult whole = read_residual_file(reader, input.file.size(), input.options.statistics,
                                                      input.options.flags_vectors() || input.options.window);
  std::optional<ResidualFile> inside;
  if (input.options.window) {
    inside.emplace(residuals_in_window(whole.file, *input.options.window));
    if (inside->points.empty()) return 0;  // a fault the program reports
    if (const std::string error = fuzzing::check_residual_file(*inside); !error.empty())
      fuzzing::report_finding("in the window: " + error);
  }
  const ResidualFile& file = inside ? *inside : whole.file;

  std::optional<ResidualStatistics> statistics;
  if (input.options.statistics) statistics = compute_residual_statistics(file);
  const std::string base_name = derive_image_name(input.input_name);
  std::string script;
  {
    OutputBuffer out(script);
    const ResidualScriptPlan plan =
        plan_residual_script(file, {kImgplotProfile, input.options, base_name}, statistics ? &*statistics : nullptr);
    const std::string flagged_table = flagged_residuals_table(plan.flagged, file);
    const bool none_flagged =
        std::all_of(plan.flagged.begin(), plan.flagged.end(), [](const auto& picture) { return picture.empty(); });
    if (flagged_table.empty() != none_flagged) fuzzing::report_finding("flagged residuals not in their table");
    ScriptWriter writer{out, kImgplotProfile, input.options};
    write_residual_script(writer, plan, file);
    if (!out.flush()) fuzzing::report_finding("writing to memory failed");
  }
  const std::string picture = picture_name(input.options, base_name);
  if (const std::string error = fuzzing::check_residual_script(script, kImgplotProfile, input.options, picture, file);
      !error.empty())
    fuzzing::report_finding(error);
  if (statistics) {
    const std::string table = residual_statistics_table(*statistics, file, input.input_name);
    if (!table.ends_with("\n") || table.find("\nall ") == std::string::npos)
      fuzzing::report_finding("a statistics table without its total");
  }
  return 0;
}
