#include "flagged_names.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/gnuplot/label_width.h"
#include "common/parallel/parts.h"
#include "common/plan/script_plan.h"

namespace plots {
namespace {

// A label's box on the graph, in its units from the graph's lower left corner.
struct LabelBox {
  double left, right, bottom, top;
  bool meets(const LabelBox& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
  // Whether the segment from (x0, y0) by (dx, dy) crosses the box: clipped to it slab by slab.
  bool meets_segment(double x0, double y0, double dx, double dy) const {
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double start, double delta, double low, double high) {
      if (delta == 0) return start > low && start < high;
      double t0 = (low - start) / delta;
      double t1 = (high - start) / delta;
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
      return enter < leave;
    };
    return clip(x0, dx, left, right) && clip(y0, dy, bottom, top);
  }
};

// A name's label right of its point and left of it, whether the graph's right edge cuts the one
// right of it, and which of the two its own flagged arrow runs through.
struct SideLabels {
  LabelBox right, left;
  bool cut;
  bool arrow_right, arrow_left;
  // Left where the arrow covers the name right of its point but not left of it, and left of it
  // the name stays inside the graph.
  bool clear_of_arrow_left() const { return arrow_right && !arrow_left && left.left >= 0; }
};

// Where a frame's names stand, in the graph's units.
struct NameLayout {
  const PictureFrame& frame;
  const PlotOptions& options;
  double column = frame.geometry.character.width;
  double line = frame.geometry.character.height;
  double x_units = frame.geometry.graph_width / (frame.x.high - frame.x.low);
  double y_units = frame.geometry.graph_height / (frame.y.high - frame.y.low);

  SideLabels labels_of(const NamedPoint& named) const {
    const double x = (named.at.x - frame.x.low) * x_units;
    const double y = (named.at.y - frame.y.low) * y_units;
    const double width = (label_width_in_characters(named.name) + 1) * column;
    const double middle = y + options.label_offset_y * line;
    const LabelBox right{x + options.label_offset_x * column, x + options.label_offset_x * column + width,
                         middle - 0.65 * line, middle + 0.65 * line};
    const LabelBox left{x - options.label_offset_x * column - width, x - options.label_offset_x * column, right.bottom,
                        right.top};
    const double dx = named.drawn_vector.x * x_units;
    const double dy = named.drawn_vector.y * y_units;
    const bool arrow = std::isfinite(dx) && std::isfinite(dy) && (dx != 0 || dy != 0);
    return {right, left, !(right.right <= frame.geometry.graph_width), arrow && right.meets_segment(x, y, dx, dy),
            arrow && left.meets_segment(x, y, dx, dy)};
  }

  // Whether a name stands left on its own, without the names before it: where the right edge
  // cuts it or its arrow covers it. Where even the widest name of its length stays inside and
  // its arrow runs leftwards, the name's own does stay right (its width, and the sums and
  // products it goes into, only grow with it): its bytes need not be read.
  bool stands_left_alone(const NamedPoint& named) const {
    const double x = (named.at.x - frame.x.low) * x_units;
    const double widest = (kWidestByte * static_cast<double>(named.name.size()) + 1) * column;
    if (column > 0 && x + options.label_offset_x * column + widest <= frame.geometry.graph_width &&
        options.label_offset_x >= 0 && !(named.drawn_vector.x * x_units > 0))
      return false;
    const SideLabels labels = labels_of(named);
    return labels.cut || labels.clear_of_arrow_left();
  }
};

}  // namespace

std::vector<bool> flagged_name_sides(const PictureFrame& frame, const PlotOptions& options,
                                     std::span<const NamedPoint> names) {
  const NameLayout layout{frame, options};
  std::vector<bool> to_left(names.size(), false);
  // The first names, each placed clear of those before it where it can be.
  const std::size_t apart = std::min(names.size(), kMostFlaggedNamesApart);
  std::vector<LabelBox> placed;
  for (std::size_t index = 0; index < apart; ++index) {
    const SideLabels labels = layout.labels_of(names[index]);
    const auto free = [&](const LabelBox& box) {
      return std::none_of(placed.begin(), placed.end(), [&](const LabelBox& other) { return box.meets(other); });
    };
    to_left[index] = labels.cut || labels.clear_of_arrow_left() ||
                     (!free(labels.right) && free(labels.left) && labels.left.left >= 0 && !labels.arrow_left);
    placed.push_back(to_left[index] ? labels.left : labels.right);
  }
  // The rest each on its own, on every core.
  if (names.size() > apart) {
    std::vector<unsigned char> left_rest(names.size() - apart);
    for_each_part(left_rest.size(), kPartSize / 4, [&](std::size_t, std::size_t begin, std::size_t end) {
      for (std::size_t at = begin; at < end; ++at) left_rest[at] = layout.stands_left_alone(names[apart + at]) ? 1 : 0;
    });
    for (std::size_t at = 0; at < left_rest.size(); ++at) to_left[apart + at] = left_rest[at] != 0;
  }
  return to_left;
}

std::string flagged_names_source(const PlotOptions& options, bool to_left) {
  // Left of its point a label ends at the offset mirrored.
  std::string source =
      to_left ? "'-' using 1:2:3 with labels right noenhanced" : "'-' using 1:2:3 with labels left noenhanced";
  source += label_offset_text(to_left ? -options.label_offset_x : options.label_offset_x, options.label_offset_y);
  return source + (draws_own_name_boxes(options.terminal) ? "" : " boxed bs 2") + " tc rgb '" +
         std::string(kFlagColor) + "'";
}

NameBox flagged_name_box(const PictureFrame& frame, const PlotOptions& options, const NamedPoint& named, bool to_left) {
  const PictureGeometry& geometry = frame.geometry;
  const double column = geometry.character.width;
  const double line = geometry.character.height;
  const double x_units = geometry.graph_width / (frame.x.high - frame.x.low);
  const double y_units = geometry.graph_height / (frame.y.high - frame.y.low);
  // The text from the offset on (or up to it, mirrored), with a quarter of a character all round.
  const double text = label_width_in_characters(named.name) * column;
  const double offset = options.label_offset_x * column;
  const double middle = to_left ? -offset - text / 2 : offset + text / 2;
  return {named.at.x + middle / x_units, named.at.y + options.label_offset_y * line / y_units,
          (text / 2 + 0.25 * column) / x_units, 0.65 * line / y_units};
}

bool box_inside(const NameBox& box, const PictureFrame& frame) {
  const auto within = [](double middle, double half, PlotRange range) {
    const double low = std::min(range.low, range.high);
    const double high = std::max(range.low, range.high);
    return middle - half >= low && middle + half <= high;
  };
  return box.finite() && within(box.x, box.half_width, frame.x) && within(box.y, box.half_height, frame.y);
}

std::string flagged_name_boxes_source() {
  return "'-' using 1:2:3:4 with boxxyerror fs solid 1.0 border lc rgb '" + std::string(kFlagColor) +
         "' fc rgb 'white'";
}

void write_name_box_lines(OutputBuffer& out, std::span<const NameBox> boxes) {
  constexpr int kDigits = 10;
  for (const NameBox& box : boxes)
    out << GeneralNumber{box.x, kDigits} << ' ' << GeneralNumber{box.y, kDigits} << ' '
        << GeneralNumber{box.half_width, kDigits} << ' ' << GeneralNumber{box.half_height, kDigits} << '\n';
  out << "e\n";
}

}  // namespace plots
