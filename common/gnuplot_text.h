#pragma once

#include <array>
#include <string_view>

#include "common/output_buffer.h"
#include "common/terminals.h"

namespace plots {

// How names from the command line and the input files are written into gnuplot strings so
// that gnuplot shows them as they are.

// Writes text as the inside of a single-quoted gnuplot string. A quote becomes '."'".' (close
// the string, a string of one quote, reopen), which gnuplot reads as one literal quote.
void write_quoted_content(OutputBuffer& out, std::string_view text);

// Writes text as a double-quoted string of an inline data block, which gnuplot's data reader
// takes whole and unchanged: a backslash and a double quote are escaped with a backslash, a NUL
// byte (which would end the line for gnuplot) is written as the escape that ends the string
// there. Quoted, neither "#" nor a lone "?" or "e" means anything to the reader.
void write_data_string(OutputBuffer& out, std::string_view text);

// A table of the characters that a terminal's enhanced text mode would not show as themselves.
using SpecialCharacters = std::array<bool, 256>;
const SpecialCharacters& enhanced_text_characters(TerminalKind terminal);

// True when text holds such a character, so its label or title line must end in
// " noenhanced".
bool needs_plain_text(std::string_view text, const SpecialCharacters& special);
bool needs_plain_text(std::string_view text, TerminalKind terminal);

// Writes " noenhanced" when needs_plain_text(text, special).
void write_plain_text_marker(OutputBuffer& out, std::string_view text, const SpecialCharacters& special);

}  // namespace plots
