// The whole imgplot conversion on arbitrary bytes: options and input name from the first bytes,
// then read, statistics, ranges, header and body into memory; the script is checked line by
// line, and so is the shape of the statistics table.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "common/analysis/cell_grid.h"
#include "common/output/output_buffer.h"
#include "common/plan/picture_names.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/script_check.h"
#include "imgplot/image_fit.h"
#include "imgplot/point_picture.h"
#include "imgplot/profile.h"
#include "imgplot/residual_file.h"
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
  const ResidualReadResult whole = read_residuals(reader, input.file.size(), fields_to_read(input.options));
  std::optional<ResidualFile> inside;
  if (input.options.window) {
    inside.emplace(residuals_in_window(whole.file, *input.options.window));
    if (inside->points.empty()) return 0;  // a fault the program reports
    if (const std::string error = fuzzing::check_residual_file(*inside); !error.empty())
      fuzzing::report_finding("in the window: " + error);
  }
  const ResidualFile& file = inside ? *inside : whole.file;

  // -point: the picture of one point in every image, in place of the rest.
  if (!input.options.point_name.empty()) {
    const std::string base = derive_image_name(input.input_name);
    const std::optional<PointPicturePlan> point =
        plan_point_picture(file, {kImgplotProfile, input.options, base}, input.options.point_name);
    if (!point) return 0;  // a fault the program reports
    std::string script;
    {
      OutputBuffer out(script);
      ScriptOutput writer{out, kImgplotProfile, input.options};
      write_point_script(writer, *point, file);
      if (!out.flush()) fuzzing::report_finding("writing to memory failed");
    }
    std::size_t outputs = 0;
    if (const std::string error = fuzzing::check_script_structure(script, outputs); !error.empty())
      fuzzing::report_finding("in the picture of a point: " + error);
    if (outputs != 1) fuzzing::report_finding("a point's picture not named once");
    if (!point_residuals_table(*point, file, "um").ends_with("\n")) fuzzing::report_finding("a point table cut short");
    return 0;
  }
  std::optional<ResidualStatistics> statistics;
  if (input.options.statistics) statistics = compute_residual_statistics(file);
  const std::string base_name = derive_image_name(input.input_name);
  std::string script;
  bool summary_drawn = false;
  std::size_t pictures = 0;  // that the plan names, the summary aside
  {
    OutputBuffer out(script);
    const ResidualScriptPlan plan =
        plan_residual_script(file, {kImgplotProfile, input.options, base_name}, statistics ? &*statistics : nullptr);
    const std::string flagged_table = flagged_residuals_table(plan.flagged, file);
    const bool none_flagged =
        std::all_of(plan.flagged.begin(), plan.flagged.end(), [](const auto& picture) { return picture.empty(); });
    if (flagged_table.empty() != none_flagged) fuzzing::report_finding("flagged residuals not in their table");
    ScriptOutput writer{out, kImgplotProfile, input.options};
    write_residual_script(writer, plan, file);
    summary_drawn = plan.summary && (!plan.summary->histograms.empty() || !plan.summary->bars.empty());
    pictures = plan.sheet ? plan.sheet->names.size() : plan.pictures.size();
    if (input.options.fit) {
      if (plan.fits.size() != file.blocks.size()) fuzzing::report_finding("an image without its fit");
      for (const ImageFit& fit : plan.fits)
        for (const FitTerm& term : fit.terms)
          if (fit.fitted && (!std::isfinite(term.effect) || !(term.error >= 0)))
            fuzzing::report_finding("a fitted term of no finite effect or error");
      if (!image_fit_table(plan.fits, file, "um").ends_with("\n")) fuzzing::report_finding("a fit table cut short");
    }
    if (!plan.flagged_images.empty() && plan.flagged_images.size() != file.blocks.size())
      fuzzing::report_finding("flagged images not one for each image");
    for (std::size_t index = 0; index < plan.density.size(); ++index)
      fuzzing::check_density(plan.density[index].counts, plan.pictures[index].end - plan.pictures[index].first);
    for (const std::vector<GridCell>& cells : plan.grid)
      for (const GridCell& cell : cells)
        if (cell.points < kFewestGridPoints || !std::isfinite(cell.vx) || !std::isfinite(cell.vy))
          fuzzing::report_finding("a grid cell of too few points or of no mean");
    if (!out.flush()) fuzzing::report_finding("writing to memory failed");
  }
  if (statistics) {
    const std::string table = residual_statistics_table(*statistics, file, input.input_name);
    if (!table.ends_with("\n") || table.find("\nall ") == std::string::npos)
      fuzzing::report_finding("a statistics table without its total");
  }
  const std::string picture = picture_name(input.options, base_name);
  const PlotOptions& options = input.options;
  // The options the line-by-line check does not follow: the shape of the script alone, and
  // the pictures it names.
  if (options.grid_columns > 0 || options.sheet || options.color == ColorMode::image || options.frame_given ||
      options.unit != CoordinateUnit::um || options.density || options.fit ||
      options.origin != CoordinateOrigin::centre || options.y_down || options.color == ColorMode::direction ||
      options.order_by_rms || options.hover) {
    std::size_t outputs = 0;
    if (const std::string error = fuzzing::check_script_structure(script, outputs); !error.empty())
      fuzzing::report_finding(error);
    if (outputs != pictures + (summary_drawn ? 1 : 0)) fuzzing::report_finding("pictures not named as planned");
    return 0;
  }
  const std::size_t summary = script.find("\nreset\n");
  if ((summary != std::string::npos) != summary_drawn) fuzzing::report_finding("a summary where none was planned");
  if (summary_drawn) {
    std::size_t outputs = 0;
    if (const std::string error =
            fuzzing::check_script_structure(std::string_view(script).substr(summary + 1), outputs);
        !error.empty())
      fuzzing::report_finding("in the summary: " + error);
    if (outputs != 1) fuzzing::report_finding("a summary of no picture or more than one");
    script.resize(summary + 1);
  }
  if (const std::string error = fuzzing::check_residual_script(script, kImgplotProfile, input.options, picture, file);
      !error.empty())
    fuzzing::report_finding(error);
  return 0;
}
