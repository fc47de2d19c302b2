#include "name_index.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "common/parallel/worker_threads.h"

namespace plots {

NameIndex::NameIndex(const PackedNames& names) : names_(names) {
  const std::string_view text = names.text();
  line_feeds_before_.assign(parts_of(text.size(), kPartBytes) + 1, 0);
  run_in_parts(text.size(), kPartBytes, [&](std::size_t part, std::size_t begin, std::size_t end) {
    line_feeds_before_[part + 1] = static_cast<std::size_t>(std::count(
        text.begin() + static_cast<std::ptrdiff_t>(begin), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
  });
  std::partial_sum(line_feeds_before_.begin(), line_feeds_before_.end(), line_feeds_before_.begin());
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
