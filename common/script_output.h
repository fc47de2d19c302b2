#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "number_format.h"

namespace plots {

// The one output buffer a script is written through. It collects text and hands it on in
// large blocks, to a file descriptor or to a string in memory. The first failed write is kept
// in `error` (an errno value); from then on everything is discarded, so the caller checks once,
// after the last line.
struct ScriptOutput {
  // The capacity is at least kMaxNumberChars, so that any number fits.
  explicit ScriptOutput(int fd, std::size_t capacity = std::size_t{1} << 20);
  explicit ScriptOutput(std::string& memory, std::size_t capacity = std::size_t{1} << 16);
  ScriptOutput(const ScriptOutput&) = delete;
  ScriptOutput& operator=(const ScriptOutput&) = delete;

  void write(std::string_view text) {
    if (text.empty()) return;  // an empty view may have no data at all, which memcpy must not see
    if (text.size() > capacity_ - used_) {
      write_long(text);
      return;
    }
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void put(char c) {
    if (used_ == capacity_) flush();
    buffer_[used_++] = c;
  }
  // Room for at least `size` bytes (at most the capacity) at the end of the buffer; what is
  // written there counts once committed.
  char* reserve(std::size_t size) {
    if (size > capacity_ - used_) flush();
    return buffer_.get() + used_;
  }
  void commit(std::size_t size) { used_ += size; }

  // A large block of text, handed on after what was collected before it, without a copy.
  void write_block(std::string_view text) {
    flush();
    hand_on(text.data(), text.size());
  }

  // Writes out everything collected so far; false once any write has failed.
  bool flush();

  int error = 0;

 private:
  void write_long(std::string_view text);
  void hand_on(const char* data, std::size_t size);

  int fd_ = -1;
  std::string* memory_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t used_ = 0;
};

inline ScriptOutput& operator<<(ScriptOutput& out, std::string_view text) {
  out.write(text);
  return out;
}
inline ScriptOutput& operator<<(ScriptOutput& out, char c) {
  out.put(c);
  return out;
}
inline ScriptOutput& operator<<(ScriptOutput& out, FormattedNumber number) {
  out.commit(format_number(out.reserve(kMaxNumberChars), number));
  return out;
}
inline ScriptOutput& operator<<(ScriptOutput& out, GeneralNumber number) {
  char text[kMaxNumberChars];
  out.write({text, format_number(text, number)});
  return out;
}
inline ScriptOutput& operator<<(ScriptOutput& out, std::uint64_t integer) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, integer);
  out.write({text, static_cast<std::size_t>(result.ptr - text)});
  return out;
}

}  // namespace plots
