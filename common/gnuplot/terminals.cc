#include "terminals.h"

namespace plots {
namespace {

// Character cells as gnuplot 5.4 gives them (GPVAL_TERM_HCHAR and GPVAL_TERM_VCHAR over
// GPVAL_TERM_SCALE): libgd's png 11 by 17 pixels, cairo's 10 by 18.6 pixels, svg's 8.4 by 18
// pixels; postscript's 4.2 by 7 points and pdfcairo's 5.1 by 9.3 points, here in inches.
// png draws a backslash as it is; postscript and svg read one in enhanced text as the start of
// an escape, and the cairo terminals take the same care, which costs nothing where it is not
// needed.
constexpr std::string_view kEnhanced = "^_@&~{}";
constexpr std::string_view kEnhancedOrEscape = "^_@&~{}\\";
// The smallest sides: the smallest at which gnuplot 5.4 draws every picture of every option
// (the three panels of a summary above each other need the most) without a warning, and a
// quarter to a third more for a margin: png and pngcairo 300 pixels, svg 260, eps and pdf 2
// inches.
constexpr TerminalInfo kTerminals[] = {
    {TerminalKind::png, "png", "set term png", ".png", true, {11, 17}, kEnhanced, 400},
    {TerminalKind::eps, "eps", "set term postscript eps", ".eps", false, {4.2 / 72, 7.0 / 72}, kEnhancedOrEscape, 2.5},
    {TerminalKind::svg, "svg", "set term svg", ".svg", true, {8.39, 18}, kEnhancedOrEscape, 350},
    {TerminalKind::pdf, "pdf", "set term pdfcairo", ".pdf", false, {5.09 / 72, 9.31 / 72}, kEnhancedOrEscape, 2.5},
    {TerminalKind::pngcairo, "pngcairo", "set term pngcairo", ".png", true, {10, 18.625}, kEnhancedOrEscape, 400},
};

}  // namespace

std::vector<std::string_view> terminal_names() {
  std::vector<std::string_view> names;
  for (const TerminalInfo& terminal : kTerminals) names.push_back(terminal.name);
  return names;
}

const TerminalInfo& terminal_info(TerminalKind kind) {
  return kTerminals[static_cast<int>(kind)];
}

std::optional<TerminalKind> terminal_named(std::string_view name) {
  for (const TerminalInfo& terminal : kTerminals)
    if (terminal.name == name) return terminal.kind;
  return std::nullopt;
}

PictureSize default_picture_size(TerminalKind kind, PictureSize pixels, PictureSize inches) {
  if (kind == TerminalKind::eps) return {5, 3.5};
  return terminal_info(kind).size_in_pixels ? pixels : inches;
}

}  // namespace plots
