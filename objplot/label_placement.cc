#include "label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "common/gnuplot/gnuplot_text.h"
#include "common/gnuplot/label_width.h"
#include "common/parallel/parallel_sort.h"
#include "common/parallel/parts.h"
#include "common/reading/name_index.h"
#include "common/reading/packed_names.h"
#include "common/system/unset_allocator.h"

namespace plots {
namespace {

// The room left around each box, in character cells: the glyphs' own overhang and a little.
constexpr double kPaddingX = 0.25;
constexpr double kHalfHeight = 0.65;

// The boxes placed, each looked up through the buckets of a coarse grid over the picture that
// it reaches into: a box is checked, exactly, against those of the buckets it covers only, so
// that the cost stays linear in the points. A bucket is a few characters wide and a couple of
// lines high, larger where a picture of any size asked for would need more than kMostBuckets.
constexpr std::size_t kMostBuckets = std::size_t{1} << 20;

struct PlacedBox {
  float left, right, bottom, top;
  bool meets(const PlacedBox& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

class PlacedBoxes {
 public:
  PlacedBoxes(PictureSize picture, PictureSize character) {
    double width = 4 * character.width;
    double height = 2 * character.height;
    const auto across = [](double length, double bucket) {
      const double count = std::ceil(length / bucket) + 1;
      return std::isfinite(count) && count >= 1 ? count : 1.0;
    };
    double columns = across(picture.width, width);
    double rows = across(picture.height, height);
    while (columns * rows > static_cast<double>(kMostBuckets)) {
      width *= 2;
      height *= 2;
      columns = std::floor(columns / 2) + 1;
      rows = std::floor(rows / 2) + 1;
    }
    bucket_width_ = width;
    bucket_height_ = height;
    columns_ = static_cast<std::size_t>(columns);
    rows_ = static_cast<std::size_t>(rows);
    buckets_.resize(columns_ * rows_);
  }

  // Whether the box overlaps one placed; read only, so on every core at once.
  bool any_met(const PlacedBox& box) const {
    bool met = false;
    for_each_bucket(box, [&](std::size_t bucket) {
      for (const std::uint32_t at : buckets_[bucket]) met = met || placed_[at].meets(box);
    });
    return met;
  }
  void place(const PlacedBox& box) {
    const auto at = static_cast<std::uint32_t>(placed_.size());
    placed_.push_back(box);
    for_each_bucket(box, [&](std::size_t bucket) { buckets_[bucket].push_back(at); });
  }

 private:
  template <typename Visit>
  void for_each_bucket(const PlacedBox& box, Visit visit) const {
    const auto index = [](double at, double bucket, std::size_t count) {
      return static_cast<std::size_t>(std::clamp(std::floor(at / bucket), 0.0, static_cast<double>(count - 1)));
    };
    const std::size_t first_column = index(box.left, bucket_width_, columns_);
    const std::size_t last_column = index(box.right, bucket_width_, columns_);
    const std::size_t first_row = index(box.bottom, bucket_height_, rows_);
    const std::size_t last_row = index(box.top, bucket_height_, rows_);
    for (std::size_t row = first_row; row <= last_row; ++row)
      for (std::size_t column = first_column; column <= last_column; ++column) visit(row * columns_ + column);
  }

  double bucket_width_ = 1;
  double bucket_height_ = 1;
  std::size_t columns_ = 1;
  std::size_t rows_ = 1;
  std::vector<std::vector<std::uint32_t>> buckets_;
  std::vector<PlacedBox> placed_;
};

// Ranks placed before the rest are checked on every core: enough to fill most of a picture's
// room for names, few enough to take little time on one core.
constexpr std::size_t kRanksPlacedFirst = std::size_t{1} << 16;

// A label's box on the picture, and whether it can be drawn: not at all (no name, or a point
// where gnuplot cannot draw a text box), within the graph, or reaching past its border.
// Left unset when made (LabelBox{} is a box not drawn), so that every core fills its own pages.
struct LabelBox {
  PlacedBox box;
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
  const std::size_t parts = parts_of(count, kPartSize);
  std::vector<std::array<std::size_t, kCounts>> firsts(parts + 1, std::array<std::size_t, kCounts>{});
  const auto rank_of = [&](std::size_t point) {
    const std::int32_t point_class = list.points[point].point_class;
    return point_class == kVectorClass ? kCorrected : point_class == 1 ? kClassOne : kOthers;
  };
  for_each_part(count, kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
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
  for_each_part(count, kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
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
  for_each_part(corrected.size(), kPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t at = begin; at < end; ++at) order[flagged_points.size() + at] = corrected[at].point;
  });
  return order;
}

std::vector<bool> place_labels(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options) {
  std::vector<std::size_t> order(list.points.size());
  for (std::size_t point = 0; point < order.size(); ++point) order[point] = point;
  return place_labels(list, frame, options, order);
}

namespace {

// The box of a point's label on the picture: its text starts at the offset (left of the point
// where left_of_point, at the offset mirrored) and is centred on its line; none where it cannot
// be drawn. gnuplot cuts a name at the graph's border: one that would reach past it is marked so.
LabelBox label_box(const ObjectPoint& point, std::string_view name, const PictureFrame& frame,
                   const PlotOptions& options, bool left_of_point) {
  const PictureGeometry& geometry = frame.geometry;
  const double char_width = geometry.character.width;
  const double char_height = geometry.character.height;
  if (name.empty() || !can_draw_boxed_text_at(point.x, point.y)) return {};
  const double at =
      geometry.graph_left + (point.x - frame.x.low) * (geometry.graph_width / (frame.x.high - frame.x.low));
  const double width = (label_width_in_characters(name) + 2 * kPaddingX) * char_width;
  const double offset = (options.label_offset_x - kPaddingX) * char_width;
  const double left = left_of_point ? at - offset - width : at + offset;
  const double right = left + width;
  const double middle = geometry.graph_bottom +
                        (point.y - frame.y.low) * (geometry.graph_height / (frame.y.high - frame.y.low)) +
                        options.label_offset_y * char_height;
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(middle)) return {};
  const bool inside = left >= geometry.graph_left && right <= geometry.graph_left + geometry.graph_width &&
                      middle - kHalfHeight * char_height >= geometry.graph_bottom &&
                      middle + kHalfHeight * char_height <= geometry.graph_bottom + geometry.graph_height;
  return {{static_cast<float>(left), static_cast<float>(right), static_cast<float>(middle - kHalfHeight * char_height),
           static_cast<float>(middle + kHalfHeight * char_height)},
          inside ? LabelBox::inside_graph : LabelBox::past_graph};
}

// The points whose reserved names stand left of them, by point; empty where none does.
std::vector<bool> reserved_left_of_point(std::size_t count, std::span<const std::size_t> order, std::size_t reserved,
                                         const std::vector<bool>& reserved_to_left) {
  std::vector<bool> to_left;
  if (std::find(reserved_to_left.begin(), reserved_to_left.end(), true) == reserved_to_left.end()) return to_left;
  to_left.assign(count, false);
  for (std::size_t rank = 0; rank < std::min(reserved, reserved_to_left.size()); ++rank)
    to_left[order[rank]] = reserved_to_left[rank];
  return to_left;
}

// Each point's label box, found on every core in parts of the points in file order (the names
// of a part found from an index of the names); with ranked, put at the point's rank, so that
// placing them in order on one core reads them one after another.
std::unique_ptr<LabelBox[]> label_boxes(const ObjectPointList& list, const PictureFrame& frame,
                                        const PlotOptions& options, std::span<const std::size_t> order,
                                        const std::vector<bool>& to_left, bool ranked) {
  const std::size_t count = list.points.size();
  const std::unique_ptr<std::uint32_t[]> rank_of =
      ranked ? std::make_unique_for_overwrite<std::uint32_t[]>(count) : nullptr;
  if (ranked) {
    for_each_part(count, kPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
      for (std::size_t rank = begin; rank < end; ++rank) rank_of[order[rank]] = static_cast<std::uint32_t>(rank);
    });
  }
  std::unique_ptr<LabelBox[]> boxes = std::make_unique_for_overwrite<LabelBox[]>(count);
  const PackedNames names(list.names);
  const NameIndex name_index(names);
  for_each_part(count, kPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
    PackedNames::Cursor cursor = names.cursor(name_index.offset_of(begin));
    for (std::size_t index = begin; index < end; ++index) {
      const std::string_view name = cursor.take();
      boxes[ranked ? rank_of[index] : index] =
          label_box(list.points[index], name, frame, options, !to_left.empty() && to_left[index]);
    }
  });
  return boxes;
}

}  // namespace

std::vector<bool> place_labels(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options,
                               std::span<const std::size_t> order, std::size_t reserved,
                               const std::vector<bool>& reserved_to_left) {
  const std::size_t count = list.points.size();
  const bool ranked = count <= std::numeric_limits<std::uint32_t>::max() && order.size() == count;
  const std::unique_ptr<LabelBox[]> boxes = label_boxes(
      list, frame, options, order, reserved_left_of_point(count, order, reserved, reserved_to_left), ranked);
  const auto box_at = [&](std::size_t rank) -> const LabelBox& { return boxes[ranked ? rank : order[rank]]; };
  PlacedBoxes occupied(frame.geometry.picture, frame.geometry.character);
  std::vector<bool> placed(count, false);
  // A reserved box is taken wherever it can be drawn at all; any other only inside the graph and
  // where no box placed before meets it.
  const auto blocked = [&](const LabelBox& box, bool is_reserved) {
    if (box.drawn == LabelBox::none) return true;
    if (is_reserved) return false;
    if (box.drawn == LabelBox::past_graph) return true;
    return occupied.any_met(box.box);
  };
  const auto place = [&](std::size_t rank) {
    const LabelBox box = box_at(rank);
    const bool is_reserved = rank < reserved;
    if (blocked(box, is_reserved)) return;
    occupied.place(box.box);
    placed[order[rank]] = !is_reserved;
  };
  // Placing is greedy in rank order, and a box once placed stays: a box that the boxes of the
  // first ranks already block is blocked at its turn too. So the first ranks (the reserved
  // among them) are placed in order; the boxes of the rest are checked against those on every
  // core, and only those still free are placed after them, in rank order.
  const std::size_t first_ranks = std::min(order.size(), std::max(reserved, kRanksPlacedFirst));
  for (std::size_t rank = 0; rank < first_ranks; ++rank) place(rank);
  const std::size_t rest = order.size() - first_ranks;
  const std::unique_ptr<std::uint8_t[]> rest_blocked = std::make_unique_for_overwrite<std::uint8_t[]>(rest);
  for_each_part(rest, kPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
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
