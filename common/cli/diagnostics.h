#pragma once

#include <string>
#include <string_view>

#include "common/cli/cmdline.h"
#include "common/cli/tool_profile.h"
#include "common/output/output_buffer.h"
#include "common/text/read_outcome.h"

namespace plots {

// Every text the programs write to standard error, and the one writer that puts it there.

// The diagnostics. Each ends in a colon; the diagnostic line adds one space and the offending
// argument or file name.
namespace messages {

inline constexpr std::string_view kIllegalOption = "Illegal option:";
inline constexpr std::string_view kIllegalArgument = "Illegal argument:";
inline constexpr std::string_view kTooManyArguments = "Too many arguments given:";
inline constexpr std::string_view kMissingValue = "Missing value for option:";
inline constexpr std::string_view kMissingArgument = "Missing argument:";
inline constexpr std::string_view kUnsupportedFileNameCharacter = "Unsupported character in file name:";
inline constexpr std::string_view kCannotWriteOutput = "Cannot write to standard output:";
inline constexpr std::string_view kReadingStopped = "Reading stopped at malformed or truncated record:";
inline constexpr std::string_view kNoObjectPoints = "No object points in file:";
inline constexpr std::string_view kOutOfMemory = "Out of memory reading:";
inline constexpr std::string_view kOutOfMemoryAfterReading = "Out of memory making the script for:";
inline constexpr std::string_view kNoPictureFolder = "No such folder for the picture:";
inline constexpr std::string_view kPictureOverwritesInput = "The picture would overwrite the input file:";
inline constexpr std::string_view kPictureOverwritesScript = "The picture would overwrite the script:";
inline constexpr std::string_view kCannotWritePicture = "Cannot write picture:";
inline constexpr std::string_view kNoSuchPoint = "No such point:";
inline constexpr std::string_view kNoPointsInWindow = "No points inside the window in file:";

}  // namespace messages

// An argument as a diagnostic shows it: bytes a terminal could take for commands (below 0x20,
// and 0x7f) written as \xNN, and anything past kShownArgumentBytes bytes left out for "...".
inline constexpr std::size_t kShownArgumentBytes = 200;
std::string shown_argument(std::string_view argument);

// Writes text to standard error in one piece (waiting when it is non-blocking and full).
void write_to_standard_error(std::string_view text);

// Writes the usage text to standard error and ends the process with status.
[[noreturn]] void fail_usage(const ToolProfile& profile, int status);

// Writes "NAME: MESSAGE ARGUMENT" to standard error and ends the process with status 1.
[[noreturn]] void fail_with(const ToolProfile& profile, std::string_view message, std::string_view argument);

// Writes "NAME: MESSAGE ARGUMENT" followed by detail (shown as it is) and goes on.
void warn_with(const ToolProfile& profile, std::string_view message, std::string_view argument,
               std::string_view detail = {});

// Ends a run that has done its work and written all of it, with status 0: the memory of the
// records goes back to the system with the process, whole, where freeing it piece by piece
// first would take a tenth of a run on a million records. In builds with sanitizers, whose checks
// at the end want everything freed, it returns, and main returns 0 after it.
void end_finished_run();

// Writes the version line to standard error and ends the process with status 0.
[[noreturn]] void print_version(const ToolProfile& profile);

// From here on, running out of memory anywhere, on any thread, ends the process with
// "NAME: Out of memory reading: INPUT" and status 1 rather than an abort; once
// note_reading_done() has been called, with "NAME: Out of memory making the script for: INPUT".
void fail_cleanly_when_out_of_memory(const ToolProfile& profile, std::string_view input_name);
void note_reading_done();

// The new-handler that does it: the first thread to come writes the line and ends the
// process; any other waits for that end.
[[noreturn]] void report_out_of_memory();

// An input that could not be read is reported like one that could not be opened. Reading that
// stopped at a damaged record gets a warning naming it and its line, and the run goes on;
// with strict, that line is the diagnostic and the run ends with status 1.
void report_read_outcome(const ToolProfile& profile, const ReadOutcome& outcome, std::string_view input_name,
                         bool strict);

// A run that gnuplot would draw for long: more names than kMostQuickLabelLines as label lines,
// or more symbols and vectors than kMostQuickMarks.
inline constexpr std::size_t kMostQuickLabelLines = 20000;
inline constexpr std::size_t kMostQuickMarks = 500000;
struct DrawingLoad {
  std::size_t label_lines = 0;
  std::size_t marks = 0;  // symbols and vectors, one by one
};

// The hint for such a run ("objplot: hint: ..." and a line feed); empty for a quick one.
std::string slow_drawing_hint(const ToolProfile& profile, DrawingLoad load);

// Whether a run writes hints: without -quiet, and only where standard error is a terminal:
// scripts and pipes get exactly what they always got.
bool hints_wanted(const PlotOptions& options);

// Writes the hint for a run whose script is written, where one applies and hints are wanted.
void hint_where_slow(const ToolProfile& profile, const PlotOptions& options, DrawingLoad load);

// The hint for a run whose pictures leave `outside` points outside their frames (imgplot):
// "imgplot: hint: N points lie outside the frame drawn; -frame data or -origin corner draws
// them"; empty for none.
std::string points_outside_hint(const ToolProfile& profile, std::size_t outside);

// Writes out the rest of the script, closes standard output and checks that all went through.
void finish_output_or_fail(const ToolProfile& profile, OutputBuffer& out);

}  // namespace plots
