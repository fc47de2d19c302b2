#include "output_buffer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace plots {

int write_fully(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written >= 0) {
      data += written;
      size -= static_cast<std::size_t>(written);
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    // Set non-blocking by someone else (a terminal or pipe shared with another program):
    // wait until there is room, as a blocking write would.
    pollfd ready{fd, POLLOUT, 0};
    if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return errno;
  }
  return 0;
}

OutputBuffer::OutputBuffer(int fd, std::size_t capacity)
    : fd_(fd),
      owned_(new char[std::max(capacity, kMaxNumberChars)]),
      buffer_(owned_.get()),
      capacity_(std::max(capacity, kMaxNumberChars)) {}

OutputBuffer::OutputBuffer(std::string& memory, std::size_t capacity)
    : memory_(&memory),
      owned_(new char[std::max(capacity, kMaxNumberChars)]),
      buffer_(owned_.get()),
      capacity_(std::max(capacity, kMaxNumberChars)) {}

OutputBuffer::OutputBuffer(std::span<char> block) : buffer_(block.data()), capacity_(block.size()) {
  // A number is formatted in place, so a block with no room for the longest fails at once, and
  // what is written goes to a scratch block of that size, to be discarded.
  if (block.size() < kMaxNumberChars) {
    owned_.reset(new char[kMaxNumberChars]);
    buffer_ = owned_.get();
    capacity_ = kMaxNumberChars;
    error = ENOBUFS;
  }
}

bool OutputBuffer::flush() {
  if (fd_ >= 0 || memory_ != nullptr) {  // a block keeps its text
    hand_on(buffer_, used_);
    used_ = 0;
  }
  return error == 0;
}

void OutputBuffer::make_room() {
  if (fd_ < 0 && memory_ == nullptr) {
    if (error == 0) error = ENOBUFS;
    used_ = 0;  // what follows is discarded with the rest
    return;
  }
  flush();
}

bool OutputBuffer::close() {
  flush();
  if (fd_ >= 0) {
    const int closed = ::close(fd_);
    if (closed != 0 && errno != EINTR && error == 0) error = errno;
    fd_ = -1;
  }
  return error == 0;
}

void OutputBuffer::write_long(std::string_view text) {
  make_room();
  if (text.size() <= capacity_ - used_) {
    std::memcpy(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
  } else {
    hand_on(text.data(), text.size());
  }
}

void OutputBuffer::hand_on(const char* data, std::size_t size) {
  if (error != 0 || size == 0) return;
  if (memory_ != nullptr) {
    memory_->append(data, size);
  } else if (fd_ >= 0) {
    error = write_fully(fd_, data, size);
  } else {
    error = ENOBUFS;
  }
}

}  // namespace plots
