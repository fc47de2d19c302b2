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
};

// Classes 1, 2 and 3, then the other classes.
inline constexpr std::array<ClassStyle, 4> kClassStyles = {{
    {"9", "with points pt 9 lc black", "class 1", "1"},
    {"7", "with points pt 7 lc black", "class 2", "2"},
    {"11", "with points pt 11 lc black", "class 3", "3"},
    {"", "with points pt -1", "other class (no symbol)", "other"},
}};

// The place of a class in kClassStyles.
inline std::size_t class_style_index(std::int32_t point_class) {
  return point_class >= 1 && point_class <= 3 ? static_cast<std::size_t>(point_class - 1) : 3;
}

inline const ClassStyle& class_style(std::int32_t point_class) {
  return kClassStyles[class_style_index(point_class)];
}

}  // namespace plots
