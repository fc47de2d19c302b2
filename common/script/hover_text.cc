/*
 * Writes the pieces of a hover text straight to the output buffer, each method returning the
 * object so that calls chain. The quotes around it come from the constructor and destructor, so a
 * text is complete only once its object is gone. Of the methods here only name escapes what it is
 * given.
 */
#include "hover_text.h"

#include <algorithm>
#include <charconv>

#include "common/gnuplot/gnuplot_text.h"
#include "common/text/number_formatting.h"
#include "common/text/utf8.h"

namespace plots {

HoverText& HoverText::name(std::string_view text) {
  std::size_t kept = 0;
  // Whole characters are taken while fewer bytes than the limit are kept, so the last may run past
  // it: 119 bytes and a two-byte character keep 121. A step of at least 1 makes the loop end.
  while (kept < text.size() && kept < kLongestHoverName)
    kept += std::max<std::size_t>(1, utf8_character_length(text.substr(kept)));
  const bool cut = kept < text.size();
  for_each_drawable_piece(text.substr(0, kept), TerminalKind::svg, [&](std::string_view piece) {
    std::size_t plain = 0;
    for (std::size_t at = 0; at < piece.size(); ++at) {
      const char c = piece[at];
      if (c != '\'' && c != '"' && c != '\\') continue;
      // Each escape's backslash doubled: the data string's reader takes "\\" as one.
      out_ << piece.substr(plain, at - plain) << (c == '\'' ? "\\\\x27" : c == '"' ? "\\\\x22" : "\\\\x5c");
      plain = at + 1;
    }
    out_ << piece.substr(plain);
  });
  if (cut) out_ << "...";
  return *this;
}

HoverText& HoverText::exact(double value) {
  char digits[32];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  out_ << std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
  return *this;
}

HoverText& HoverText::integer(std::int64_t value) {
  // A 64-bit integer takes at most 20 characters with its sign, so the conversion has room.
  char digits[24];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  out_ << std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
  return *this;
}

void write_hover_count_comment(OutputBuffer& out, std::size_t texts) {
  out << "# hover texts: " << std::uint64_t{texts} << '\n';
}

HoverText& HoverText::general(double value, int significant_digits) {
  char digits[kMaxNumberChars];
  out_ << std::string_view(digits, format_number(digits, GeneralNumber{value, significant_digits}));
  return *this;
}

HoverText& HoverText::fixed(double value, int decimals) {
  char digits[kMaxNumberChars];
  const NumberFormat format{decimals, 0, std::chars_format::fixed};
  out_ << std::string_view(digits, format_number(digits, {format, value}));
  return *this;
}

}  // namespace plots
