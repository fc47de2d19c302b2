#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/output/output_buffer.h"

namespace plots {

// The text a point shows under the mouse in an svg, written as a data string of a block drawn
// "with labels hypertext": gnuplot writes it into an attribute of the svg, escaping only "<"
// and "&", inside a script string in single quotes, and the page's script shows it as it stands
// there, a "\n" as a line break.
class HoverText {
 public:
  explicit HoverText(OutputBuffer& out) : out_(out) { out_ << '"'; }
  HoverText(const HoverText&) = delete;
  HoverText& operator=(const HoverText&) = delete;
  ~HoverText() { out_ << '"'; }

  // Bytes from the input (a name): made drawable in the svg (control bytes and bytes of no
  // well-formed UTF-8 as U+FFFD), its quotes and backslashes written as the script escapes
  // \x27, \x22 and \x5c, which can neither end the string nor the attribute; past
  // kLongestHoverName bytes cut to end in "...".
  HoverText& name(std::string_view text);
  // A text of the program's own, printable ASCII without quotes or backslashes.
  HoverText& text(std::string_view plain) {
    out_ << plain;
    return *this;
  }
  HoverText& integer(std::int64_t value);
  // A value with the fewest digits that read back as it.
  HoverText& exact(double value);
  // A value with at most this many significant digits.
  HoverText& general(double value, int significant_digits);
  // A value with this many decimals.
  HoverText& fixed(double value, int decimals);
  HoverText& line_break() {
    out_ << "\\\\n";  // "\\n" in the data string: "\n" in the svg
    return *this;
  }

  static constexpr std::size_t kLongestHoverName = 120;

 private:
  OutputBuffer& out_;
};

// "# hover texts: N": how many texts a picture carries.
void write_hover_count_comment(OutputBuffer& out, std::size_t texts);

// The block line of a point that carries no hover text: drawn as a point alone.
inline constexpr std::string_view kNoHoverText = "\"\"";

}  // namespace plots
