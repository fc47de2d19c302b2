#include "object_plot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/analysis/vector_scale.h"
#include "common/gnuplot/gnuplot_text.h"
#include "common/output/batch_writer.h"
#include "common/parallel/parts.h"
#include "common/plan/picture_key.h"
#include "common/plan/summary_plot.h"
#include "common/reading/name_index.h"
#include "common/reading/packed_names.h"
#include "common/script/density_image.h"
#include "common/script/grid_means.h"
#include "common/script/hover_text.h"
#include "common/script/script_header.h"
#include "common/text/number_formatting.h"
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

// Made on every core: the names' places from an index of the names, the corrections counted
// stride by stride and added up after.
ListIndex index_list(const ObjectPointList& list) {
  ListIndex index;
  index.places.resize(parts_of(list.points.size(), ListIndex::kStride));
  const NameIndex names{PackedNames(list.names)};
  std::vector<std::size_t> corrections(index.places.size(), 0);  // of each stride
  for_each_part(list.points.size(), ListIndex::kStride, [&](std::size_t stride, std::size_t begin, std::size_t end) {
    index.places[stride].name_offset = names.offset_of(begin);
    for (std::size_t at = begin; at < end; ++at)
      corrections[stride] += list.points[at].point_class == kVectorClass ? 1U : 0U;
  });
  std::exclusive_scan(corrections.begin(), corrections.end(), corrections.begin(), std::size_t{0});
  for (std::size_t stride = 0; stride < index.places.size(); ++stride)
    index.places[stride].correction_index = corrections[stride];
  return index;
}

ListPlace place_of(const ObjectPointList& list, const ListIndex& index, std::size_t point) {
  std::size_t at = point - point % ListIndex::kStride;
  ListPlace place = index.places[at / ListIndex::kStride];
  place.name_offset = PackedNames(list.names).skip(place.name_offset, point - at);
  for (; at < point; ++at) place.correction_index += list.points[at].point_class == kVectorClass ? 1U : 0U;
  return place;
}

// Points [begin, end) of a list, the first one's name at name_offset.
struct PointBatch {
  std::size_t begin;
  std::size_t end;
  std::size_t name_offset;
};

// What the label blocks are written from.
struct IndexedList {
  const ObjectPointList& list;
  const ListIndex& index;
  TerminalKind terminal;
  bool class_colors;
};

// "set label N '" for N, N + 1, ... : the number is counted up in its text, so that a line's
// head is one write and no conversion.
class LabelHead {
 public:
  explicit LabelHead(std::uint64_t number) { start_at(number); }
  std::string_view text() const { return {text_, size_}; }
  void next() {
    ++number_;
    // The last digit that is not a 9 goes up by one, the 9s after it become 0s; all 9s take
    // one digit more.
    for (std::size_t at = size_ - kQuote.size(); at-- > kPrefix.size();) {
      if (text_[at] != '9') {
        ++text_[at];
        return;
      }
      text_[at] = '0';
    }
    start_at(number_);
  }

 private:
  static constexpr std::string_view kPrefix = "set label ";
  static constexpr std::string_view kQuote = " '";
  void start_at(std::uint64_t number) {
    number_ = number;
    char* at = std::copy(kPrefix.begin(), kPrefix.end(), text_);
    at = std::to_chars(at, text_ + sizeof text_, number).ptr;
    at = std::copy(kQuote.begin(), kQuote.end(), at);
    size_ = static_cast<std::size_t>(at - text_);
  }
  char text_[kPrefix.size() + 20 + kQuote.size()];
  std::size_t size_ = 0;
  std::uint64_t number_ = 0;
};

void write_labels(OutputBuffer& out, const ObjectPointList& list, PointBatch batch, const ObjectScriptPlan& plan,
                  TerminalKind terminal) {
  const std::string_view offset = plan.label_offset;
  const SpecialCharacters& special = enhanced_text_characters(terminal);
  PackedNames::Cursor names = PackedNames(list.names).cursor(batch.name_offset);
  LabelHead head(batch.begin + 1);
  for (std::size_t index = batch.begin; index < batch.end; ++index, head.next()) {
    const ObjectPoint& point = list.points[index];
    const std::string_view taken = names.take();
    const std::string_view name = !plan.name_drawn_boxed.empty() && plan.name_drawn_boxed[index] ? "" : taken;
    out << head.text();
    write_drawn_quoted_content(out, name, terminal);
    out << "' at " << FormattedNumber{fixed_9_3, point.x} << ", " << FormattedNumber{fixed_9_3, point.y};
    // A class without a symbol gets no "point pt" at all: gnuplot cannot read one without a
    // number.
    const std::string_view symbol = plan.class_layers.empty() ? class_symbol(point.point_class) : "";
    if (!symbol.empty()) {
      out << " point pt " << symbol;
      if (plan.class_colors) out << " lc rgb '" << class_style(point.point_class).color << '\'';
    }
    out << offset;
    write_plain_text_marker(out, name, special);
    out << '\n';
  }
}

// What follows a vector to colour it: nothing, its length in millimetres or its direction.
enum class VectorColumn { none, length, direction };

// One of the two vector blocks: for every class-3 point its position and two columns of its
// correction vector.
template <VectorColumn kColumn = VectorColumn::none, typename Columns>
void write_vector_block(BatchWriter& writer, const ObjectPointList& list, const ListIndex& index, Columns columns) {
  writer.write(list.points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    const CorrectionVector* vector = list.corrections.data() + place_of(list, index, begin).correction_index;
    for (std::size_t point_index = begin; point_index < end; ++point_index) {
      const ObjectPoint& point = list.points[point_index];
      if (point.point_class != kVectorClass) continue;
      const CorrectionVector& correction = *vector++;
      const auto [first, second] = columns(correction);
      // The length in millimetres, or the direction as drawn, which picks the vector's colour.
      if constexpr (kColumn == VectorColumn::length)
        write_fixed_9_3_fields(
            batch, {point.x, point.y, first, second, std::hypot(correction.u, correction.v) * 1000.0}, '\n');
      else if constexpr (kColumn == VectorColumn::direction)
        write_fixed_9_3_fields(batch, {point.x, point.y, first, second, direction_degrees(first, second)}, '\n');
      else
        write_fixed_9_3_fields(batch, {point.x, point.y, first, second}, '\n');
    }
  });
  writer.output() << "e\n";
}

// One block of -labels: its rows hold the columns the plan gives, of the points it gives.
void write_label_block(BatchWriter& writer, const IndexedList& indexed, LabelBlockPlan block,
                       const ObjectScriptPlan& plan) {
  const std::vector<bool>& placed = plan.placed;
  const std::vector<bool>& drawn_boxed = plan.name_drawn_boxed;
  const ObjectPointList& list = indexed.list;
  const LabelColumns columns = block.columns;
  const LabelRows rows = block.rows;
  writer.write(list.points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    PackedNames::Cursor names = PackedNames(list.names).cursor(place_of(list, indexed.index, begin).name_offset);
    for (std::size_t point_index = begin; point_index < end; ++point_index) {
      const ObjectPoint& point = list.points[point_index];
      const std::string_view name = names.take();
      const bool wanted = rows == LabelRows::placed ? placed[point_index]
                          : rows == LabelRows::control
                              ? is_control_class(point.point_class)
                              : has_symbol(point.point_class) == (rows == LabelRows::with_symbol);
      if (!wanted) continue;
      // A name, a type or both follow.
      write_fixed_9_3_fields(batch, {point.x, point.y}, ' ');
      if (columns != LabelColumns::type) {
        write_drawn_data_string(batch, !drawn_boxed.empty() && drawn_boxed[point_index] ? "" : name, indexed.terminal);
      }
      if (columns != LabelColumns::name) {
        if (columns != LabelColumns::type) batch << ' ';
        batch << class_symbol(point.point_class);
        if (indexed.class_colors) batch << ' ' << class_style(point.point_class).color_number;
      }
      batch << '\n';
    }
  });
  writer.output() << "e\n";
}

// The grid's mean corrections, drawn at the grid's scale.
void write_grid_block(OutputBuffer& out, std::span<const GridCell> cells, double grid_scale, bool by_direction) {
  for (const GridCell& cell : cells) write_grid_line(out, cell, grid_scale, by_direction);
  out << "e\n";
}

// A point's hover text: its name, class and position, and for a class-3 point its correction.
void write_point_hover_text(OutputBuffer& out, const ObjectPoint& point, std::string_view name,
                            const CorrectionVector* correction) {
  HoverText text(out);
  text.name(name).line_break().text("class ").integer(point.point_class).line_break();
  text.text("X ").exact(point.x).text(" m").line_break().text("Y ").exact(point.y).text(" m");
  if (correction == nullptr) return;
  text.line_break().text("u ").fixed(correction->u * 1000.0, 2).text(" mm, v ").fixed(correction->v * 1000.0, 2);
  text.text(" mm, w ").fixed(correction->w * 1000.0, 2).text(" mm").line_break();
  text.text("|(u, v)| ").fixed(std::hypot(correction->u, correction->v) * 1000.0, 2).text(" mm");
}

// The layer of one class's symbols: each point of the class, with its hover text where the plan
// gives it one.
void write_class_layer(BatchWriter& writer, const ObjectPointList& list, const ListIndex& index,
                       const ObjectScriptPlan& plan, std::size_t style) {
  writer.write(list.points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
    const ListPlace place = place_of(list, index, begin);
    PackedNames::Cursor names = PackedNames(list.names).cursor(place.name_offset);
    const CorrectionVector* vector = list.corrections.data() + place.correction_index;
    for (std::size_t point_index = begin; point_index < end; ++point_index) {
      const ObjectPoint& point = list.points[point_index];
      const std::string_view name = names.take();
      const CorrectionVector* correction = point.point_class == kVectorClass ? vector++ : nullptr;
      if (class_style_index(point.point_class) != style) continue;
      write_fixed_9_3_fields(batch, {point.x, point.y}, ' ');
      if (plan.hovered[point_index])
        write_point_hover_text(batch, point, name, correction);
      else
        batch << kNoHoverText;
      batch << '\n';
    }
  });
  writer.output() << "e\n";
}

// A dot on each flagged point, with its hover text.
void write_flagged_hover_block(OutputBuffer& out, const ObjectScriptPlan& plan, const ObjectPointList& list) {
  const PackedNames names(list.names);
  for (const FlaggedPoint& flagged : plan.flagged) {
    const ObjectPoint& point = list.points[flagged.point];
    write_fixed_9_3_fields(out, {point.x, point.y}, ' ');
    const bool corrected = flagged.correction != FlaggedPoint::kNoCorrection;
    write_point_hover_text(out, point, names.name_at(flagged.name_offset),
                           corrected ? &list.corrections[flagged.correction] : nullptr);
    out << '\n';
  }
  out << "e\n";
}

// A dot at each grid cell's centre, its hover text the cell's count and mean correction.
void write_cell_hover_block(OutputBuffer& out, std::span<const GridCell> cells) {
  for (const GridCell& cell : cells) {
    write_fixed_9_3_fields(out, {cell.x, cell.y}, ' ');
    {
      HoverText text(out);
      text.text("cell of ").integer(static_cast<std::int64_t>(cell.points)).text(" class-3 points").line_break();
      text.text("mean u ").fixed(cell.vx * 1000.0, 2).text(" mm, v ").fixed(cell.vy * 1000.0, 2).text(" mm");
      text.line_break().text("|mean| ").fixed(std::hypot(cell.vx, cell.vy) * 1000.0, 2).text(" mm");
      if (!cell.significant) text.text(", within the noise");
    }
    out << '\n';
  }
  out << "e\n";
}

// The blocks of the corrections (u, v), coloured as the plan has them, and of the height bars.
void write_correction_blocks(BatchWriter& writer, const ObjectPointList& list, const ListIndex& index,
                             const ObjectScriptPlan& plan) {
  const double scale = plan.scale.scale;
  const auto horizontal = [scale](const CorrectionVector& v) { return std::pair{v.u * scale, v.v * scale}; };
  if (plan.palette_vectors && plan.by_direction)
    write_vector_block<VectorColumn::direction>(writer, list, index, horizontal);
  else if (plan.palette_vectors)
    write_vector_block<VectorColumn::length>(writer, list, index, horizontal);
  else
    write_vector_block(writer, list, index, horizontal);
  // The bar of the third component stands upright: no x extent.
  write_vector_block(writer, list, index, [scale](const CorrectionVector& v) { return std::pair{0.0, v.w * scale}; });
}

// The grid's means: coloured by direction, those that stand out of the noise, then the others,
// a block each where there are any; with -hover the cells' dots after them.
void write_grid_blocks(OutputBuffer& out, const ObjectScriptPlan& plan) {
  const std::span<const GridCell> cells = plan.grid;
  if (!cells.empty() && plan.by_direction) {
    if (plan.grid_significant > 0)
      write_grid_block(out, cells.first(plan.grid_significant), plan.grid_scale.scale, true);
    if (plan.grid_significant < cells.size())
      write_grid_block(out, cells.subspan(plan.grid_significant), plan.grid_scale.scale, true);
  } else if (!cells.empty()) {
    write_grid_block(out, cells, plan.grid_scale.scale, false);
  }
  if (plan.hover_cells) write_cell_hover_block(out, cells);
}

// Flagged points stand longest first, their points, vectors and names all over memory: those a
// few lines on are fetched while a line is written.
constexpr std::size_t kFlaggedAhead = 8;

}  // namespace

namespace {

// The block of the flagged vectors, where the plan has it.
void write_flagged_vectors(BatchWriter& writer, const ObjectScriptPlan& plan, const ObjectPointList& list) {
  OutputBuffer& out = writer.output();
  const std::span<const FlaggedPoint> flagged_points = plan.flagged;
  const double scale = plan.scale.scale;
  if (plan.flagged_vectors) {
    writer.write(flagged_points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
      for (std::size_t at = begin; at < end; ++at) {
        if (at + kFlaggedAhead < end) {
          const FlaggedPoint& ahead = flagged_points[at + kFlaggedAhead];
          __builtin_prefetch(&list.points[ahead.point]);
          if (ahead.correction != FlaggedPoint::kNoCorrection) __builtin_prefetch(&list.corrections[ahead.correction]);
        }
        const FlaggedPoint& flagged = flagged_points[at];
        if (flagged.correction == FlaggedPoint::kNoCorrection) continue;
        const ObjectPoint& point = list.points[flagged.point];
        const CorrectionVector& v = list.corrections[flagged.correction];
        write_fixed_9_3_fields(batch, {point.x, point.y, v.u * scale, v.v * scale}, '\n');
      }
    });
    out << "e\n";
  }
}

// The blocks of the flagged names: right of their points, then left, with the boxes of the
// names before them on svg.
void write_flagged_names(BatchWriter& writer, const ObjectScriptPlan& plan, const ObjectPointList& list,
                         TerminalKind terminal) {
  OutputBuffer& out = writer.output();
  const std::span<const FlaggedPoint> flagged_points = plan.flagged;
  if (!plan.name_boxes.empty()) write_name_box_lines(out, plan.name_boxes);
  const PackedNames names(list.names);
  for (const bool to_left : {false, true}) {
    if (!(to_left ? plan.flagged_names_to_left : plan.flagged_names)) continue;
    writer.write(flagged_points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
      for (std::size_t at = begin; at < end; ++at) {
        if (at + kFlaggedAhead < end) {
          const FlaggedPoint& ahead = flagged_points[at + kFlaggedAhead];
          __builtin_prefetch(&list.points[ahead.point]);
          __builtin_prefetch(names.text().data() + std::min(ahead.name_offset, names.text().size()));
        }
        const FlaggedPoint& flagged = flagged_points[at];
        if (!flagged.named || flagged.to_left != to_left) continue;
        const ObjectPoint& point = list.points[flagged.point];
        write_fixed_9_3_fields(batch, {point.x, point.y}, ' ');
        write_drawn_data_string(batch, names.name_at(flagged.name_offset), terminal);
        batch << '\n';
      }
    });
    out << "e\n";
  }
}

}  // namespace

void write_object_script(ScriptOutput& script, const ObjectScriptPlan& plan, const ObjectPointList& list) {
  // Everything writing needs is obtained before the first byte: the batch writer's threads and
  // blocks, and an index to start a batch anywhere.
  BatchWriter writer(script.out, list.points.size());
  const ListIndex index = index_list(list);
  const std::vector<std::string_view> sources(plan.sources.begin(), plan.sources.end());
  const TerminalKind terminal = script.options.terminal;
  OutputBuffer& out = script.out;

  write_script_header(script, plan.picture);
  if (plan.scale.chosen) write_vector_scale_comment(out, plan.scale.scale);
  if (plan.grid_scale.chosen) write_grid_scale_comment(out, plan.grid_scale.scale);
  if (script.options.hover) write_hover_count_comment(out, plan.hover_texts);
  if (plan.label_lines) {
    writer.write(list.points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
      write_labels(batch, list, {begin, end, place_of(list, index, begin).name_offset}, plan, terminal);
    });
  }
  if (plan.text_boxes) out << "set style textbox opaque noborder margins 1, 1\n";
  const PictureKey* key = plan.picture.key ? &*plan.picture.key : nullptr;
  write_side_panel_margin(out, plan.picture.panel, plan.picture.fixed_graph);
  if (key != nullptr) write_key_settings(out, *key, terminal);
  if (plan.picture.color_box) write_color_box_settings(out, *plan.picture.color_box, terminal);
  write_plot_command(out, sources, key, terminal, plan.source_layers);
  if (plan.label_lines && plan.class_layers.empty()) {
    writer.write(list.points.size(), [&](std::size_t begin, std::size_t end, OutputBuffer& batch) {
      for (std::size_t point = begin; point < end; ++point)
        write_fixed_9_3_fields(batch, {list.points[point].x, list.points[point].y}, '\n');
    });
    out << "e\n";
  }
  if (plan.density && plan.density->drawn()) write_density_image(out, *plan.density);
  const auto write_label_blocks = [&] {
    for (const LabelBlockPlan& block : plan.label_blocks)
      write_label_block(writer, {list, index, terminal, plan.class_colors}, block, plan);
  };
  // With -hover the points come over the vectors, whose tails would otherwise catch the mouse
  // at their centres, and the names over the points; over a density image the control
  // points' symbols, which carry no hover texts, come first.
  const bool names_over_points = script.options.hover && !plan.density;
  if (!names_over_points) write_label_blocks();
  if (plan.vector_blocks) write_correction_blocks(writer, list, index, plan);
  write_grid_blocks(out, plan);
  write_flagged_vectors(writer, plan, list);
  for (const std::size_t style : plan.class_layers) write_class_layer(writer, list, index, plan, style);
  if (plan.hover_flagged) write_flagged_hover_block(out, plan, list);
  if (names_over_points) write_label_blocks();
  write_flagged_names(writer, plan, list, terminal);
  if (plan.summary) write_summary(out, *plan.summary, terminal);
}

}  // namespace plots
