#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plots {

// How each point class is drawn and named: the one table the plot, the key and the statistics
// read. Classes 1, 2 and 3 have a symbol each; every other class is drawn as a name alone.
struct ClassStyle {
  std::string_view symbol;      // gnuplot's point type; empty for none
  std::string_view key_sample;  // how the key draws it
  std::string_view key_title;
  std::string_view table_name;  // in the statistics table
  // With -color: the symbol's colour, as gnuplot reads it in a plot option and in a data
  // column (0xRRGGBB), and the key's sample.
  std::string_view color;
  std::string_view color_number;
  std::string_view colored_key_sample;
};

// Classes 1, 2 and 3, then the other classes. The colours are three of the Okabe-Ito set,
// told apart by the colour blind: blue, bluish green, reddish purple.
inline constexpr std::array<ClassStyle, 4> kClassStyles = {{
    {"9", "with points pt 9 lc black", "class 1", "1", "#0072B2", "29362", "with points pt 9 lc rgb '#0072B2'"},
    {"7", "with points pt 7 lc black", "class 2", "2", "#009E73", "40563", "with points pt 7 lc rgb '#009E73'"},
    {"11", "with points pt 11 lc black", "class 3", "3", "#CC79A7", "13400487", "with points pt 11 lc rgb '#CC79A7'"},
    {"", "with points pt -1", "other class (no symbol)", "other", "", "0", "with points pt -1"},
}};

// The place of a class in kClassStyles.
inline std::size_t class_style_index(std::int32_t point_class) {
  return point_class >= 1 && point_class <= 3 ? static_cast<std::size_t>(point_class - 1) : 3;
}

// Control and tie points (classes 1 and 2): usually few, each worth its symbol.
inline bool is_control_class(std::int32_t point_class) {
  return point_class == 1 || point_class == 2;
}

inline const ClassStyle& class_style(std::int32_t point_class) {
  return kClassStyles[class_style_index(point_class)];
}

}  // namespace plots
