#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/text/number_formatting.h"

namespace plots {

// Writes size bytes to fd, however many calls that takes, waiting whenever a non-blocking fd
// is full. Returns 0, or the errno of the write that failed.
int write_fully(int fd, const char* data, std::size_t size);

// The one output buffer a script is written through. It collects text and hands it on in
// large blocks, to a file descriptor or to a string in memory; or it fills a block of memory
// given to it and nothing else. The first failed write is kept in `error` (an errno value;
// ENOBUFS when a block is full); from then on everything is discarded, so the caller checks
// once, after the last line.
struct OutputBuffer {
  // The capacity is at least kMaxNumberChars, so that any number fits.
  explicit OutputBuffer(int fd, std::size_t capacity = std::size_t{1} << 20);
  explicit OutputBuffer(std::string& memory, std::size_t capacity = std::size_t{1} << 16);
  // Fills block; text() is what it holds. A block of fewer than kMaxNumberChars bytes holds
  // nothing: the buffer fails at once (ENOBUFS).
  explicit OutputBuffer(std::span<char> block);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void write(std::string_view text) {
    if (text.empty()) return;  // an empty view may have no data at all, which memcpy must not see
    if (text.size() > capacity_ - used_) {
      write_long(text);
      return;
    }
    std::memcpy(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
  }
  void put(char c) {
    if (used_ == capacity_) make_room();
    buffer_[used_++] = c;
  }
  // Room for at least `size` bytes (at most the capacity) at the end of the buffer; what is
  // written there counts once committed.
  char* reserve(std::size_t size) {
    if (size > capacity_ - used_) make_room();
    return buffer_ + used_;
  }
  void commit(std::size_t size) { used_ += size; }
  // Whether `size` bytes fit without making room first.
  bool has_room(std::size_t size) const { return size <= capacity_ - used_; }

  // A large block of text, handed on after what was collected before it, without a copy.
  void write_block(std::string_view text) {
    flush();
    hand_on(text.data(), text.size());
  }

  // Writes out everything collected so far; false once any write has failed.
  bool flush();
  // Flushes, then closes the file descriptor, whose close may report a write that failed
  // late (on a network file system); false once anything has failed.
  bool close();
  // What a block holds.
  std::string_view text() const { return error == 0 ? std::string_view{buffer_, used_} : std::string_view{}; }

  int error = 0;

 private:
  // Empties the buffer by writing it out; a block that is full can only fail.
  void make_room();
  void write_long(std::string_view text);
  void hand_on(const char* data, std::size_t size);

  int fd_ = -1;
  std::string* memory_ = nullptr;
  std::unique_ptr<char[]> owned_;
  char* buffer_;
  std::size_t capacity_;
  std::size_t used_ = 0;
};

inline OutputBuffer& operator<<(OutputBuffer& out, std::string_view text) {
  out.write(text);
  return out;
}
inline OutputBuffer& operator<<(OutputBuffer& out, char c) {
  out.put(c);
  return out;
}
inline OutputBuffer& operator<<(OutputBuffer& out, FormattedNumber number) {
  char* const at = out.reserve(kMaxNumberChars);
  // The script's coordinates go straight to their own path; the comparison folds away where
  // the format is named at the call.
  out.commit(&number.format == &fixed_9_3 ? format_fixed_9_3(at, number.value) : format_number(at, number));
  return out;
}
// The values in "%9.3f", a space between each two and `after` behind the last: the fields of a
// data line. Where the buffer has room for the longest such text, they go straight into it, one
// after another, with one check for them all.
inline void write_fixed_9_3_fields(OutputBuffer& out, std::initializer_list<double> values, char after) {
  const std::size_t longest = values.size() * (kMaxNumberChars + 1);
  if (!out.has_room(longest)) [[unlikely]] {
    char separator = '\0';
    for (const double value : values) {
      if (separator != '\0') out.put(separator);
      out << FormattedNumber{fixed_9_3, value};
      separator = ' ';
    }
    out.put(after);
    return;
  }
  char* const start = out.reserve(longest);
  char* at = start;
  for (const double value : values) {
    at += format_fixed_9_3(at, value);
    *at++ = ' ';
  }
  at[-1] = after;
  out.commit(static_cast<std::size_t>(at - start));
}

inline OutputBuffer& operator<<(OutputBuffer& out, GeneralNumber number) {
  char text[kMaxNumberChars];
  out.write({text, format_number(text, number)});
  return out;
}
inline OutputBuffer& operator<<(OutputBuffer& out, std::uint64_t integer) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, integer);
  out.write({text, static_cast<std::size_t>(result.ptr - text)});
  return out;
}

}  // namespace plots
