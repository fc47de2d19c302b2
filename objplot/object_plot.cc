#include "object_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/gnuplot_text.h"
#include "common/number_formatting.h"
#include "common/packed_names.h"
#include "common/script_header.h"
#include "common/vector_scale.h"
#include "objplot/label_placement.h"
#include "objplot/object_key.h"
#include "objplot/object_ranges.h"
#include "objplot/point_classes.h"

namespace plots {
namespace {

// The point type that draws a point's symbol in its label; none for classes without one.
std::string_view class_symbol(std::int32_t point_class) {
  return class_style(point_class).symbol;
}

// Where a point's name and correction vector are kept.
struct ListPlace {
  std::size_t name_offset = 0;
  std::size_t correction_index = 0;
};

// The places of every kStride-th point, so that writing can start at any point without
// walking the list from its first. Any stride works; one that does not divide the writer's
// batches makes every batch walk a little, which keeps that walk tested.
struct ListIndex {
  static constexpr std::size_t kStride = 1000;
  std::vector<ListPlace> places;
};

ListIndex index_list(const ObjectPointList& list) {
  ListIndex index;
  index.places.reserve(list.points.size() / ListIndex::kStride + 1);
  const PackedNames names(list.names);
  ListPlace place;
  for (std::size_t point = 0; point < list.points.size(); point += ListIndex::kStride) {
    index.places.push_back(place);
    const std::size_t next = std::min(point + ListIndex::kStride, list.points.size());
    place.name_offset = names.skip(place.name_offset, next - point);
    for (std::size_t at = point; at < next; ++at)
      place.correction_index += list.points[at].point_class == kVectorClass ? 1U : 0U;
  }
  return index;
}

ListPlace place_of(const ObjectPointList& list, const ListIndex& index, std::size_t point) {
  std::size_t at = point - point % ListIndex::kStride;
  ListPlace place = index.places[at / ListIndex::kStride];
  place.name_offset = PackedNames(list.names).skip(place.name_offset, point - at);
  for (; at < point; ++at) place.correction_index += list.points[at].point_class == kVectorClass ? 1U : 0U;
  return place;
}

// Every label ends in the same offset, so its text is made once.
std::string offset_text(const PlotOptions& options) {
  std::string text;
  OutputBuffer out(text);
  out << " offset " << GeneralNumber{options.label_offset_x} << ", " << GeneralNumber{options.label_offset_y};
  out.flush();
  return text;
}

void write_labels(OutputBuffer& out, const ObjectPointList& list, std::size_t begin, std::size_t end,
                  std::size_t name_offset, std::string_view offset, TerminalKind terminal) {
  const SpecialCharacters& special = enhanced_text_characters(terminal);
  PackedNames::Cursor names = PackedNames(list.names).cursor(name_offset);
  for (std::size_t index = begin; index < end; ++index) {
    const ObjectPoint& point = list.points[index];
    const std::string_view name = names.take();
    out << "set label " << std::uint64_t{index + 1} << " '";
    write_drawn_quoted_content(out, name, terminal);
    out << "' at " << FormattedNumber{fixed_9_3, point.x} << ", " << FormattedNumber{fixed_9_3, point.y};
    // A class without a symbol gets no "point pt" at all: gnuplot cannot read one without a
    // number.
    const std::string_view symbol = class_symbol(point.point_class);
    if (!symbol.empty()) out << " point pt " << symbol;
    out << offset;
    write_plain_text_marker(out, name, special);
    out << '\n';
  }
}

// One of the two vector blocks: for every class-3 point its position and two columns of its
// correction vector.
template <typename Columns>
void write_vector_block(BatchWriter& writer, const ObjectPointList& list, const ListIndex& index, Columns columns) {
  writer.write(list.points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    const CorrectionVector* vector = list.corrections.data() + place_of(list, index, begin).correction_index;
    for (std::size_t point_index = begin; point_index < end; ++point_index) {
      const ObjectPoint& point = list.points[point_index];
      if (point.point_class != kVectorClass) continue;
      const auto [first, second] = columns(*vector++);
      batch << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
            << FormattedNumber{fixed_9_3, first} << ' ' << FormattedNumber{fixed_9_3, second} << '\n';
    }
  });
  writer.output() << "e\n";
}

// The blocks of -labels in place of the label lines and the invisible points: "x y name type"
// for all, "x y type" of the symbols, and "x y name" of the names placed. Any point type draws
// at least a dot, so the points of a class without a symbol stand in no block with a type.
enum class LabelColumns { name_and_type, type, name };

// Which points a block holds.
enum class LabelRows { with_symbol, without_symbol, placed };

void write_label_block(BatchWriter& writer, const ObjectPointList& list, const ListIndex& index, TerminalKind terminal,
                       LabelColumns columns, LabelRows rows, const std::vector<bool>* placed = nullptr) {
  writer.write(list.points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    PackedNames::Cursor names = PackedNames(list.names).cursor(place_of(list, index, begin).name_offset);
    for (std::size_t point_index = begin; point_index < end; ++point_index) {
      const ObjectPoint& point = list.points[point_index];
      const std::string_view name = names.take();
      const bool wanted = rows == LabelRows::placed ? (*placed)[point_index]
                                                    : has_symbol(point.point_class) == (rows == LabelRows::with_symbol);
      if (!wanted) continue;
      batch << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y};
      if (columns != LabelColumns::type) {
        batch << ' ';
        write_drawn_data_string(batch, name, terminal);
      }
      if (columns != LabelColumns::name) batch << ' ' << class_symbol(point.point_class);
      batch << '\n';
    }
  });
  writer.output() << "e\n";
}

}  // namespace

bool has_symbol(std::int32_t point_class) {
  return !class_symbol(point_class).empty();
}

std::vector<std::string> label_mode_sources(LabelMode mode, const PlotOptions& options, bool points_without_symbol) {
  const std::string labels_style = " left noenhanced" + offset_text(options);
  switch (mode) {
    case LabelMode::all:
      if (points_without_symbol)
        return {"'-' using 1:2:3:4 with labels point pt variable lc black" + labels_style,
                "'-' using 1:2:3 with labels" + labels_style};
      return {"'-' using 1:2:3:4 with labels point pt variable lc black" + labels_style};
    case LabelMode::none: return {"'-' using 1:2:3 with points pt variable lc black"};
    case LabelMode::automatic:  // on a box of their own, so that the symbols around do not hide them
      return {"'-' using 1:2:3 with points pt variable lc black",
              "'-' using 1:2:3 with labels" + labels_style + " boxed"};
    case LabelMode::label_lines: break;
  }
  return {"'-' with points pt -1"};
}

void write_object_plot(BatchWriter& writer, const ObjectPointList& list, const PlotOptions& options,
                       const PictureKey* key, const std::vector<bool>* placed) {
  const ListIndex index = index_list(list);
  const std::string offset = offset_text(options);
  const bool points_without_symbol = std::any_of(list.points.begin(), list.points.end(),
                                                 [](const ObjectPoint& p) { return !has_symbol(p.point_class); });
  std::vector<std::string> sources = label_mode_sources(options.labels, options, points_without_symbol);
  sources.insert(sources.end(), {"'-' with vectors arrowstyle 1", "'-' with vectors arrowstyle 2"});
  const std::vector<std::string_view> source_views(sources.begin(), sources.end());
  OutputBuffer& out = writer.output();
  if (options.labels == LabelMode::label_lines) {
    writer.write(list.points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
      write_labels(batch, list, begin, end, place_of(list, index, begin).name_offset, offset, options.terminal);
    });
  }
  if (options.labels == LabelMode::automatic) out << "set style textbox opaque noborder margins 1, 1\n";
  if (key != nullptr) write_key_settings(out, *key);
  write_plot_command(out, source_views, key);
  switch (options.labels) {
    case LabelMode::label_lines:
      writer.write(list.points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
        for (std::size_t point = begin; point < end; ++point)
          batch << FormattedNumber{fixed_9_3, list.points[point].x} << ' '
                << FormattedNumber{fixed_9_3, list.points[point].y} << '\n';
      });
      out << "e\n";
      break;
    case LabelMode::all:
      write_label_block(writer, list, index, options.terminal, LabelColumns::name_and_type, LabelRows::with_symbol);
      if (points_without_symbol)
        write_label_block(writer, list, index, options.terminal, LabelColumns::name, LabelRows::without_symbol);
      break;
    case LabelMode::none:
      write_label_block(writer, list, index, options.terminal, LabelColumns::type, LabelRows::with_symbol);
      break;
    case LabelMode::automatic:
      write_label_block(writer, list, index, options.terminal, LabelColumns::type, LabelRows::with_symbol);
      write_label_block(writer, list, index, options.terminal, LabelColumns::name, LabelRows::placed, placed);
      break;
  }
  if (list.corrections.empty()) return;

  const double scale = options.vector_scale;
  write_vector_block(writer, list, index, [scale](const CorrectionVector& v) {
    return std::pair{v.u * scale, v.v * scale};
  });
  // The bar of the third component stands upright: no x extent.
  write_vector_block(writer, list, index, [scale](const CorrectionVector& v) { return std::pair{0.0, v.w * scale}; });
}

void write_object_script(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                         std::string_view base_name, const ObjectPointList& list, const ObjectStatistics* statistics) {
  const ObjectRanges ranges = compute_object_ranges(list.points);
  // The ranges as gnuplot draws them and the graph they leave on the picture, for the scale,
  // the key and the placing of names.
  const ObjectRanges shown{range_as_drawn(ranges.x), range_as_drawn(ranges.y)};
  const PictureGeometry geometry =
      estimate_picture_geometry(options.terminal, picture_size(profile, options), shown.x, shown.y);
  PlotOptions drawn = options;
  std::optional<PictureKey> key;
  if (options.automatic_scale || options.legend) {
    std::vector<double> lengths;
    lengths.reserve(list.corrections.size());
    for (const CorrectionVector& correction : list.corrections)
      lengths.push_back(std::hypot(correction.u, correction.v));
    const double typical_length = typical_long_length(lengths);
    const double larger_side = std::max(shown.x.high - shown.x.low, shown.y.high - shown.y.low);
    if (options.automatic_scale) drawn.vector_scale = automatic_vector_scale(typical_length, larger_side);
    if (options.legend) key = object_key(list, shown, geometry, drawn, typical_length, statistics);
  }
  std::vector<bool> placed;
  if (options.labels == LabelMode::automatic)
    placed = place_labels(list, geometry, shown.x, shown.y, options.label_offset_x, options.label_offset_y);
  const std::string picture = picture_name(options, base_name);
  BatchWriter writer(out, list.points.size());
  write_script_header(out, profile, options, picture, ranges.x, ranges.y);
  if (options.automatic_scale) write_vector_scale_comment(out, drawn.vector_scale);
  write_object_plot(writer, list, drawn, key ? &*key : nullptr, placed.empty() ? nullptr : &placed);
}

}  // namespace plots
