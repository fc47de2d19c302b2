#pragma once

#include <cstddef>
#include <cstdint>

#include "common/read_outcome.h"
#include "common/record_list.h"
#include "common/token_reader.h"

namespace plots {

// One image point and its residual vector, in micrometres. Its name is read but not kept:
// the plot writes none.
struct ResidualPoint {
  double x = 0.0;
  double y = 0.0;
  double vx = 0.0;
  double vy = 0.0;
};

// The points of all blocks in file order, and the extent of the last block whose header was
// read (0 by 0 when there was none).
struct ResidualFile {
  RecordList<ResidualPoint> points;
  double width = 0.0;
  double height = 0.0;
};

// A point record of residuals with a few decimals takes about this many bytes; a guess that is
// too low only costs one more growth of the list.
inline constexpr std::size_t kTypicalPointBytes = 40;

struct ResidualReadResult {
  ResidualFile file;
  ReadOutcome outcome;
};

// Reads blocks of a header (word, width, height) and point records of five tokens closed by
// "stop-dep", until the end of the input or a "stop-dep" where a block header would stand. A
// failed read ends the reading; a point or header cut short keeps what was read, the rest 0.
// size_hint, the input's size in bytes where it is known, sizes the list up front.
ResidualReadResult read_residual_file(TokenReader& input, std::uint64_t size_hint = 0);

// The same from between two blocks of a file, with what was read before them in result: its
// points are kept and its extent holds until the next header.
void read_residual_blocks(TokenReader& input, ResidualReadResult& result);

}  // namespace plots
