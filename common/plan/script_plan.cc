/*
 * Turns the options, the ranges and the vectors' lengths into the plain values a script is written
 * from: scale, names, side panel, frame, reference vector, style lines and terminal line. The
 * panel is chosen by planning a frame for each side and comparing the graphs left, and the
 * reference vector is then fitted to a frame and its panel. The finishing functions come last,
 * since they read the canvas and the computed ranges that the earlier steps leave in a picture's
 * plan. Nothing is kept between calls; results go into return values or the plan passed in.
 */
#include "script_plan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/analysis/vector_scale.h"
#include "common/gnuplot/arrow_style.h"
#include "common/gnuplot/label_width.h"
#include "common/parallel/parts.h"
#include "common/text/number_formatting.h"

namespace plots {

VectorScalePlan plan_vector_scale(const PlotOptions& options, std::span<const double> lengths, double larger_side,
                                  double neighbour_distance) {
  VectorScalePlan plan;
  plan.scale = options.vector_scale;
  // With neither a scale to choose nor a key to draw, the lengths are not read and typical_length
  // stays 0.
  if (!options.automatic_scale && !options.legend) return plan;
  plan.typical_length = typical_long_length(lengths);
  if (options.automatic_scale) {
    plan.scale = automatic_vector_scale(plan.typical_length, larger_side, neighbour_distance);
    plan.chosen = true;
  }
  return plan;
}

double larger_side(const PictureFrame& frame) {
  return std::max(std::fabs(frame.x.high - frame.x.low), std::fabs(frame.y.high - frame.y.low));
}

double frame_neighbour_distance(std::size_t count, PointAt point_at, const PictureFrame& frame) {
  const double side = larger_side(frame);
  // The last two arguments grow with the frame: a larger side of 200 passes 5 and 20.
  return typical_neighbour_distance(count, point_at, frame.x, frame.y, side / 40.0, side / 10.0);
}

std::vector<std::string> plan_picture_names(const PlotOptions& options, std::string_view base_name,
                                            std::size_t numbered) {
  const std::string picture = picture_name(options, base_name);
  // Only 0 gives the bare name. A single numbered picture still gets its number, as in pics_001.
  if (numbered == 0) return {picture};
  std::vector<std::string> names;
  names.reserve(numbered);
  for (std::size_t number = 1; number <= numbered; ++number)
    names.push_back(numbered_picture_name(picture, number, numbered));
  return names;
}

PictureFrame plan_frame(const ScriptInputs& inputs, PlotRange x, PlotRange y, const SidePanel& panel,
                        const std::optional<PictureSize>& canvas) {
  // The geometry is estimated from the ranges as drawn, not as computed, so that it describes the
  // graph gnuplot will show.
  const PlotRange shown_x = range_as_drawn(x);
  const PlotRange shown_y = range_as_drawn(y);
  const bool right = panel.size > 0 && panel.side == PanelSide::right;
  const bool bottom = panel.size > 0 && panel.side == PanelSide::bottom;  // none has size 0
  return {shown_x, shown_y,
          estimate_picture_geometry(inputs.options.terminal,
                                    canvas ? *canvas : picture_size(inputs.profile, inputs.options), shown_x, shown_y,
                                    right ? panel.size + panel.clear : kDefaultRightCharacters,
                                    bottom ? panel.size : kDefaultBottomLines)};
}

SidePanel plan_side_panel(const ScriptInputs& inputs, std::span<const std::vector<KeyEntry>> entries, bool color_box,
                          PlotRange x, PlotRange y) {
  // Starting from the panels of an empty key leaves room for a colour box even when no picture has
  // entries. Taking the larger panel at each step gives one size that holds the key of every
  // picture in the run.
  SidePanel right = side_panel({}, color_box, PanelSide::right);
  SidePanel bottom = side_panel({}, color_box, PanelSide::bottom);
  for (const std::vector<KeyEntry>& picture_entries : entries) {
    right = larger_panel(right, side_panel(picture_entries, color_box, PanelSide::right));
    bottom = larger_panel(bottom, side_panel(picture_entries, color_box, PanelSide::bottom));
  }
  // Without a panel on the right there is nothing to place, and the two frames need not be
  // compared.
  if (!(right.size > 0)) return right;
  const PictureGeometry beside = plan_frame(inputs, x, y, right).geometry;
  const PictureGeometry below = plan_frame(inputs, x, y, bottom).geometry;
  // The comparison is strict, so graphs of equal area leave the panel on the right.
  SidePanel chosen = below.graph_width * below.graph_height > beside.graph_width * beside.graph_height ? bottom : right;
  const PictureGeometry& geometry = chosen.side == PanelSide::right ? beside : below;
  // The panel may take at most half of the picture, measured in characters across on the right and
  // in lines at the bottom. With characters 8 wide, a panel of 30 needs a picture at least 480
  // wide. A panel that does not fit is dropped by size and side together, and plan_frame then
  // falls back to the default margins.
  const bool fits = chosen.side == PanelSide::right
                        ? 2 * chosen.size * geometry.character.width <= geometry.picture.width
                        : 2 * chosen.size * geometry.character.height <= geometry.picture.height;
  if (!fits) {
    chosen.side = PanelSide::none;
    chosen.size = 0;
  }
  return chosen;
}

void plan_reference_vector(PictureKey& key, const PictureFrame& frame, const VectorScalePlan& scale,
                           const SidePanel& panel, double key_top, std::string_view unit, double to_unit) {
  const PictureGeometry& geometry = frame.geometry;
  const double longest_drawn = lay_out_key(key, geometry, panel, key_top);
  // The panel's room in plot units; a reference vector is at most a quarter of the side given.
  const double units_per_drawn = (frame.x.high - frame.x.low) / geometry.graph_width;
  // A frame 500 wide in plot units on a graph 250 wide has 2 units to each drawn one. Room for 30
  // drawn is then 60 in plot units, passed on as 240 because only a quarter of it may be used.
  const double length = reference_vector_length(scale.typical_length, scale.scale, 4 * longest_drawn * units_per_drawn);
  // A round length in the unit shown: rounding again takes off the product's last bit, which
  // the shortest text would show. Beyond the largest double it is no number.
  if (!(length > 0) || !std::isfinite(length * to_unit)) return;
  // On a picture too small for its panel the vector would reach past its edge: none then.
  const double drawn_fraction = std::fabs(length * scale.scale) / units_per_drawn / geometry.picture.width;
  // Written as a negation so that a fraction that is no number also ends here, before the length
  // and label are set.
  if (!(key.reference.tail.x + drawn_fraction <= 1)) return;
  key.reference.drawn_length = length * scale.scale;
  key.reference.label = length_label(to_unit == 1 ? length : round_to_1_2_5(length * to_unit), unit);
  key.reference.drawn_fraction = drawn_fraction;
  // The label starts one character's width past the vector's tip, in fractions of the picture: a
  // tail at 0.8, a vector of 0.1 and a character of 8 on 800 give 0.91.
  const double label_x = key.reference.tail.x + drawn_fraction + geometry.character.width / geometry.picture.width;
  key.reference.label_at = {std::isfinite(label_x) ? std::clamp(label_x, 0.0, 1.0) : 1.0, key.reference.tail.y};
}

std::vector<std::string> extra_style_lines(const ToolProfile& profile, ExtraMarks marks) {
  std::vector<std::string> lines;
  const std::string head(profile.arrow_head);
  if (marks.flagged) {
    lines.push_back(arrow_style_line(ArrowStyle::flagged, head + " lw 3 lc rgb '" + std::string(kFlagColor) + "'"));
    lines.push_back("set style textbox 2 opaque border lc rgb '" + std::string(kFlagColor) + "' margins 1, 1");
  }
  if (marks.colored_vectors) lines.push_back(arrow_style_line(ArrowStyle::length_colored, head + " lw 1 lc palette"));
  if (marks.image_colored_vectors)
    lines.push_back(arrow_style_line(ArrowStyle::image_colored, head + " lw 1 lc rgb variable"));
  if (marks.reference_vector) lines.push_back(arrow_style_line(ArrowStyle::reference, head + " lw 2 lc rgb 'black'"));
  return lines;
}

std::string label_offset_text(float x, float y) {
  std::string text;
  // The buffer must be flushed before the text is returned, or its end could be missing.
  OutputBuffer out(text);
  out << " offset " << GeneralNumber{x} << ", " << GeneralNumber{y};
  out.flush();
  return text;
}

std::string label_offset_text(const PlotOptions& options) {
  return label_offset_text(options.label_offset_x, options.label_offset_y);
}

ColorBox length_color_box(std::span<const double> lengths, std::vector<double> flagged_lengths, double to_unit,
                          std::string label) {
  ColorBox box;
  // The percentile is taken in the lengths' own unit and converted afterwards: 4 with to_unit 100
  // gives 400. The flagged lengths come by value because they are handed on by move.
  box.high = length_percentile_without(lengths, std::move(flagged_lengths), 99) * to_unit;
  // A palette from 0 needs a top above 0. Lengths that are all zero, or a product that overflows,
  // would give none, so the box then ends at 1.
  if (!(box.high > 0) || !std::isfinite(box.high)) box.high = 1.0;
  box.label = std::move(label);
  return box;
}

std::string colored_vector_sample(const ToolProfile& profile) {
  return "with vectors " + std::string(profile.arrow_head) + " lc rgb '#21918C'";
}

bool draws_in_color(const PlotOptions& options) {
  // Flags have a colour of their own, so they need a colour terminal even when the vectors are not
  // coloured.
  return options.color != ColorMode::none || options.flags_points();
}

PictureSize picture_size(const ToolProfile& profile, const PlotOptions& options) {
  return options.size ? *options.size
                      : default_picture_size(options.terminal, profile.default_pixels, profile.default_inches);
}

std::string plan_terminal_line(const ToolProfile& profile, const PlotOptions& options,
                               const std::optional<PictureSize>& canvas) {
  // A fitted canvas goes before -size. With neither, png and eps return early with lines that give
  // no size, and the other terminals are given the size of picture_size.
  const std::optional<PictureSize>& size = canvas ? canvas : options.size;
  if (!size && options.terminal == TerminalKind::png) return std::string(profile.png_terminal_line);
  // postscript draws in grey unless told to draw in colour.
  const std::string_view color = draws_in_color(options) ? " color" : "";
  if (!size && options.terminal == TerminalKind::eps) return std::string("set term postscript eps").append(color);
  const TerminalInfo& terminal = terminal_info(options.terminal);
  const PictureSize drawn = size ? *size : picture_size(profile, options);
  std::string line;
  OutputBuffer out(line);
  out << terminal.set_term << " size ";
  if (terminal.size_in_pixels) {
    // Pixels are written as whole numbers: 800.4 by 600.6 becomes "size 800, 601".
    out << GeneralNumber{std::round(drawn.width), 12} << ", " << GeneralNumber{std::round(drawn.height), 12};
  } else {
    out << GeneralNumber{drawn.width, 6} << "in, " << GeneralNumber{drawn.height, 6} << "in";
    if (options.terminal == TerminalKind::eps) out << color;
  }
  // The page's own script shows the hover texts, switches the layers and shows the mouse's
  // place: the svg needs no file beside it.
  if (options.hover) out << " mouse standalone";
  out.flush();
  return line;
}

void finish_picture(PicturePlan& picture, const ScriptInputs& inputs) {
  picture.terminal_line = plan_terminal_line(inputs.profile, inputs.options, picture.canvas);
  picture.x_drawn = range_as_drawn(picture.x_range);
  picture.y_drawn = range_as_drawn(picture.y_range);
}

void finish_pictures(std::span<PicturePlan> pictures, const ScriptInputs& inputs) {
  // The first picture is used right below, so an empty script has to leave here.
  if (pictures.empty()) return;
  pictures.front().terminal_line = plan_terminal_line(inputs.profile, inputs.options, pictures.front().canvas);
  for_each_part(pictures.size(), kPicturesPerPart, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t index = begin; index < end; ++index) {
      PicturePlan& picture = pictures[index];
      // A picture looks back only within its own part, since the last picture of the part before
      // may still be in the hands of another thread. With 64 to a part, picture 64 works out its
      // ranges itself even if they equal those of picture 63. Inside a part the pictures go in
      // rising order, so the one before is already complete.
      const PicturePlan* before = index > begin ? &pictures[index - 1] : nullptr;
      picture.x_drawn =
          before && same_range(picture.x_range, before->x_range) ? before->x_drawn : range_as_drawn(picture.x_range);
      picture.y_drawn =
          before && same_range(picture.y_range, before->y_range) ? before->y_drawn : range_as_drawn(picture.y_range);
    }
  });
}

}  // namespace plots
