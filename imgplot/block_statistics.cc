#include "block_statistics.h"

namespace plots {

void BlockStatisticsSink::truncate(const Sizes& sizes) {
  blocks_.truncate(sizes.blocks);
  longest_names_.truncate(sizes.longest_names);
}

void BlockStatisticsSink::append(const BlockStatisticsSink& more) {
  const std::size_t names_before = longest_names_.size();
  for (BlockStatistics block : more.blocks_) {
    block.longest_name_offset += names_before;
    blocks_.push_back(block);
  }
  longest_names_.append(more.longest_names_.data(), more.longest_names_.size());
}

void BlockStatisticsSink::name_longest(std::string_view name) {
  // Only the last block's longest can change, and its name stands at the end of the names.
  longest_names_.truncate(blocks_.back().longest_name_offset);
  append_name(longest_names_, name);
}

}  // namespace plots
