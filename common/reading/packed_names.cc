/*
 * Finds a later name's start by counting line feeds, in blocks, then byte by byte.
 */
#include "packed_names.h"

#include <algorithm>

namespace plots {

std::size_t PackedNames::skip(std::size_t offset, std::size_t count) const {
  constexpr std::size_t kBlock = 64;
  while (count > 0 && offset + kBlock <= text_.size()) {
    const char* block = text_.data() + offset;
    const auto line_feeds = static_cast<std::size_t>(std::count(block, block + kBlock, '\n'));
    // On equality too the wanted line feed lies in this block, so the byte loop must find it.
    if (line_feeds >= count) break;
    count -= line_feeds;
    offset += kBlock;
  }
  for (; count > 0 && offset < text_.size(); ++offset) count -= text_[offset] == '\n' ? 1U : 0U;
  return std::min(offset, text_.size());
}

}  // namespace plots
