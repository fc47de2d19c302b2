#pragma once

// Helpers the fuzz targets share: options and an input name taken from the first bytes of a
// fuzz input, and the same input handed to a reader through a file descriptor.

#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/cli/cmdline.h"
#include "common/text/read_outcome.h"
#include "common/text/token_reader.h"

namespace plots::fuzzing {

struct ConversionInput {
  PlotOptions options;
  std::string input_name;
  std::string_view file;  // the rest of the bytes
};

// Byte 0 picks the vector scale, the point size and the offsets from small tables of ordinary
// and extreme values; byte 1 the terminal, -autoscale, -legend, -stats and the label mode (or
// -perimage); byte 2 a size (its low four bits), a picture name given (bit 4), -worst 3,
// -threshold 0.5 and -color length (bits 5 to 7); bit 0 of byte 0 a window of 2000 by 1000
// about the origin; byte 3 is the length of the input name; byte 4 -grid 4, -sheet, -summary
// and -color image (bits 0 to 3), -frame (bits 4 and 5: none, last, all, data) and -unit (bits
// 6 and 7: um, px, mm, or um with -density); byte 5 -fit (bit 0), -origin corner (bit 1),
// -point 1 (bit 2), -color direction (bit 3), -ydown (bit 4), -order rms (bit 5) and -hover
// (bit 6, with svg and the key, as the command line sets them);
// then the input name (line breaks in it become "_", as the command line admits none). What
// remains is the file.
ConversionInput split_conversion_input(const std::uint8_t* data, std::size_t size);

// A file descriptor that reads back text, as a file on disk would.
int descriptor_holding(std::string_view text);

// The read end of a pipe that holds text and then ends, as a producer that has finished would
// leave it; -1 when text is more than the pipe can take without a reader.
int stream_holding(std::string_view text);

// Ends the process with the message, so the fuzzer records the input as a finding.
[[noreturn]] void report_finding(const std::string& what);

// True when both are the same double, bit for bit (a zero's sign included).
inline bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Two lengths equal, or both not a number.
inline bool same_length(long double a, long double b) {
  return a == b || (a != a && b != b);
}

// Reads text again, through a file descriptor in small blocks of a size taken from the text.
template <typename Read>
auto read_through_blocks(std::string_view text, Read read) {
  const int fd = descriptor_holding(text);
  TokenReader blocks(fd, 1 + text.size() % 13);
  blocks.skip_byte_order_mark();
  auto result = read(blocks);
  ::close(fd);
  return result;
}

// Reports a finding unless both readings ended alike.
void check_same_ending(const ReadOutcome& from_memory, const ReadOutcome& from_blocks);

}  // namespace plots::fuzzing
