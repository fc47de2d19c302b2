/*
 * Opens the input and asks the system what kind of file the descriptor stands for, so that a file
 * of known size can be told from a stream.
 */
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "common/cli/diagnostics.h"

namespace plots {

int open_input_or_fail(const ToolProfile& profile, std::string_view input_name) {
  // The view need not end in a NUL, so open gets this copy; an empty name fails without a system
  // call.
  const std::string path(input_name);
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail_with(profile, profile.cannot_open_message, input_name);
  return fd;
}

std::uint64_t input_size(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) return 0;
  return static_cast<std::uint64_t>(status.st_size);
}

bool input_is_stream(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode);
}

void widen_stream_buffer(int fd) {
#ifdef F_SETPIPE_SZ
  constexpr int kStreamBufferBytes = 1 << 20;  // the most an unprivileged process may ask for
  (void)::fcntl(fd, F_SETPIPE_SZ, kStreamBufferBytes);
#else
  (void)fd;
#endif
}

}  // namespace plots
