#pragma once

#include <cstddef>
#include <vector>

#include "common/reading/packed_names.h"

namespace plots {

// Where any name of a packed list starts, without a walk over the names before it: the line
// feeds of each part of the text are counted on every core when the index is made, and a name
// is then found from the part its line feed falls in.
class NameIndex {
 public:
  // Bytes of the text a part holds: few enough that a look-up walks little of one.
  static constexpr std::size_t kPartBytes = std::size_t{1} << 14;
  // Names a walk takes from one name to a later one, at most: about what a look-up walks.
  static constexpr std::size_t kWalkedNames = 1024;

  explicit NameIndex(const PackedNames& names);

  // Where the name of the point numbered `point` in the list starts (the end of the text when
  // there are fewer names), as names.skip(0, point) gives it. Safe to call from several threads.
  std::size_t offset_of(std::size_t point) const;
  // Where the name of point `to` starts, from `offset`, where that of point `from` (not after
  // it) starts: walked to where it is near, looked up where it lies far on.
  std::size_t offset_from(std::size_t offset, std::size_t from, std::size_t to) const {
    return to - from <= kWalkedNames ? names_.skip(offset, to - from) : offset_of(to);
  }

 private:
  PackedNames names_;
  std::vector<std::size_t> line_feeds_before_;  // of each part, and of the whole text last
};

}  // namespace plots
