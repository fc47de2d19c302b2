#include "packed_names.h"

#include <algorithm>

namespace plots {

std::size_t skip_names(std::string_view names, std::size_t offset, std::size_t count) {
  constexpr std::size_t kBlock = 64;
  while (count > 0 && offset + kBlock <= names.size()) {
    const char* block = names.data() + offset;
    const auto line_feeds = static_cast<std::size_t>(std::count(block, block + kBlock, '\n'));
    if (line_feeds >= count) break;
    count -= line_feeds;
    offset += kBlock;
  }
  for (; count > 0 && offset < names.size(); ++offset) count -= names[offset] == '\n' ? 1U : 0U;
  return offset;
}

}  // namespace plots
