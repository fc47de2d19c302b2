#pragma once

#include <array>
#include <string_view>

namespace plots {

// White space as the C locale's isspace has it: what separates the tokens of the input files.
inline constexpr std::string_view kWhiteSpaceCharacters = " \t\n\v\f\r";

inline constexpr std::array<bool, 256> kWhiteSpace = [] {
  std::array<bool, 256> table{};
  for (const char c : kWhiteSpaceCharacters) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

inline bool is_white_space(char c) {
  return kWhiteSpace[static_cast<unsigned char>(c)];
}

// The UTF-8 byte order mark that editors on Windows put at the start of a text file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace plots
