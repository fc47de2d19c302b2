#include "program_flow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "cmdline.h"
#include "messages.h"

namespace plots {
namespace {

// Made before memory runs out: the handler itself must not need any.
std::string out_of_memory_line;

[[noreturn]] void report_out_of_memory() {
  std::string_view rest = out_of_memory_line;
  while (!rest.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
    if (written <= 0 && errno != EINTR) break;
    if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
  }
  std::_Exit(1);  // other threads may still run: nothing is torn down under them
}

}  // namespace

void fail_cleanly_when_out_of_memory(const ToolProfile& profile, std::string_view input_name) {
  out_of_memory_line.assign(profile.program_name)
      .append(": ")
      .append(messages::kOutOfMemory)
      .append(" ")
      .append(printable_name(input_name))
      .append("\n");
  std::set_new_handler(report_out_of_memory);
}

int open_input_or_fail(const ToolProfile& profile, std::string_view input_name) {
  const std::string path(input_name);
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail_with(profile, profile.cannot_open_message, input_name);
  return fd;
}

std::size_t input_size_hint(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) return 0;
  return static_cast<std::size_t>(status.st_size);
}

std::string printable_name(std::string_view name) {
  std::string shown;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      constexpr char kHex[] = "0123456789abcdef";
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    } else {
      shown += c;
    }
  }
  return shown;
}

void report_read_outcome(const ToolProfile& profile, const ReadOutcome& outcome, std::string_view input_name) {
  if (outcome.read_error != 0) fail_with(profile, profile.cannot_open_message, input_name);
  if (outcome.stopped_early) warn_with(profile, messages::kReadingStopped, printable_name(outcome.stopped_at));
}

void finish_script_or_fail(const ToolProfile& profile, ScriptOutput& out) {
  if (!out.flush()) fail_with(profile, messages::kCannotWriteOutput, std::strerror(out.error));
}

}  // namespace plots
