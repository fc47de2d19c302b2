#pragma once

#include <cstddef>
#include <string_view>

#include "common/record_list.h"

namespace plots {

// Names kept packed in one text, each followed by a line feed (names hold no white space).

// Appends a name and its line feed.
inline void append_name(RecordList<char>& names, std::string_view name) {
  names.append(name.data(), name.size());
  names.push_back('\n');
}

// Where the name `count` names on from the one starting at `offset` starts. The line feeds are
// counted a block of bytes at a time, which the compiler does with vector instructions.
std::size_t skip_names(std::string_view names, std::size_t offset, std::size_t count);

// The name that starts at offset.
inline std::string_view name_at(std::string_view names, std::size_t offset) {
  const std::string_view rest = names.substr(offset);
  return rest.substr(0, rest.find('\n'));
}

}  // namespace plots
