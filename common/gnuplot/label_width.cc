#include "label_width.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace plots {
namespace {

// The width of each printable ASCII character (from "!" on) in hundredths of a character cell,
// the largest that gnuplot 5.4's png, pngcairo, svg, pdfcairo and postscript terminals draw it
// with in their default fonts, as measured in their pictures.
constexpr std::uint8_t kCharacterWidths[] = {
    60,  70,  130, 100, 160, 125, 45,  60,  60,  80,  130, 50,  60,  50,  55,  100,  // ! to 0
    100, 100, 100, 100, 100, 100, 100, 100, 100, 50,  50,  130, 130, 130, 100, 180,  // 1 to @
    120, 120, 130, 130, 120, 110, 140, 130, 50,  90,  120, 100, 150, 130, 140, 120,  // A to P
    140, 130, 120, 110, 130, 120, 170, 120, 120, 110, 60,  55,  60,  130, 105, 80,   // Q to `
    100, 100, 90,  100, 100, 60,  100, 100, 45,  45,  90,  45,  160, 100, 100, 100,  // a to p
    100, 65,  90,  65,  100, 95,  130, 95,  95,  90,  100, 50,  100, 130,            // q to ~
};
// Any other character: a UTF-8 one as wide as two cells (wide East Asian ones are), and a
// byte that starts none (a control byte) as wide as the widest.
constexpr double kOtherCharacterWidth = 2.0;

// What each byte adds to a name's width, in cells: the continuation of a UTF-8 character adds
// nothing. The divisions by 100 are made once here, to the same doubles, so that a name's width
// stays the same sum, in the same order.
constexpr auto kByteWidths = [] {
  std::array<double, 256> widths{};
  for (std::size_t byte = 0; byte < widths.size(); ++byte) {
    if (byte >= '!' && byte <= '~')
      widths[byte] = kCharacterWidths[byte - '!'] / 100.0;
    else if ((byte & 0xC0) != 0x80)
      widths[byte] = kOtherCharacterWidth;
  }
  return widths;
}();
static_assert(std::all_of(kByteWidths.begin(), kByteWidths.end(), [](double width) { return width <= kWidestByte; }));

}  // namespace

double label_width_in_characters(std::string_view name) {
  double width = 0;
  for (const char c : name) width += kByteWidths[static_cast<unsigned char>(c)];
  return width;
}

}  // namespace plots
