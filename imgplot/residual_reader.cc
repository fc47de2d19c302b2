/*
 * Turns block and point records into flat lists: a block holds only offsets into the shared point
 * and name lists, and ends where the next one begins. read_residuals chooses which names are kept
 * and reserves room, then hands over to read_residual_blocks, which can also go on from a result
 * already begun. The list lengths from file_sizes let truncate_file undo a header cut short, and
 * let append_file shift the offsets of a part joined on behind.
 */
#include "residual_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/reading/packed_names.h"

namespace plots {
namespace {

void stop_at(ResidualReadResult& result, const TokenReader& input, std::string_view name) {
  result.outcome.read_error = input.read_error();
  result.outcome.stopped_early = true;
  result.outcome.stopped_at = name;
  result.outcome.stopped_line = input.line_of_record_start();
}

}  // namespace

ResidualFileSizes file_sizes(const ResidualFile& file) {
  return {file.points.size(), file.blocks.size(), file.block_names.size(),
          file.point_names ? file.point_names->size() : 0,
          file.longest_names ? file.longest_names->sizes() : LongestNames::Sizes{}};
}

// The frame's width and height stay as they are: read_blocks sets them only after both numbers are
// read, so a header undone here has not changed them.
void truncate_file(ResidualFile& file, const ResidualFileSizes& sizes) {
  file.points.truncate(sizes.points);
  file.blocks.truncate(sizes.blocks);
  file.block_names.truncate(sizes.block_names);
  if (file.point_names) file.point_names->truncate(sizes.point_names);
  if (file.longest_names) file.longest_names->truncate(sizes.longest_names);
}

void append_file(ResidualFile& file, const ResidualFile& more) {
  // Taken before anything is appended, since the offsets move by the old lengths: behind 3 points,
  // a block that starts at 2 in more starts at 5.
  const ResidualFileSizes before = file_sizes(file);
  for (ImageBlock block : more.blocks) {
    block.first_point += before.points;
    block.name_offset += before.block_names;
    file.blocks.push_back(block);
  }
  file.points.append(more.points.data(), more.points.size());
  file.block_names.append(more.block_names.data(), more.block_names.size());
  if (file.point_names && more.point_names)
    file.point_names->append(more.point_names->data(), more.point_names->size());
  if (file.longest_names && more.longest_names) file.longest_names->append(*more.longest_names, before.points);
}

std::size_t block_end(const ResidualFile& file, std::size_t index) {
  return index + 1 < file.blocks.size() ? file.blocks[index + 1].first_point : file.points.size();
}

std::size_t block_of(const ResidualFile& file, std::size_t point) {
  // Finds the first block that starts beyond the point and steps back one. With blocks at 0, 2 and
  // 2, point 2 gives block 2, passing over the empty block 1.
  const auto after = std::upper_bound(file.blocks.begin(), file.blocks.end(), point,
                                      [](std::size_t at, const ImageBlock& block) { return at < block.first_point; });
  return after == file.blocks.begin() ? 0 : static_cast<std::size_t>(after - file.blocks.begin()) - 1;
}

std::string_view block_name(const ResidualFile& file, std::size_t index) {
  return PackedNames(file.block_names).name_at(file.blocks[index].name_offset);
}

ResidualReadResult read_residuals(TokenReader& input, std::uint64_t size_hint, ResidualFields fields) {
  ResidualReadResult result;
  // Whether these optionals are set is what tells read_blocks which names to keep.
  if (fields.point_names) result.file.point_names.emplace();
  if (fields.longest_names) result.file.longest_names.emplace();
  // The bound keeps the 64-bit quotient within std::size_t. A hint of 4000 bytes reserves 100
  // points.
  result.file.points.reserve(
      static_cast<std::size_t>(std::min<std::uint64_t>(size_hint / kTypicalPointBytes, SIZE_MAX)));
  read_residual_blocks(input, result);
  return result;
}

namespace {

void read_blocks(TokenReader& input, ResidualReadResult& result, bool in_block) {
  ResidualFile& file = result.file;
  std::string_view word;
  // Only the first pass can start inside a block; every later one reads a header first.
  for (;; in_block = false) {
    if (!in_block) {
      if (!input.read_record_start(word)) {
        result.outcome.read_error = input.read_error();
        return;
      }
      if (word == "stop-dep") return;
      const ResidualFileSizes before = file_sizes(file);
      ImageBlock& block = file.blocks.emplace_back();
      // Both offsets are the list lengths before this block adds to them, so they must be taken
      // before append_name.
      block.first_point = file.points.size();
      block.name_offset = file.block_names.size();
      append_name(file.block_names, word);
      if (file.longest_names) file.longest_names->start_block();
      if (!(input.read_real(block.width) && input.read_real(block.height))) {
        // A header cut short gives no extent: the frame stays that of the last one read whole.
        stop_at(result, input, block_name(file, file.blocks.size() - 1));
        // Must follow stop_at, whose name is read from the block_names shortened here.
        truncate_file(file, before);
        return;
      }
      file.width = block.width;
      file.height = block.height;
    }

    for (;;) {
      if (!input.read_record_start(word)) {  // a block left open at the end of the input is complete
        result.outcome.read_error = input.read_error();
        return;
      }
      if (word == "stop-dep") break;
      ResidualPoint point;
      // The reads stop at the first failure and leave the later fields 0: "p2 5 6 7 stop-dep" has
      // its position but is not whole, and is kept as 5,6,7,0.
      const bool position_read = input.read_real(point.x) && input.read_real(point.y);
      const bool whole = position_read && input.read_real(point.vx) && input.read_real(point.vy);
      // A point cut short is drawn where its position was read, and nowhere when it was not.
      // The name is the record's word, wherever the buffer has moved since.
      const std::string_view point_name = input.record_word();
      if (position_read) {
        file.points.push_back(point);
        if (file.point_names) append_name(*file.point_names, point_name);
        // Comes after push_back, so that size() - 1 is this point's index.
        if (file.longest_names) file.longest_names->add(point.vx, point.vy, file.points.size() - 1, point_name);
      }
      if (!whole) {
        stop_at(result, input, point_name);
        return;
      }
    }
  }
}

}  // namespace

void read_residual_blocks(TokenReader& input, ResidualReadResult& result, bool in_block) {
  // read_blocks returns from several places; noting the partial number here covers them all.
  read_blocks(input, result, in_block);
  input.note_partial_number(result.outcome);
}

}  // namespace plots
