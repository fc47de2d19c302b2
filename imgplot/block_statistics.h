#pragma once

#include <cstddef>
#include <string_view>

#include "common/analysis/statistics.h"
#include "common/reading/packed_names.h"
#include "common/reading/record_list.h"

namespace plots {

// What -stats needs of each image block, handed to it by the readers while the block's points
// are at hand: the residuals summed up (the longest's place counted from the block's first
// point) and the longest's name. The statistics then need no pass over the points and no list
// of every name.
struct BlockStatistics {
  VectorStatistics residuals;
  std::size_t longest_name_offset = 0;  // in the sink's longest names, when there is a longest
};

// Where a reader hands them: one BlockStatistics for each block, and the name of each block's
// longest residual.
class BlockStatisticsSink {
 public:
  // A block begins; its points follow.
  void start_block() { blocks_.push_back({{}, longest_names_.size()}); }
  // A point of the block begun last, named `name` (inline: it is done for every point).
  void add(double vx, double vy, std::string_view name) {
    BlockStatistics& block = blocks_.back();
    const std::size_t place = block.residuals.x.count();  // the points of the block before this one
    if (block.residuals.add(vx, vy, place)) name_longest(name);
  }

  // The lengths of its lists, to go back to when a reading is undone.
  struct Sizes {
    std::size_t blocks = 0;
    std::size_t longest_names = 0;
  };
  Sizes sizes() const { return {blocks_.size(), longest_names_.size()}; }
  void truncate(const Sizes& sizes);
  // Takes in what more gathered of the blocks after these.
  void append(const BlockStatisticsSink& more);

  const RecordList<BlockStatistics>& blocks() const { return blocks_; }
  std::string_view longest_name(const BlockStatistics& block) const {
    return PackedNames(longest_names_).name_at(block.longest_name_offset);
  }
  const RecordList<char>& longest_names() const { return longest_names_; }

 private:
  void name_longest(std::string_view name);

  RecordList<BlockStatistics> blocks_;
  RecordList<char> longest_names_;
};

}  // namespace plots
