#include "name_index.h"

#include <algorithm>
#include <string_view>

#include "common/parallel/parts.h"

namespace plots {

NameIndex::NameIndex(const PackedNames& names) : names_(names) {
  const std::string_view text = names.text();
  line_feeds_before_ = part_offsets(text.size(), kPartBytes, [&](std::size_t, std::size_t begin, std::size_t end) {
    return static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(begin),
                                               text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
  });
}

std::size_t NameIndex::offset_of(std::size_t point) const {
  if (point == 0) return 0;
  // The name starts after the point-th line feed, which lies in the last part that has fewer
  // before it.
  const auto after = std::lower_bound(line_feeds_before_.begin(), line_feeds_before_.end(), point);
  const auto part = static_cast<std::size_t>(after - line_feeds_before_.begin()) - 1;
  return names_.skip(part * kPartBytes, point - line_feeds_before_[part]);
}

}  // namespace plots
