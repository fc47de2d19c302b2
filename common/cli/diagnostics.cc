#include "diagnostics.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "common/system/sanitized_build.h"
#include "common/text/utf8.h"

namespace plots {
namespace {

std::string diagnostic_line(const ToolProfile& profile, std::string_view message, std::string_view argument,
                            std::string_view detail) {
  std::string line;
  line.append(profile.program_name).append(": ").append(message).append(" ").append(shown_argument(argument));
  line.append(detail).append("\n");
  return line;
}

bool is_control_byte(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f;
}

// A byte that a terminal may take as the first of a command: a C0 control or DEL, or a C1
// control, in its one-byte form (0x80 to 0x9f) or as UTF-8 writes it (0xc2 0x80 to 0xc2 0x9f).
bool may_control_a_terminal(unsigned char byte) {
  return is_control_byte(byte) || (byte >= 0x80 && byte < 0xa0) || byte == 0xc2;
}

// How many bytes from the start of text are shown as \xNN each: a control byte, a C1 control
// in UTF-8 (both bytes), a byte 0x80 to 0x9f that no well-formed character holds; 0 for none.
std::size_t escaped_bytes(std::string_view text, std::size_t character_length) {
  const auto first = static_cast<unsigned char>(text[0]);
  if (is_control_byte(first)) return 1;
  if (character_length == 2 && first == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0) return 2;
  if (character_length == 0 && first >= 0x80 && first < 0xa0) return 1;
  return 0;
}

// Made before memory runs out: the handler itself must not need any. One line while the
// input is read, one after.
std::string out_of_memory_reading_line;
std::string out_of_memory_after_reading_line;
std::atomic<const std::string*> out_of_memory_line{&out_of_memory_reading_line};
std::atomic_flag out_of_memory_reported = ATOMIC_FLAG_INIT;

}  // namespace

std::string shown_argument(std::string_view argument) {
  // Most arguments, and the names of a statistics table, are short and plain: shown as they are.
  if (argument.size() <= kShownArgumentBytes && std::none_of(argument.begin(), argument.end(), [](char c) {
        return may_control_a_terminal(static_cast<unsigned char>(c));
      }))
    return std::string(argument);
  // Otherwise a character at a time: one that no longer fits in kShownArgumentBytes is left
  // out for "...", so that the terminal never sees half of an escape or a UTF-8 character.
  std::string shown;
  std::size_t at = 0;
  while (at < argument.size()) {
    const std::string_view rest = argument.substr(at);
    const std::size_t character = utf8_character_length(rest);
    const std::size_t escaped = escaped_bytes(rest, character);
    const std::size_t taken = escaped > 0 ? escaped : std::max<std::size_t>(character, 1);
    if (shown.size() + (escaped > 0 ? 4 * escaped : taken) > kShownArgumentBytes) break;
    if (escaped == 0) {
      shown.append(rest.substr(0, taken));
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      for (std::size_t i = 0; i < escaped; ++i) {
        const auto byte = static_cast<unsigned char>(rest[i]);
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 15];
      }
    }
    at += taken;
  }
  return at == argument.size() ? shown : shown + "...";
}

void write_to_standard_error(std::string_view text) {
  write_fully(STDERR_FILENO, text.data(), text.size());
}

std::string slow_drawing_hint(const ToolProfile& profile, DrawingLoad load) {
  std::string hint;
  if (load.label_lines > kMostQuickLabelLines) {
    hint.append(profile.program_name).append(": hint: ").append(std::to_string(load.label_lines));
    hint.append(" names as labels take gnuplot many minutes; -labels auto or -overview draws this net in seconds\n");
  } else if (load.marks > kMostQuickMarks) {
    hint.append(profile.program_name).append(": hint: ").append(std::to_string(load.marks));
    hint.append(" symbols and vectors take gnuplot long to draw; -overview draws them in seconds\n");
  }
  return hint;
}

bool hints_wanted(const PlotOptions& options) {
  return !options.quiet && isatty(STDERR_FILENO) != 0;
}

void hint_where_slow(const ToolProfile& profile, const PlotOptions& options, DrawingLoad load) {
  if (hints_wanted(options)) write_to_standard_error(slow_drawing_hint(profile, load));
}

std::string points_outside_hint(const ToolProfile& profile, std::size_t outside) {
  if (outside == 0) return {};
  std::string hint(profile.program_name);
  hint.append(": hint: ").append(std::to_string(outside));
  hint.append(outside == 1 ? " point lies" : " points lie");
  hint.append(" outside the frame drawn; -frame data or -origin corner draws them\n");
  return hint;
}

void fail_usage(const ToolProfile& profile, int status) {
  std::string text;
  text.append("Usage: ").append(profile.program_name).append(profile.usage_tail);
  text.append("Arguments:\n").append(profile.argument_line);
  text.append("  gp-file      Gnuplot filename.\n");
  text.append("Options:\n");
  text.append("  -help            Show this text.\n");
  text.append(profile.point_size_line);
  text.append("  -offset x y      Set label offset. Default: 0.5 0.5.\n");
  text.append("  -vscale sc       Set vector scale factor. Default: 20.\n");
  text.append("  -term <term>     Set terminal type = {png | eps}. Default: png.\n");
  text.append("  -version         Show program version.\n");
  write_to_standard_error(text);
  std::exit(status);
}

void fail_with(const ToolProfile& profile, std::string_view message, std::string_view argument) {
  write_to_standard_error(diagnostic_line(profile, message, argument, {}));
  std::exit(1);
}

void warn_with(const ToolProfile& profile, std::string_view message, std::string_view argument,
               std::string_view detail) {
  write_to_standard_error(diagnostic_line(profile, message, argument, detail));
}

void end_finished_run() {
#if !defined(PLOTS_SANITIZED)
  std::_Exit(0);
#endif
}

void print_version(const ToolProfile& profile) {
  std::string line;
  line.append(profile.program_name).append(" ").append(profile.version_text).append(" compiled ");
  line.append(profile.build_date).append(" ").append(profile.build_time).append("\n");
  write_to_standard_error(line);
  std::exit(0);
}

void fail_cleanly_when_out_of_memory(const ToolProfile& profile, std::string_view input_name) {
  out_of_memory_reading_line = diagnostic_line(profile, messages::kOutOfMemory, input_name, {});
  out_of_memory_after_reading_line = diagnostic_line(profile, messages::kOutOfMemoryAfterReading, input_name, {});
  std::set_new_handler(report_out_of_memory);
}

void note_reading_done() {
  out_of_memory_line = &out_of_memory_after_reading_line;
}

void report_out_of_memory() {
  if (out_of_memory_reported.test_and_set()) {
    for (;;) ::pause();  // the first thread is ending the process
  }
  write_to_standard_error(*out_of_memory_line.load());
  std::_Exit(1);  // other threads may still run: nothing is torn down under them
}

void report_read_outcome(const ToolProfile& profile, const ReadOutcome& outcome, std::string_view input_name,
                         bool strict) {
  if (outcome.read_error != 0) fail_with(profile, profile.cannot_open_message, input_name);
  const auto line_text = [](std::uint64_t line) {
    return line == 0 ? std::string() : " (line " + std::to_string(line) + ")";
  };
  // A strict run stops at the first record a well-formed file does not hold, which is never
  // after the one a stream reading stopped at.
  if (strict && outcome.partial_number) {
    warn_with(profile, messages::kReadingStopped, outcome.partial_number_at, line_text(outcome.partial_number_line));
    std::exit(1);
  }
  if (!outcome.stopped_early) return;
  warn_with(profile, messages::kReadingStopped, outcome.stopped_at, line_text(outcome.stopped_line));
  if (strict) std::exit(1);
}

void finish_output_or_fail(const ToolProfile& profile, OutputBuffer& out) {
  if (!out.close()) fail_with(profile, messages::kCannotWriteOutput, std::strerror(out.error));
}

}  // namespace plots
