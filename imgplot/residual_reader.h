#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/reading/record_list.h"
#include "common/text/read_outcome.h"
#include "common/text/token_reader.h"
#include "imgplot/longest_names.h"

namespace plots {

// One image point and its residual vector, in micrometres. Its name is kept only where a
// picture names points (ResidualFile::point_names).
struct ResidualPoint {
  double x = 0.0;
  double y = 0.0;
  double vx = 0.0;
  double vy = 0.0;
};

// One image block: the extent its header gives and where its header word and its points
// start. Its points run to the next block's first, or to the end of the list.
struct ImageBlock {
  std::size_t first_point = 0;
  std::size_t name_offset = 0;  // in ResidualFile::block_names
  double width = 0.0;
  double height = 0.0;
};

// The points of all blocks in file order, the blocks, and the extent of the last block whose
// header was read (0 by 0 when there was none).
struct ResidualFile {
  RecordList<ResidualPoint> points;
  double width = 0.0;
  double height = 0.0;
  RecordList<ImageBlock> blocks;  // one for each header read, in file order
  // Header words, each followed by a line feed (words hold no white space).
  RecordList<char> block_names;
  // When points are named: their names in point order, each followed by a line feed.
  std::optional<RecordList<char>> point_names;
  // When only each block's longest is named (-stats without the names of all).
  std::optional<LongestNames> longest_names;
};

// What a reading keeps besides the points and the blocks: the points' names only where an
// option shows or lists them, since they are most of a file's bytes; or the name of each
// block's longest residual alone.
struct ResidualFields {
  bool point_names = false;
  bool longest_names = false;
};

// The lengths of a file's lists, to go back to.
struct ResidualFileSizes {
  std::size_t points = 0;
  std::size_t blocks = 0;
  std::size_t block_names = 0;
  std::size_t point_names = 0;
  LongestNames::Sizes longest_names;
};
ResidualFileSizes file_sizes(const ResidualFile& file);
void truncate_file(ResidualFile& file, const ResidualFileSizes& sizes);
// Appends the points, blocks and names of more (read on from where file ends) to file.
void append_file(ResidualFile& file, const ResidualFile& more);

// The points of block `index`: [first, end).
std::size_t block_end(const ResidualFile& file, std::size_t index);
// The header word of block `index`.
std::string_view block_name(const ResidualFile& file, std::size_t index);
// The block a point lies in (of a file that has blocks).
std::size_t block_of(const ResidualFile& file, std::size_t point);

// A point record of residuals with a few decimals takes about this many bytes; a guess that is
// too low only costs one more growth of the list.
inline constexpr std::size_t kTypicalPointBytes = 40;

struct ResidualReadResult {
  ResidualFile file;
  ReadOutcome outcome;
};

// Reads blocks of a header (word, width, height) and point records of five tokens closed by
// "stop-dep", until the end of the input or a "stop-dep" where a block header would stand. A
// failed read ends the reading. A point cut short after its x and y is kept, the rest 0; one
// cut short before is left out, and so is a header cut short, whose block then does not count:
// the extent stays that of the last header read whole.
// size_hint, the input's size in bytes where it is known, sizes the list up front; fields says
// what is kept besides the points and blocks.
ResidualReadResult read_residuals(TokenReader& input, std::uint64_t size_hint = 0, ResidualFields fields = {});

// The same from between two blocks of a file, with what was read before them in result: its
// points are kept and its extent holds until the next header. With in_block, from between two
// points of the last block in result.
void read_residual_blocks(TokenReader& input, ResidualReadResult& result, bool in_block = false);

}  // namespace plots
