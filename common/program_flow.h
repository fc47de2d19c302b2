#pragma once

#include <string>
#include <string_view>

#include "read_outcome.h"
#include "script_output.h"
#include "tool_profile.h"

namespace plots {

// The steps both programs take around their own reader and writer. Each ends the process with
// its diagnostic when the step fails.

// From here on, running out of memory anywhere, on any thread, ends the process with
// "NAME: Out of memory reading: INPUT" and status 1 rather than an abort.
void fail_cleanly_when_out_of_memory(const ToolProfile& profile, std::string_view input_name);

// Opens the input for reading; returns its file descriptor.
int open_input_or_fail(const ToolProfile& profile, std::string_view input_name);

// A size hint for the reader's record lists: the input's size in bytes when it is a regular
// file, 0 when that is not known (a pipe or a FIFO).
std::size_t input_size_hint(int fd);

// The name as a diagnostic shows it: control characters, which a terminal could take for
// commands, written as \xHH.
std::string printable_name(std::string_view name);

// An input that could not be read is reported like one that could not be opened; reading that
// stopped at a damaged record gets a warning line, and the run goes on.
void report_read_outcome(const ToolProfile& profile, const ReadOutcome& outcome, std::string_view input_name);

// Writes out the rest of the script and checks that every write went through.
void finish_script_or_fail(const ToolProfile& profile, ScriptOutput& out);

}  // namespace plots
