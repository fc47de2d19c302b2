#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plots {

// The numbered arrow styles the scripts define and draw their vectors with.
enum class ArrowStyle : unsigned {
  vector = 1,                    // a point's vector: a correction (u, v) or a residual
  height_bar = 2,                // objplot's height correction w, a bar across the vector's line
  flagged = 3,                   // a flagged vector, in the flag colour
  length_colored = 4,            // coloured by its length from the palette
  reference = 5,                 // the key's reference vector
  image_colored = 6,             // each in its image's colour, given with it
  light = 7,                     // the vectors under a grid's means, light grey and headless
  grid_mean = 8,                 // a grid cell's mean vector that stands out of the noise
  grid_noise = 9,                // one within the noise, thin and light
  grid_mean_by_direction = 10,   // a grid mean that stands out, coloured by its direction
  grid_noise_by_direction = 11,  // one within the noise, so coloured
};

// The plot source of a grid's means: each line its tail, its extent and its style; coloured by
// their direction, one source for those that stand out of the noise and one for the others,
// each line's direction in its fifth column.
inline constexpr std::string_view kGridMeansSource = "'-' using 1:2:3:4:5 with vectors arrowstyle variable";
inline constexpr std::string_view kGridMeansByDirectionSource = "'-' using 1:2:3:4:5 with vectors arrowstyle 10";
inline constexpr std::string_view kGridNoiseByDirectionSource = "'-' using 1:2:3:4:5 with vectors arrowstyle 11";

// "arrowstyle N", as a plot source or an arrow names the style.
inline std::string arrow_style_text(ArrowStyle style) {
  return "arrowstyle " + std::to_string(static_cast<unsigned>(style));
}

// "with vectors arrowstyle N": how a plot source or a key's sample draws vectors in the style.
inline std::string vectors_in(ArrowStyle style) {
  return "with vectors " + arrow_style_text(style);
}

// "set style arrow N DEFINITION".
inline std::string arrow_style_line(ArrowStyle style, std::string_view definition) {
  return "set style arrow " + std::to_string(static_cast<unsigned>(style)) + " " + std::string(definition);
}

// The style lines of a grid's mean arrows, for cells cell_on_screen of the picture's width wide:
// those that stand out of the noise heavy and black (thinner on the small panels of a sheet),
// the others thin and grey; each with a head.
// With by_direction also those two coloured on the palette.
std::vector<std::string> grid_arrow_style_lines(double cell_on_screen, bool sheet, bool by_direction = false);

}  // namespace plots
