#include "residual_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "common/batch_writer.h"
#include "common/gnuplot_text.h"
#include "common/number_formatting.h"
#include "common/script_header.h"
#include "common/vector_scale.h"

namespace plots {
namespace {

// What one picture draws.
struct PictureBody {
  std::span<const ResidualPoint> points;
  const PicturePlan& picture;
  std::span<const std::string> sources;
  std::span<const FlaggedResidual> flagged;
  ResidualScriptPlan::FlaggedBlocks blocks;
};

// The vectors of a picture's points, scaled; with kWithLength their length too, which picks
// the vector's colour.
template <bool kWithLength>
void write_vector_block(BatchWriter& writer, std::span<const ResidualPoint> points, double scale) {
  writer.write(points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    for (std::size_t index = begin; index < end; ++index) {
      const ResidualPoint& point = points[index];
      batch << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
            << FormattedNumber{fixed_9_3, point.vx * scale} << ' ' << FormattedNumber{fixed_9_3, point.vy * scale};
      if constexpr (kWithLength) batch << ' ' << FormattedNumber{fixed_9_3, std::hypot(point.vx, point.vy)};
      batch << '\n';
    }
  });
  writer.output() << "e\n";
}

void write_picture_body(BatchWriter& writer, const ResidualScriptPlan& plan, const PictureBody& body,
                        std::span<const ResidualPoint> all_points, TerminalKind terminal) {
  OutputBuffer& out = writer.output();
  const PicturePlan& picture = body.picture;
  const PictureKey* key = picture.key ? &*picture.key : nullptr;
  write_side_panel_margin(out, picture.panel);
  if (key != nullptr) write_key_settings(out, *key);
  if (picture.color_box) write_color_box_settings(out, *picture.color_box);
  // Seen as views in place, so that writing a picture allocates nothing.
  std::array<std::string_view, kMostResidualSources> sources;
  for (std::size_t at = 0; at < body.sources.size() && at < sources.size(); ++at) sources[at] = body.sources[at];
  write_plot_command(out, std::span(sources.data(), std::min(body.sources.size(), sources.size())), key);
  const std::span<const ResidualPoint> points = body.points;
  writer.write(points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    for (std::size_t index = begin; index < end; ++index)
      batch << FormattedNumber{fixed_9_3, points[index].x} << ' ' << FormattedNumber{fixed_9_3, points[index].y}
            << '\n';
  });
  out << "e\n";
  const double scale = plan.scale.scale;
  if (plan.length_colors)
    write_vector_block<true>(writer, points, scale);
  else
    write_vector_block<false>(writer, points, scale);
  if (body.flagged.empty()) return;
  for (const FlaggedResidual& flagged : body.flagged) {
    const ResidualPoint& point = all_points[flagged.point];
    out << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
        << FormattedNumber{fixed_9_3, point.vx * scale} << ' ' << FormattedNumber{fixed_9_3, point.vy * scale} << '\n';
  }
  out << "e\n";
  for (const bool to_left : {false, true}) {
    if (!(to_left ? body.blocks.names_to_left : body.blocks.names)) continue;
    for (const FlaggedResidual& flagged : body.flagged) {
      if (!flagged.named || flagged.to_left != to_left) continue;
      const ResidualPoint& point = all_points[flagged.point];
      out << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' ';
      write_drawn_data_string(out, flagged.name, terminal);
      out << '\n';
    }
    out << "e\n";
  }
}

}  // namespace

void write_residual_script(ScriptWriter& script, const ResidualScriptPlan& plan, const ResidualFile& file) {
  BatchWriter writer(script.out, file.points.size());  // its threads and blocks before the first byte
  const std::span<const ResidualPoint> all_points(file.points.data(), file.points.size());
  for (std::size_t index = 0; index < plan.pictures.size(); ++index) {
    const PicturePlan& picture = plan.pictures[index];
    if (index == 0) {
      write_script_header(script, picture);
      if (plan.scale.chosen) write_vector_scale_comment(script.out, plan.scale.scale);
    } else {
      write_next_picture(script, picture);
    }
    write_picture_body(writer, plan,
                       {all_points.subspan(picture.first, picture.end - picture.first), picture, plan.sources[index],
                        plan.flagged[index], plan.flagged_blocks[index]},
                       all_points, script.options.terminal);
  }
}

}  // namespace plots
