#pragma once

#include <cstddef>
#include <string_view>

#include "common/analysis/statistics.h"
#include "common/reading/packed_names.h"
#include "common/reading/record_list.h"

namespace plots {

// The name of each image block's longest residual, kept while a file is read where -stats
// names the longest without the names of every point: a few names, not all of them.
class LongestNames {
 public:
  struct Block {
    LongestVector longest;        // index: the point's place in the file's list of points
    std::size_t name_offset = 0;  // of its name among names()
  };

  // A block begins; its points follow.
  void start_block() { blocks_.push_back({{}, names_.size()}); }
  // A point at `index` of the block begun last; before any block, of the block that the first
  // points of a chunk read inside one continue (inline: it is done for every point).
  void add(double vx, double vy, std::size_t index, std::string_view name) {
    Block& block = blocks_.empty() ? leading_ : blocks_.back();
    if (block.longest.consider(vx, vy, index)) name_longest(block, name);
  }

  // What it holds, to go back to when a reading is undone.
  struct Sizes {
    std::size_t blocks = 0;
    std::size_t names = 0;
    Block leading;
  };
  Sizes sizes() const { return {blocks_.size(), names_.size(), leading_}; }
  void truncate(const Sizes& sizes);
  // Takes in what more kept of the points after these (points_before of them): its first points
  // continue the last block, its blocks follow.
  void append(const LongestNames& more, std::size_t points_before);

  const RecordList<Block>& blocks() const { return blocks_; }
  std::string_view name(const Block& block) const { return PackedNames(names_).name_at(block.name_offset); }

 private:
  void name_longest(Block& block, std::string_view name);

  RecordList<Block> blocks_;
  RecordList<char> names_;  // each block's longest's name, in block order
  Block leading_;
};

}  // namespace plots
