/*
 * Moves collected text to its destination. flush() and write_long() both end in hand_on(), which
 * appends to the string or repeats write() until the whole block is taken.
 */
#include "script_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace plots {

// The maximum is taken twice because buffer_ is declared, and so initialised, before capacity_.
ScriptOutput::ScriptOutput(int fd, std::size_t capacity)
    : fd_(fd), buffer_(new char[std::max(capacity, kMaxNumberChars)]), capacity_(std::max(capacity, kMaxNumberChars)) {}

ScriptOutput::ScriptOutput(std::string& memory, std::size_t capacity)
    : memory_(&memory),
      buffer_(new char[std::max(capacity, kMaxNumberChars)]),
      capacity_(std::max(capacity, kMaxNumberChars)) {}

bool ScriptOutput::flush() {
  hand_on(buffer_.get(), used_);
  // Emptied after a failed write too, so put() and reserve() still find room.
  used_ = 0;
  return error == 0;
}

void ScriptOutput::write_long(std::string_view text) {
  flush();
  if (text.size() < capacity_) {
    std::memcpy(buffer_.get(), text.data(), text.size());
    used_ = text.size();
  } else {
    hand_on(text.data(), text.size());
  }
}

void ScriptOutput::hand_on(const char* data, std::size_t size) {
  if (error != 0) return;
  if (memory_ != nullptr) {
    memory_->append(data, size);
    return;
  }
  while (size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

}  // namespace plots
