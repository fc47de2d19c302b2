#pragma once

#include <string_view>

#include "common/output_buffer.h"

namespace plots {

// How names from the command line and the input files are written into gnuplot strings so
// that gnuplot shows them as they are.

// Writes text as the inside of a single-quoted gnuplot string. A quote becomes '."'".' (close
// the string, a string of one quote, reopen), which gnuplot reads as one literal quote.
void write_quoted_content(OutputBuffer& out, std::string_view text);

// True when text holds a character that gnuplot's enhanced text mode would not show as itself,
// so its label or title line must end in " noenhanced".
bool needs_plain_text(std::string_view text);

// Writes " noenhanced" when needs_plain_text(text).
void write_plain_text_marker(OutputBuffer& out, std::string_view text);

}  // namespace plots
