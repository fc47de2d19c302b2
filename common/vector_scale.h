#pragma once

#include <span>

#include "common/output_buffer.h"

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

// The length of a typical long vector: the 95th percentile (nearest rank) of the lengths that
// are finite and not zero, so that one blunder does not set the scale for all; 0 when there is
// none. Reorders lengths.
double typical_long_length(std::span<double> lengths);

// The scale that draws a vector of typical_length a twentieth of larger_side (the larger side
// of the plot range) long, rounded down to a round number; kDefaultVectorScale when there is
// no vector to go by (typical_length 0) or the result would not be a finite number.
double automatic_vector_scale(double typical_length, double larger_side);

// The length of the reference vector: the round length nearest to typical_length, made
// shorter until it is drawn at scale no longer than a quarter of side; 0 when there is no
// vector to go by or none can be drawn.
double reference_vector_length(double typical_length, double scale, double side);

// The comment line that tells how a script with a chosen scale was drawn: "# vector scale: 5000".
void write_vector_scale_comment(OutputBuffer& out, double scale);

}  // namespace plots
