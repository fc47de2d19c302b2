#include "token_count.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "common/text/plain_number.h"
#include "common/text/swar.h"
#include "common/text/white_space.h"

namespace plots {
namespace {

// The high bit of each byte of word that is white space: a space, or one of "\t\n\v\f\r"
// (9 to 13). Exact for every byte value: no carry crosses from one byte into the next.
std::uint64_t white_space_bits(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = kEveryByte(0x7F);
  constexpr std::uint64_t kHigh = kEveryByte(0x80);
  const std::uint64_t low = word & kLow7;
  const std::uint64_t ascii = ~word & kHigh;  // the byte is below 0x80
  const std::uint64_t spaces = ~((((word ^ kEveryByte(' ')) & kLow7) + kLow7) | (word ^ kEveryByte(' '))) & kHigh;
  const std::uint64_t from_tab = low + kEveryByte(0x80 - '\t');         // high bit set from 9 on
  const std::uint64_t past_return = low + kEveryByte(0x80 - '\r' - 1);  // high bit set from 14 on
  return spaces | (from_tab & ~past_return & ascii);
}

// The bits set in a 16-bit value, without a popcount instruction, which the baseline x86-64
// lacks.
[[maybe_unused]] std::size_t bits_set(std::uint32_t value) {
  value = value - ((value >> 1) & 0x5555);
  value = (value & 0x3333) + ((value >> 2) & 0x3333);
  value = (value + (value >> 4)) & 0x0F0F;
  return (value + (value >> 8)) & 0x1F;
}

}  // namespace

std::size_t count_tokens(std::string_view text) {
  constexpr std::uint64_t kHigh = kEveryByte(0x80);
  std::size_t tokens = 0;
  std::size_t at = 0;
  // The high bit of the byte before the current word, set when that byte is part of a token.
  std::uint64_t carried = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time where the processor has SSE2 (every x86-64 one).
  for (; at + 16 <= text.size(); at += 16) {
    const std::uint32_t in_token = ~classify_16_bytes(text.data() + at).white & 0xFFFF;  // bit i: byte i
    const std::uint32_t starts = in_token & ~(in_token << 1 | static_cast<std::uint32_t>(carried != 0));
    tokens += bits_set(starts);
    carried = (in_token >> 15) << 7;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; at + 8 <= text.size(); at += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + at, 8);
      const std::uint64_t in_token = ~white_space_bits(word) & kHigh;  // byte i: bit 8i + 7
      const std::uint64_t before_in_token = in_token << 8 | carried;
      // One bit in some bytes' high bits: a multiplication adds them up in the top byte (no
      // popcount instruction needed).
      tokens += static_cast<std::size_t>(((in_token & ~before_in_token) >> 7) * kEveryByte(1) >> 56);
      carried = in_token >> 56;
    }
  }
  bool in_token = carried != 0;
  for (; at < text.size(); ++at) {
    const bool token = !is_white_space(text[at]);
    tokens += token && !in_token ? 1 : 0;
    in_token = token;
  }
  return tokens;
}

}  // namespace plots
