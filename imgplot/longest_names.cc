#include "longest_names.h"

namespace plots {

void LongestNames::truncate(const Sizes& sizes) {
  blocks_.truncate(sizes.blocks);
  names_.truncate(sizes.names);
  leading_ = sizes.leading;
}

void LongestNames::name_longest(Block& block, std::string_view name) {
  // Only the block read last can take a new longest, and its name stands last.
  names_.truncate(block.name_offset);
  append_name(names_, name);
}

void LongestNames::append(const LongestNames& more, std::size_t points_before) {
  if (more.leading_.longest.any() && !blocks_.empty()) {
    Block& last = blocks_.back();
    if (last.longest.merge(more.leading_.longest, points_before)) name_longest(last, more.name(more.leading_));
  }
  for (const Block& block : more.blocks_) {
    Block& taken = blocks_.emplace_back();
    taken.name_offset = names_.size();
    if (taken.longest.merge(block.longest, points_before)) append_name(names_, more.name(block));
  }
}

}  // namespace plots
