#pragma once

#include <cstddef>
#include <cstdint>

namespace plots {

// Finds the line on which a record's first word stands, for the warning that names a record at
// which reading stopped. The per-record cost is a few stores: lines are counted only when asked.
// A regular file is then read again up to the record; the line ends of a pipe or FIFO, whose
// bytes cannot be read again, are counted as its blocks leave the reader's buffer.
class LineLocator {
 public:
  // For text in memory, read from its start.
  LineLocator() = default;
  // For an input read from fd; a regular file read from where it stood, a stream after
  // line_ends_before line ends.
  LineLocator(int fd, bool regular_file, std::uint64_t line_ends_before = 0)
      : fd_(fd), regular_file_(regular_file), count_line_ends_(!regular_file), line_ends_(line_ends_before) {}

  // A record starts at byte `in_buffer` of the buffered bytes, `in_input` of the input.
  void note_record_start(std::size_t in_buffer, std::uint64_t in_input) {
    record_start_ = in_buffer;
    record_offset_ = in_input;
    record_line_ = 0;
    read_a_record_ = true;
  }
  // The buffer drops its first `dropped` bytes.
  void note_dropped(const char* buffer, std::size_t dropped);

  // The line of the last record start, counting from 1; 0 when no record started. buffer holds
  // the buffered bytes.
  std::uint64_t line_of_record_start(const char* buffer) const;

 private:
  static constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

  int fd_ = -1;
  bool regular_file_ = false;
  bool count_line_ends_ = false;
  std::size_t record_start_ = kNoRecord;  // in the buffer while it is there
  std::uint64_t record_offset_ = 0;       // in the input
  std::uint64_t record_line_ = 0;         // counted when its bytes left the buffer (0 before)
  bool read_a_record_ = false;
  std::uint64_t line_ends_ = 0;  // in the bytes dropped, where they are counted as they go by
};

}  // namespace plots
