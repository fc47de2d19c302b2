#include "terminals.h"

namespace plots {
namespace {

// Character cells as gnuplot 5.4 gives them (GPVAL_TERM_HCHAR and GPVAL_TERM_VCHAR over
// GPVAL_TERM_SCALE): libgd's png 11 by 17 pixels, cairo's 10 by 18.6 pixels, svg's 8.4 by 18
// pixels; postscript's 4.2 by 7 points and pdfcairo's 5.1 by 9.3 points, here in inches.
constexpr TerminalInfo kTerminals[] = {
    {TerminalKind::png, "png", "set term png", ".png", true, {11, 17}},
    {TerminalKind::eps, "eps", "set term postscript eps", ".eps", false, {4.2 / 72, 7.0 / 72}},
    {TerminalKind::svg, "svg", "set term svg", ".svg", true, {8.39, 18}},
    {TerminalKind::pdf, "pdf", "set term pdfcairo", ".pdf", false, {5.09 / 72, 9.31 / 72}},
    {TerminalKind::pngcairo, "pngcairo", "set term pngcairo", ".png", true, {10, 18.625}},
};

}  // namespace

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
