#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/gnuplot/plot_range.h"
#include "common/output/output_buffer.h"
#include "common/system/function_ref.h"

namespace plots {

// How long vectors are drawn, chosen from the data: the scale that makes a typical long vector
// readable, and the length of the reference vector that tells the reader how long a millimetre
// (or a micrometre) is. Round numbers are 1, 2 or 5 times a power of ten.

inline constexpr double kDefaultVectorScale = 20.0;

// The largest round number not above value (finite and positive).
double round_down_to_1_2_5(double value);
// The round number nearest to value on a logarithmic scale (finite and positive).
double round_to_1_2_5(double value);
// The round number below round (itself round): 5 gives 2, 2 gives 1, 1 gives 0.5.
double next_smaller_1_2_5(double round);
// The round number above round (itself round): 1 gives 2, 2 gives 5, 5 gives 10.
double next_larger_1_2_5(double round);

// The nearest-rank percentile (1 to 100) of the lengths that are finite and above zero: the
// smallest length that percent of them reach; 0 when there is none. Found on every core.
double length_percentile(std::span<const double> lengths, std::size_t percent);
// The same over the lengths but those left out (each one of the lengths, once: the flagged
// vectors'), so that a few blunders do not stretch a colour box that the rest share.
double length_percentile_without(std::span<const double> lengths, std::vector<double> left_out, std::size_t percent);

// The length of a typical long vector: the 95th percentile, so that one blunder does not set
// the scale for all.
double typical_long_length(std::span<const double> lengths);

// A point of the plane, as the neighbour distances take it.
struct PlanePoint {
  double x;
  double y;
};

// The median over a sample of the points inside the ranges of the distance from each to its
// nearest neighbour there, held within [shortest, longest] (a distance below is counted as
// shortest, one above or none as longest): the room between neighbouring points, found in a
// grid of cells `shortest` wide, at a cost linear in the points. 0 when fewer than two points
// lie inside or the ranges are too large for a grid.
double typical_neighbour_distance(std::span<const PlanePoint> points, PlotRange x, PlotRange y, double shortest,
                                  double longest);
// The same of count points, point_at(i) each: no copy of them is made, and the grid is filled
// on every core.
using PointAt = FunctionRef<PlanePoint(std::size_t index)>;
double typical_neighbour_distance(std::size_t count, PointAt point_at, PlotRange x, PlotRange y, double shortest,
                                  double longest);

// The scale that draws a vector of typical_length as long as the typical distance between
// neighbouring points (neighbour_distance), held within a 40th and a 10th of larger_side (the
// larger side of the plot range), a 20th of it when there is no distance to go by (0); rounded
// to the nearest round number. kDefaultVectorScale when there is no vector to go by
// (typical_length 0) or the result would not be a finite number.
double automatic_vector_scale(double typical_length, double larger_side, double neighbour_distance = 0);

// The round scale nearest to the one that draws a vector of typical_length as long as room;
// kDefaultVectorScale when there is no vector to go by or no finite scale.
double vector_scale_for_room(double typical_length, double room);

// The length of the reference vector: the round length nearest to typical_length, made
// shorter until it is drawn at scale no longer than a quarter of side; 0 when there is no
// vector to go by or none can be drawn.
double reference_vector_length(double typical_length, double scale, double side);

// The comment line that tells how a script with a chosen scale was drawn: "# vector scale: 5000".
void write_vector_scale_comment(OutputBuffer& out, double scale);
// And that of the grid's means: "# grid vector scale: 2000".
void write_grid_scale_comment(OutputBuffer& out, double scale);

}  // namespace plots
