#include "vector_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "common/analysis/order_statistic.h"
#include "common/parallel/parts.h"
#include "common/text/number_parsing.h"

namespace plots {
namespace {

// 1, 2 or 5 (digit) times ten to the power.
struct RoundNumber {
  int digit;
  int power;
  // The double nearest to it: read from its decimal text, which rounds once and exactly, where
  // digit * pow(10, power) rounds twice and may not (5e-6 came out as 4.9999999999999996e-06).
  double value() const {
    char text[16] = {static_cast<char>('0' + digit), 'e'};
    const auto end = std::to_chars(text + 2, text + sizeof text, power).ptr;
    double parsed = 0.0;
    if (parse_real({text, static_cast<std::size_t>(end - text)}, parsed).status != NumberStatus::ok)
      return power < 0 ? 0.0 : HUGE_VAL;
    return parsed;
  }
};

RoundNumber smaller(RoundNumber round) {
  if (round.digit == 5) return {2, round.power};
  if (round.digit == 2) return {1, round.power};
  return {5, round.power - 1};
}

RoundNumber larger(RoundNumber round) {
  if (round.digit == 1) return {2, round.power};
  if (round.digit == 2) return {5, round.power};
  return {1, round.power + 1};
}

// The largest round number not above value, found from the logarithm and then corrected for
// its rounding.
RoundNumber round_down(double value) {
  const int power = static_cast<int>(std::floor(std::log10(value)));
  RoundNumber round{1, power};
  while (round.value() > value) round = smaller(round);
  while (larger(round).value() <= value) round = larger(round);
  return round;
}

}  // namespace

double round_down_to_1_2_5(double value) {
  return round_down(value).value();
}

double round_to_1_2_5(double value) {
  const RoundNumber below = round_down(value);
  const RoundNumber above = larger(below);
  // Nearest on a logarithmic scale: the geometric mean of the two lies between them.
  return value / below.value() < above.value() / value ? below.value() : above.value();
}

double next_smaller_1_2_5(double round) {
  return smaller(round_down(round)).value();
}

double next_larger_1_2_5(double round) {
  return larger(round_down(round)).value();
}

double length_percentile(std::span<const double> lengths, std::size_t percent) {
  const std::size_t count = ranked_count(lengths, RankedValues::positive_finite);
  if (count == 0) return 0.0;
  return ranked_value(lengths, RankedValues::positive_finite, (percent * count + 99) / 100 - 1);  // the nearest rank
}

double length_percentile_without(std::span<const double> lengths, std::vector<double> left_out, std::size_t percent) {
  std::erase_if(left_out, [](double length) { return !(length > 0 && std::isfinite(length)); });
  const std::size_t all = ranked_count(lengths, RankedValues::positive_finite);
  if (left_out.size() >= all) return 0.0;
  std::sort(left_out.begin(), left_out.end());
  const std::size_t kept = all - left_out.size();
  const std::size_t rank = (percent * kept + 99) / 100 - 1;  // among the lengths kept
  // The length of rank `rank` among those kept is that of rank + j among all, where j of the
  // left out are no longer than it: j grows from 0 until it holds (once, mostly: the flagged
  // are the longest).
  std::size_t before = 0;
  double value = 0.0;
  for (;;) {
    value = ranked_value(lengths, RankedValues::positive_finite, std::min(rank + before, all - 1));
    const auto no_longer =
        static_cast<std::size_t>(std::upper_bound(left_out.begin(), left_out.end(), value) - left_out.begin());
    if (no_longer <= before || rank + before >= all - 1) return value;
    before = no_longer;
  }
}

double typical_long_length(std::span<const double> lengths) {
  return length_percentile(lengths, 95);
}

namespace {

// How many points the neighbour distance is taken at: enough for a steady median.
constexpr std::size_t kNeighbourSamples = 1001;

// The points inside the ranges, sorted into square cells: their numbers, Index wide (four
// bytes where that holds them).
template <typename Index>
class CellGrid {
 public:
  CellGrid(std::size_t count, PointAt point_at, PlotRange x, PlotRange y, double cell)
      : point_at_(point_at), x_(x), y_(y), cell_(cell) {
    columns_ = cells_along(x);
    rows_ = cells_along(y);
    const std::size_t cells = columns_ * rows_;
    // Each part of the points counts its members of each cell, then puts them in place after
    // those of the parts before it, so that the members keep the points' order as one pass
    // would. A part is at least as large as the grid: no more counts than points.
    const std::size_t part_size = std::max(kPartSize, cells);
    const std::size_t parts = parts_of(count, part_size);
    std::vector<std::size_t> places(parts * cells, 0);
    for_each_part(count, part_size, [&](std::size_t part, std::size_t begin, std::size_t end) {
      std::size_t* members_of = places.data() + part * cells;
      for (std::size_t index = begin; index < end; ++index)
        if (const PlanePoint p = point_at(index); inside(p)) ++members_of[cell_of(p)];
    });
    starts_.assign(cells + 1, 0);
    std::size_t placed = 0;
    for (std::size_t at = 0; at < cells; ++at) {
      starts_[at] = placed;
      for (std::size_t part = 0; part < parts; ++part) placed += std::exchange(places[part * cells + at], placed);
    }
    starts_[cells] = size_ = placed;
    members_ = std::make_unique_for_overwrite<Index[]>(size_);
    for_each_part(count, part_size, [&](std::size_t part, std::size_t begin, std::size_t end) {
      std::size_t* next_place = places.data() + part * cells;
      for (std::size_t index = begin; index < end; ++index)
        if (const PlanePoint p = point_at(index); inside(p))
          members_[next_place[cell_of(p)]++] = static_cast<Index>(index);
    });
  }

  std::size_t size() const { return size_; }

  // The nearest distance from the member at `at` to another within longest, held within
  // [shortest, longest]: the cells taken in rings about its own, nearest first, until no
  // farther ring can hold a nearer point.
  double nearest(std::size_t at, double shortest, double longest) const {
    const PlanePoint p = point_at_(members_[at]);
    const auto reach = static_cast<std::ptrdiff_t>(std::ceil(longest / cell_));
    const auto c0 = static_cast<std::ptrdiff_t>(column(p.x));
    const auto r0 = static_cast<std::ptrdiff_t>(row(p.y));
    const auto last_row = static_cast<std::ptrdiff_t>(rows_) - 1;
    const auto last_column = static_cast<std::ptrdiff_t>(columns_) - 1;
    double best = longest;
    for (std::ptrdiff_t ring = 0; ring <= reach; ++ring) {
      // A point of this ring lies at least ring - 1 cells away.
      if (best <= static_cast<double>(ring - 1) * cell_) break;
      for (std::ptrdiff_t r = std::max<std::ptrdiff_t>(r0 - ring, 0); r <= std::min(r0 + ring, last_row); ++r) {
        const bool edge_row = r == r0 - ring || r == r0 + ring;
        // Inside the ring only its two end columns; on its top and bottom rows every column.
        const std::ptrdiff_t step = edge_row || ring == 0 ? 1 : 2 * ring;
        for (std::ptrdiff_t c = c0 - ring; c <= c0 + ring; c += step) {
          if (c < 0 || c > last_column) continue;
          const auto cell = static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * columns_;
          for (std::size_t other = starts_[cell]; other < starts_[cell + 1]; ++other) {
            if (other == at) continue;
            const PlanePoint q = point_at_(members_[other]);
            const double distance = std::hypot(q.x - p.x, q.y - p.y);
            if (distance <= shortest) return shortest;
            best = std::min(best, distance);
          }
        }
      }
    }
    return best;
  }

 private:
  std::size_t cells_along(PlotRange range) const {
    return static_cast<std::size_t>(std::ceil((range.high - range.low) / cell_)) + 1;
  }
  bool inside(const PlanePoint& p) const { return p.x >= x_.low && p.x <= x_.high && p.y >= y_.low && p.y <= y_.high; }
  std::size_t column(double at) const {
    return std::min(static_cast<std::size_t>((at - x_.low) / cell_), columns_ - 1);
  }
  std::size_t row(double at) const { return std::min(static_cast<std::size_t>((at - y_.low) / cell_), rows_ - 1); }
  std::size_t cell_of(const PlanePoint& p) const { return column(p.x) + row(p.y) * columns_; }

  PointAt point_at_;
  PlotRange x_;
  PlotRange y_;
  double cell_;
  std::size_t columns_ = 1;
  std::size_t rows_ = 1;
  std::vector<std::size_t> starts_;   // where each cell's members start, and the end
  std::unique_ptr<Index[]> members_;  // cell by cell
  std::size_t size_ = 0;
};

}  // namespace

namespace {

template <typename Grid>
double median_neighbour_distance(const Grid& grid, double shortest, double longest) {
  if (grid.size() < 2) return 0.0;
  const std::size_t samples = std::min(grid.size(), kNeighbourSamples);
  std::vector<double> distances(samples);
  for (std::size_t sample = 0; sample < samples; ++sample)
    distances[sample] = grid.nearest(sample * grid.size() / samples, shortest, longest);
  const auto middle = distances.begin() + static_cast<std::ptrdiff_t>(samples / 2);
  std::nth_element(distances.begin(), middle, distances.end());
  return *middle;
}

}  // namespace

double typical_neighbour_distance(std::span<const PlanePoint> points, PlotRange x, PlotRange y, double shortest,
                                  double longest) {
  return typical_neighbour_distance(
      points.size(), [&](std::size_t index) { return points[index]; }, x, y, shortest, longest);
}

double typical_neighbour_distance(std::size_t count, PointAt point_at, PlotRange x, PlotRange y, double shortest,
                                  double longest) {
  const double width = x.high - x.low;
  const double height = y.high - y.low;
  // A grid of a few thousand cells at most: the cells are a 40th of the larger side.
  if (!(shortest > 0) || !(longest >= shortest) || !std::isfinite(width) || !std::isfinite(height) || !(width > 0) ||
      !(height > 0) || width / shortest > 1000 || height / shortest > 1000)
    return 0.0;
  return count <= UINT32_MAX
             ? median_neighbour_distance(CellGrid<std::uint32_t>(count, point_at, x, y, shortest), shortest, longest)
             : median_neighbour_distance(CellGrid<std::size_t>(count, point_at, x, y, shortest), shortest, longest);
}

double vector_scale_for_room(double typical_length, double room) {
  if (!(typical_length > 0)) return kDefaultVectorScale;
  const double scale = room / typical_length;
  if (!std::isfinite(scale) || !(scale > 0)) return kDefaultVectorScale;
  return round_to_1_2_5(scale);
}

double automatic_vector_scale(double typical_length, double larger_side, double neighbour_distance) {
  const double drawn = neighbour_distance > 0 ? std::clamp(neighbour_distance, larger_side / 40.0, larger_side / 10.0)
                                              : larger_side / 20.0;
  return vector_scale_for_room(typical_length, drawn);
}

double reference_vector_length(double typical_length, double scale, double side) {
  // A side too long for a double (a range from -1e308 to 1e308) leaves no fraction of the graph
  // to draw it at.
  if (!(typical_length > 0) || !std::isfinite(typical_length) || !(std::fabs(scale) > 0) || !(side > 0) ||
      !std::isfinite(side))
    return 0.0;
  double length = round_to_1_2_5(typical_length);
  for (int step = 0; step < 1000 && length * std::fabs(scale) > side / 4; ++step) length = next_smaller_1_2_5(length);
  return length * std::fabs(scale) <= side / 4 && length > 0 ? length : 0.0;
}

void write_vector_scale_comment(OutputBuffer& out, double scale) {
  out << "# vector scale: " << shortest_general_text(scale) << '\n';
}

void write_grid_scale_comment(OutputBuffer& out, double scale) {
  out << "# grid vector scale: " << shortest_general_text(scale) << '\n';
}

}  // namespace plots
