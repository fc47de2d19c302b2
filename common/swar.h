#pragma once

#include <cstdint>

namespace plots {

// Eight bytes of text handled at once in one 64-bit word, the first byte in the lowest.

// A word with every byte equal to byte.
constexpr std::uint64_t kEveryByte(std::uint8_t byte) {
  return std::uint64_t{0x0101010101010101} * byte;
}

}  // namespace plots
