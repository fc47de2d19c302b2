/*
 * Turns the last record's start into a line number on demand: from line ends still buffered, from
 * a regular file read again, or from a number fixed by note_dropped, which must run while the
 * dropped bytes are still in the buffer.
 */
#include "line_locator.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace plots {
namespace {

std::uint64_t line_ends_in(const char* data, std::size_t size) {
  return static_cast<std::uint64_t>(std::count(data, data + size, '\n'));
}

// The line ends in the first `size` bytes of a regular file, read again.
std::uint64_t line_ends_in_file(int fd, std::uint64_t size) {
  constexpr std::size_t kBlock = std::size_t{64} << 10;
  std::unique_ptr<char[]> block(new char[kBlock]);
  std::uint64_t line_ends = 0;
  for (std::uint64_t at = 0; at < size;) {
    // pread leaves the descriptor's own offset alone, so the reader's position is not disturbed.
    const ssize_t got = ::pread(fd, block.get(), static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, size - at)),
                                static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    // End of file or an error ends the count early, giving a lower number instead of looping
    // forever.
    if (got <= 0) break;
    line_ends += line_ends_in(block.get(), static_cast<std::size_t>(got));
    at += static_cast<std::uint64_t>(got);
  }
  return line_ends;
}

}  // namespace

void LineLocator::note_dropped(const char* buffer, std::size_t dropped) {
  if (count_line_ends_) {
    if (record_start_ != kNoRecord) {  // the record's line can be counted now or never
      // Needs dropped >= record_start_. With 10 line ends so far, "a\nb\n" dropped and the record
      // at 2, the record's line is 12 and line_ends_ becomes 12.
      const std::uint64_t before_record = line_ends_in(buffer, record_start_);
      record_line_ = line_ends_ + before_record + 1;
      line_ends_ += before_record + line_ends_in(buffer + record_start_, dropped - record_start_);
    } else {
      line_ends_ += line_ends_in(buffer, dropped);
    }
  }
  record_start_ = kNoRecord;
}

std::uint64_t LineLocator::line_of_record_start(const char* buffer) const {
  if (!read_a_record_) return 0;
  // Tested before the buffer count below, because record_start_ is kNoRecord once the record was
  // dropped.
  if (record_line_ != 0) return record_line_;
  if (regular_file_) return line_ends_in_file(fd_, record_offset_) + 1;
  return line_ends_ + line_ends_in(buffer, record_start_) + 1;
}

}  // namespace plots
