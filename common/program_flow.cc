#include "program_flow.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "cmdline.h"
#include "messages.h"

namespace plots {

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
