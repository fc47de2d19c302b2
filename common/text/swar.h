#pragma once

#include <bit>
#include <cstdint>

namespace plots {

// Eight bytes of text handled at once in one 64-bit word, the first byte in the lowest.

// A word with every byte equal to byte.
constexpr std::uint64_t kEveryByte(std::uint8_t byte) {
  return std::uint64_t{0x0101010101010101} * byte;
}

inline constexpr std::uint64_t kPowersOfTenUpTo8[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The number of decimal digits that word (eight bytes of text, the first in the lowest byte)
// starts with. Exact for every byte value: no carry crosses from one byte into the next.
inline int leading_digits(std::uint64_t word) {
  const std::uint64_t offsets = word ^ kEveryByte('0');  // a digit becomes its value, 0 to 9
  const std::uint64_t not_digits =
      (((offsets & kEveryByte(0x7F)) + kEveryByte(0x80 - 10)) | offsets) & kEveryByte(0x80);
  return not_digits == 0 ? 8 : std::countr_zero(not_digits) / 8;
}

// The value of eight digits, the first in the lowest byte; zero bytes count as zeros. They are
// combined in pairs, fours and the whole.
inline std::uint64_t eight_digits_value(std::uint64_t word) {
  std::uint64_t digits = word & kEveryByte(0x0F);
  digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FF;    // pairs
  digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFF;  // fours
  return (digits * 10000 + (digits >> 32)) & 0xFFFFFFFF;          // all eight
}

// The value of the first `count` digits (1 to 8) of word: they are moved to the top bytes, the
// rest made zeros in front of them.
inline std::uint64_t digits_value(std::uint64_t word, int count) {
  return eight_digits_value(word << (8 * (8 - count)));
}

}  // namespace plots
