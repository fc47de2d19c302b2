#pragma once

// A file for the unit tests of the readers: its bytes live in memory, but it reads, seeks and
// reports its size as a file on disk does.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string_view>

namespace plots::test_support {

// A file descriptor for a file that holds text; the caller closes it.
inline int file_holding(std::string_view text) {
  const int fd = memfd_create("test", MFD_CLOEXEC);
  EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  return fd;
}

}  // namespace plots::test_support
