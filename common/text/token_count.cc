#include "token_count.h"

#include <bit>
#include <cstdint>
#include <cstring>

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

}  // namespace

std::size_t count_tokens(std::string_view text) {
  constexpr std::uint64_t kHigh = kEveryByte(0x80);
  std::size_t tokens = 0;
  std::size_t at = 0;
  // The high bit of the byte before the current word, set when that byte is part of a token.
  std::uint64_t carried = 0;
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
