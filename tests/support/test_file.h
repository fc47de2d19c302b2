#pragma once

// A file for the unit tests of the readers: its bytes live in memory, but it reads, seeks and
// reports its size as a file on disk does.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace plots::test_support {

// A file descriptor for a file that holds text; the caller closes it.
inline int file_holding(std::string_view text) {
  const int fd = memfd_create("test", MFD_CLOEXEC);
  EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  return fd;
}

// The read end of a pipe that another thread writes text into, `piece` bytes at a time, as a
// FIFO or a slow producer would; the writer ends, and the read end is closed, with it.
struct PipeInput {
  int read_end = -1;
  std::thread writer;
  explicit PipeInput(std::string text, std::size_t piece = 3) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("pipe");
    read_end = ends[0];
    writer = std::thread([text = std::move(text), piece, fd = ends[1]] {
      for (std::size_t at = 0; at < text.size();) {
        const ssize_t put = ::write(fd, text.data() + at, std::min(piece, text.size() - at));
        if (put <= 0) break;
        at += static_cast<std::size_t>(put);
      }
      ::close(fd);
    });
  }
  ~PipeInput() {
    writer.join();
    ::close(read_end);
  }
  PipeInput(const PipeInput&) = delete;
  PipeInput& operator=(const PipeInput&) = delete;
};

}  // namespace plots::test_support
