#include "label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "common/gnuplot_text.h"
#include "common/label_width.h"
#include "common/name_index.h"
#include "common/packed_names.h"
#include "common/parallel_sort.h"
#include "common/unset_allocator.h"
#include "common/worker_threads.h"

namespace plots {
namespace {

// The room left around each box, in character cells: the glyphs' own overhang and a little.
constexpr double kPaddingX = 0.25;
constexpr double kHalfHeight = 0.65;

// The most grid cells kept: a picture of any size asked for is covered by cells at most this
// many, larger than half a character where need be (which only makes the boxes larger).
constexpr std::size_t kMaxCells = std::size_t{1} << 24;

// The cells the boxes placed take, a bit each, in rows of 64-bit words: a box's cells of a row
// are checked and taken a word at a time.
class OccupiedCells {
 public:
  OccupiedCells(std::size_t columns, std::size_t rows)
      : words_per_row_((columns + 63) / 64), bits_(words_per_row_ * rows) {}

  bool any(std::size_t row, std::size_t first, std::size_t last) const {
    const std::uint64_t* words = bits_.data() + row * words_per_row_;
    for (std::size_t word = first / 64; word <= last / 64; ++word)
      if ((words[word] & mask(word, first, last)) != 0) return true;
    return false;
  }
  void take(std::size_t row, std::size_t first, std::size_t last) {
    std::uint64_t* words = bits_.data() + row * words_per_row_;
    for (std::size_t word = first / 64; word <= last / 64; ++word) words[word] |= mask(word, first, last);
  }

 private:
  // The bits of columns [first, last] in word `word` of a row.
  static std::uint64_t mask(std::size_t word, std::size_t first, std::size_t last) {
    const std::size_t low = word == first / 64 ? first % 64 : 0;
    const std::size_t high = word == last / 64 ? last % 64 : 63;
    return (~std::uint64_t{0} >> (63 - high)) & (~std::uint64_t{0} << low);
  }

  std::size_t words_per_row_;
  std::vector<std::uint64_t> bits_;
};

// How many ranks ahead the placing asks for a box.
constexpr std::size_t kPrefetchDistance = 64;

// Ranks placed before the rest are checked on every core: enough to fill most of a picture's
// room for names, few enough to take little time on one core.
constexpr std::size_t kRanksPlacedFirst = std::size_t{1} << 16;

// The cells a label's box covers, and whether it can be drawn: not at all (no name, or a point
// where gnuplot cannot draw a text box), within the graph, or reaching past its border.
// Left unset when made (LabelBox{} is a box not drawn), so that every core fills its own pages.
struct LabelBox {
  std::uint32_t first_column;
  std::uint32_t last_column;
  std::uint32_t first_row;
  std::uint32_t last_row;
  enum Drawn : std::uint8_t { none, inside_graph, past_graph } drawn;
};

}  // namespace

LabelOrder label_order(const ObjectPointList& list, std::span<const double> correction_lengths,
                       std::span<const std::size_t> flagged_points) {
  const std::size_t count = list.points.size();
  std::vector<bool> taken(count, false);
  for (const std::size_t point : flagged_points) taken[point] = true;
  // Each part of the points counts its class-3 points (whose corrections come in list order)
  // and the points of each rank not taken; then puts them in place after the parts before:
  // the class-3 points with the length of their correction, to be sorted longest first.
  // The counts of each part: of its points of each rank not taken, and of all its class-3
  // points (taken or not), which number their corrections.
  enum Rank : std::size_t { kCorrected, kClassOne, kOthers, kClassThree, kCounts };
  const std::size_t parts = parts_of(count, kPlanPartSize);
  std::vector<std::array<std::size_t, kCounts>> firsts(parts + 1, std::array<std::size_t, kCounts>{});
  const auto rank_of = [&](std::size_t point) {
    const std::int32_t point_class = list.points[point].point_class;
    return point_class == kVectorClass ? kCorrected : point_class == 1 ? kClassOne : kOthers;
  };
  run_in_parts(count, kPlanPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::array<std::size_t, kCounts>& counts = firsts[part + 1];
    for (std::size_t point = begin; point < end; ++point) {
      const Rank rank = rank_of(point);
      if (rank == kCorrected) ++counts[kClassThree];
      if (!taken[point]) ++counts[rank];
    }
  });
  for (std::size_t part = 0; part < parts; ++part)
    for (std::size_t at = 0; at < kCounts; ++at) firsts[part + 1][at] += firsts[part][at];
  const std::array<std::size_t, kCounts> totals = firsts[parts];
  // Made unset: every core fills its own part of them.
  struct CorrectedPoint {
    double length;
    std::size_t point;
  };
  std::vector<CorrectedPoint, UnsetAllocator<CorrectedPoint>> corrected(totals[kCorrected]);
  LabelOrder order(flagged_points.begin(), flagged_points.end());
  const std::size_t first_class_one = order.size() + totals[kCorrected];
  const std::size_t first_other = first_class_one + totals[kClassOne];
  order.resize(first_other + totals[kOthers]);
  run_in_parts(count, kPlanPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::array<std::size_t, kCounts> next = firsts[part];
    for (std::size_t point = begin; point < end; ++point) {
      const Rank rank = rank_of(point);
      const std::size_t correction = rank == kCorrected ? next[kClassThree]++ : 0;
      if (taken[point]) continue;
      if (rank == kCorrected) {
        const double length = correction < correction_lengths.size() ? correction_lengths[correction] : 0.0;
        corrected[next[kCorrected]++] = {std::isnan(length) ? 0.0 : length, point};
      } else if (rank == kClassOne) {
        order[first_class_one + next[kClassOne]++] = point;
      } else {
        order[first_other + next[kOthers]++] = point;
      }
    }
  });
  parallel_stable_sort(corrected, [](const CorrectedPoint& a, const CorrectedPoint& b) { return a.length > b.length; });
  run_in_parts(corrected.size(), kPlanPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t at = begin; at < end; ++at) order[flagged_points.size() + at] = corrected[at].point;
  });
  return order;
}

std::vector<bool> place_labels(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options) {
  std::vector<std::size_t> order(list.points.size());
  for (std::size_t point = 0; point < order.size(); ++point) order[point] = point;
  return place_labels(list, frame, options, order);
}

std::vector<bool> place_labels(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options,
                               std::span<const std::size_t> order, std::size_t reserved) {
  const PictureGeometry& geometry = frame.geometry;
  const PlotRange x = frame.x;
  const PlotRange y = frame.y;
  const double offset_x = options.label_offset_x;
  const double offset_y = options.label_offset_y;
  std::vector<bool> placed(list.points.size(), false);
  const double char_width = geometry.character.width;
  const double char_height = geometry.character.height;
  // The grid covers the picture; a box reaching past it takes the cells at its edge.
  // Counted in doubles, which cannot wrap, until they are known to be few.
  double cell_width = char_width / 2;
  double cell_height = char_height / 2;
  const auto cells_across = [](double length, double cell) {
    const double cells = std::ceil(length / cell) + 1;
    return std::isfinite(cells) && cells >= 1 ? cells : 1.0;
  };
  double columns_wanted = cells_across(geometry.picture.width, cell_width);
  double rows_wanted = cells_across(geometry.picture.height, cell_height);
  while (columns_wanted * rows_wanted > static_cast<double>(kMaxCells)) {
    cell_width *= 2;
    cell_height *= 2;
    columns_wanted = std::floor(columns_wanted / 2) + 1;
    rows_wanted = std::floor(rows_wanted / 2) + 1;
  }
  const auto columns = static_cast<std::size_t>(columns_wanted);
  const auto rows = static_cast<std::size_t>(rows_wanted);
  OccupiedCells occupied(columns, rows);
  const auto column_of = [&](double at) {
    return static_cast<std::size_t>(std::clamp(std::floor(at / cell_width), 0.0, static_cast<double>(columns - 1)));
  };
  const auto row_of = [&](double at) {
    return static_cast<std::size_t>(std::clamp(std::floor(at / cell_height), 0.0, static_cast<double>(rows - 1)));
  };

  const double x_scale = geometry.graph_width / (x.high - x.low);
  const double y_scale = geometry.graph_height / (y.high - y.low);
  // Each point's box in cells, found on every core in parts of the points in file order (the
  // names of a part found from an index of the names) and put at the point's rank, so that
  // placing them in order on one core reads them one after another.
  const std::size_t count = list.points.size();
  const bool ranked = count <= std::numeric_limits<std::uint32_t>::max() && order.size() == count;
  const std::unique_ptr<std::uint32_t[]> rank_of =
      ranked ? std::make_unique_for_overwrite<std::uint32_t[]>(count) : nullptr;
  if (ranked) {
    run_in_parts(count, kPlanPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
      for (std::size_t rank = begin; rank < end; ++rank) rank_of[order[rank]] = static_cast<std::uint32_t>(rank);
    });
  }
  const std::unique_ptr<LabelBox[]> boxes = std::make_unique_for_overwrite<LabelBox[]>(count);
  const PackedNames names(list.names);
  const NameIndex name_index(names);
  run_in_parts(count, kPlanPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    PackedNames::Cursor cursor = names.cursor(name_index.offset_of(begin));
    for (std::size_t index = begin; index < end; ++index) {
      const std::string_view name = cursor.take();
      LabelBox& box = boxes[ranked ? rank_of[index] : index];
      box = LabelBox{};
      const ObjectPoint& point = list.points[index];
      if (name.empty() || !can_draw_boxed_text_at(point.x, point.y)) continue;
      // The label's box on the picture: its text starts at the offset and is centred on its line.
      const double left = geometry.graph_left + (point.x - x.low) * x_scale + (offset_x - kPaddingX) * char_width;
      const double right = left + (label_width_in_characters(name) + 2 * kPaddingX) * char_width;
      const double middle = geometry.graph_bottom + (point.y - y.low) * y_scale + offset_y * char_height;
      if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(middle)) continue;
      // gnuplot cuts a name at the graph's border: one that would reach past it is placed only
      // where it is reserved.
      const bool inside = left >= geometry.graph_left && right <= geometry.graph_left + geometry.graph_width &&
                          middle - kHalfHeight * char_height >= geometry.graph_bottom &&
                          middle + kHalfHeight * char_height <= geometry.graph_bottom + geometry.graph_height;
      box = {static_cast<std::uint32_t>(column_of(left)), static_cast<std::uint32_t>(column_of(right)),
             static_cast<std::uint32_t>(row_of(middle - kHalfHeight * char_height)),
             static_cast<std::uint32_t>(row_of(middle + kHalfHeight * char_height)),
             inside ? LabelBox::inside_graph : LabelBox::past_graph};
    }
  });
  const auto box_at = [&](std::size_t rank) -> const LabelBox& { return boxes[ranked ? rank : order[rank]]; };
  // A reserved box is taken wherever it can be drawn at all; any other only inside the graph and
  // on free cells.
  const auto blocked = [&](const LabelBox& box, bool is_reserved) {
    if (box.drawn == LabelBox::none) return true;
    if (is_reserved) return false;
    if (box.drawn == LabelBox::past_graph) return true;
    for (std::size_t row = box.first_row; row <= box.last_row; ++row)
      if (occupied.any(row, box.first_column, box.last_column)) return true;
    return false;
  };
  const auto place = [&](std::size_t rank) {
    const LabelBox box = box_at(rank);
    const bool is_reserved = rank < reserved;
    if (blocked(box, is_reserved)) return;
    for (std::size_t row = box.first_row; row <= box.last_row; ++row)
      occupied.take(row, box.first_column, box.last_column);
    placed[order[rank]] = !is_reserved;
  };
  // Placing is greedy in rank order, and a cell once taken stays taken: a box that the cells
  // taken by the first ranks already block is blocked at its turn too. So the first ranks (the
  // reserved among them) are placed in order; the boxes of the rest are checked against those
  // cells on every core, and only those still free are placed in order after, as before.
  const std::size_t first_ranks = std::min(order.size(), std::max(reserved, kRanksPlacedFirst));
  for (std::size_t rank = 0; rank < first_ranks; ++rank) {
    // Without ranks (more points than four bytes number) the boxes are taken all over memory:
    // the ones a few ranks on are asked for now, so that they are there when their turn comes.
    if (!ranked && rank + kPrefetchDistance < order.size()) __builtin_prefetch(&box_at(rank + kPrefetchDistance));
    place(rank);
  }
  const std::size_t rest = order.size() - first_ranks;
  const std::unique_ptr<std::uint8_t[]> rest_blocked = std::make_unique_for_overwrite<std::uint8_t[]>(rest);
  run_in_parts(rest, kPlanPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t at = begin; at < end; ++at) rest_blocked[at] = blocked(box_at(first_ranks + at), false) ? 1 : 0;
  });
  const std::uint8_t* free = rest_blocked.get();
  const std::uint8_t* const rest_end = free + rest;
  while ((free = static_cast<const std::uint8_t*>(std::memchr(free, 0, static_cast<std::size_t>(rest_end - free)))) !=
         nullptr) {
    place(first_ranks + static_cast<std::size_t>(free - rest_blocked.get()));
    ++free;
  }
  return placed;
}

}  // namespace plots
