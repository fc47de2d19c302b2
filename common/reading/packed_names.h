#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/reading/record_list.h"

namespace plots {

// Names kept packed in one text, each followed by a line feed (names hold no white space): the
// one way every part of the programs reads them. Offsets past the end give empty names.
class PackedNames {
 public:
  explicit PackedNames(std::string_view text) : text_(text) {}
  explicit PackedNames(const RecordList<char>& bytes) : text_(as_text(bytes)) {}

  // The name that starts at offset.
  std::string_view name_at(std::size_t offset) const {
    if (offset >= text_.size()) return {};
    const std::string_view rest = text_.substr(offset);
    return rest.substr(0, rest.find('\n'));
  }

  // Where the name `count` names on from the one starting at `offset` starts (the end of the
  // text when there are fewer). The line feeds are counted a block of bytes at a time, which
  // the compiler does with vector instructions.
  std::size_t skip(std::size_t offset, std::size_t count) const;

  // Hands out the names one by one from an offset on.
  class Cursor {
   public:
    explicit Cursor(std::string_view rest) : rest_(rest) {}
    std::string_view take() {  // names are short: a plain loop beats a call to memchr
      std::size_t end = 0;
      while (end < rest_.size() && rest_[end] != '\n') ++end;
      const std::string_view name = rest_.substr(0, end);
      rest_.remove_prefix(end < rest_.size() ? end + 1 : end);
      return name;
    }

   private:
    std::string_view rest_;
  };
  Cursor cursor(std::size_t offset = 0) const { return Cursor(offset < text_.size() ? text_.substr(offset) : ""); }

  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

// Bytes of a point's name with its line feed in most files, for reserving the names of a
// number of points; a guess too low only costs a growth of the list.
inline constexpr std::size_t kTypicalPackedNameBytes = 8;

// Reserves the names of `points` typical names.
inline void reserve_typical_names(RecordList<char>& names, std::size_t points) {
  names.reserve(std::min(points, SIZE_MAX / kTypicalPackedNameBytes) * kTypicalPackedNameBytes);
}

// Appends a name and its line feed.
inline void append_name(RecordList<char>& names, std::string_view name) {
  names.append(name.data(), name.size());
  names.push_back('\n');
}

}  // namespace plots
