#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "common/gnuplot/terminals.h"
#include "common/output/output_buffer.h"
#include "common/system/function_ref.h"

namespace plots {

// gnuplot 5.4 crashes drawing a text box at a coordinate beyond half the largest double (it
// doubles one on the way): names beyond a quarter of it are never drawn boxed.
inline bool can_draw_boxed_text_at(double x, double y) {
  constexpr double kLargestBoxedCoordinate = std::numeric_limits<double>::max() / 4;
  return std::fabs(x) <= kLargestBoxedCoordinate && std::fabs(y) <= kLargestBoxedCoordinate;
}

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

// Text that gnuplot draws, as the terminal can draw it. The svg terminal writes it into the
// picture's XML as it is, so there a byte that is no part of well-formed UTF-8 and a control
// byte (which XML does not hold) become U+FFFD, and "]]>" (which would end gnuplot's CDATA
// section) gets a zero-width space before its ">". The cairo terminals (pdf, pngcairo) draw
// UTF-8 only, so there a byte that is no part of it becomes U+FFFD; png and eps take any bytes.
// Hands the text on in pieces, without a copy (it runs while a script is written).
void for_each_drawable_piece(std::string_view text, TerminalKind terminal, FunctionRef<void(std::string_view)> piece);

// The most bytes a data string takes between its quotes: gnuplot's data reader cuts a longer
// one, with a warning.
inline constexpr std::size_t kLongestDataString = 1000;

// write_quoted_content and write_data_string of the text as the terminal can draw it; a data
// string that would take more than kLongestDataString bytes is cut before a character, with
// "..." after it.
void write_drawn_quoted_content(OutputBuffer& out, std::string_view text, TerminalKind terminal);
void write_drawn_data_string(OutputBuffer& out, std::string_view text, TerminalKind terminal);

// The lines of text (each ended by a line feed but the last) as the content of one quoted
// string, the line breaks between them joined in: 'a'."\n".'b'.
void write_drawn_quoted_lines(OutputBuffer& out, std::string_view text, TerminalKind terminal);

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
