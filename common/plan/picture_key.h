#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/gnuplot/arrow_style.h"
#include "common/gnuplot/picture_geometry.h"
#include "common/gnuplot/plot_range.h"
#include "common/output/output_buffer.h"

namespace plots {

// The panel beside the graph that holds the key (what each symbol and vector stands for), the
// reference vector (how long a millimetre or a micrometre is drawn) and the colour box of
// -color: outside the graph, so that none of them hides a point, and at the same place on
// every picture of a run. It stands right of the graph, or below it where that leaves the
// graph larger (a wide image on a square picture). Everything in it is placed in fractions of
// the picture (screen coordinates).

// A place on the picture, in fractions of its width and height from its bottom left corner.
struct ScreenPoint {
  double x = 0;
  double y = 0;
};

// One entry of the key: how its sample is drawn ("with points pt 9 lc black") and its text.
// With -hover each layer is a plot clause that its entry titles, so that a click on the entry
// hides and shows it: `layer` names the layer (a number of the program's own; 0 for none).
struct KeyEntry {
  std::string sample;
  std::string title;
  std::uint8_t layer = 0;
};

// A vector of a round length drawn at the scale in use, with its length as a label beside it.
struct ReferenceVector {
  double drawn_length = 0.0;  // in plot units, negative where the scale reverses vectors; 0 when there is none
  std::string label;          // "5 mm"
  ScreenPoint tail;           // where it starts (its left end)
  double drawn_fraction = 0;  // how long it is drawn, as a fraction of the picture's width
  ScreenPoint label_at;       // where its label starts
  ArrowStyle style = ArrowStyle::reference;
};

struct PictureKey {
  std::vector<KeyEntry> entries;
  ReferenceVector reference;
  ScreenPoint key_at;   // the key's top right corner
  bool inside = false;  // in the graph's top right corner: there is no panel
};

// The colour scale of -color length: its range, its label and its place.
struct ColorBox {
  double low = 0.0;  // values from low to high take the palette; higher ones its top colour
  double high = 1.0;
  std::string label;   // "correction length (mm)"
  ScreenPoint origin;  // its bottom left corner
  ScreenPoint size;
  bool horizontal = false;  // lying below the graph
  bool placed = true;       // false: where gnuplot puts it, there being no panel
  // Directions (0 to 360 degrees) on a cyclic palette, shown as a small wheel of spokes in the
  // box's place rather than as a bar.
  bool directions = false;
  ScreenPoint wheel_radius;  // of the wheel, on the picture, its two sides drawn alike
};

// The colour box of vectors coloured by their direction: degrees from the x axis, counter-
// clockwise, on a cyclic palette.
ColorBox direction_color_box();

// A vector's direction as the box of directions reads it: degrees from 0 to 360.
double direction_degrees(double dx, double dy);

// A picture too small to hold a panel beside its graph (less than twice the panel's size that
// way) has none: its key stands inside the graph, without a reference vector, and the colour
// box where gnuplot puts it.
enum class PanelSide { right, bottom, none };

// Where the panel stands and how large it is: a margin of `size` character widths right of
// the graph, or of `size` lines below it (the x tic labels and the x label in it too). A size
// of 0 is no panel (gnuplot's own margins then).
struct SidePanel {
  PanelSide side = PanelSide::right;
  double size = 0;
  // On the right: characters kept free between the graph and the panel's parts, for names of
  // points near the graph's edge that run past it.
  double clear = 0;
  double key_characters = 0;  // the key's width
  bool key = false;
  bool color_box = false;
  // Whether there is a panel at all, beside the graph or below it.
  bool laid_out() const { return size > 0 && side != PanelSide::none; }
};

// The panel on one side, as large as its parts need.
SidePanel side_panel(std::span<const KeyEntry> entries, bool color_box, PanelSide side);

// The larger of two panels on the same side, for the pictures of a run to share.
SidePanel larger_panel(const SidePanel& a, const SidePanel& b);

// The lines of the bottom margin where there is no panel there: the x tic labels and the x label.
inline constexpr double kXTicLines = 3.2;

// Where the parts of the panel go on a picture of this geometry: on the right the key at the
// top, level with the graph's top (`top`, a fraction of the picture's height), the reference
// vector below, the colour box below that; below the graph the key at the right, the
// reference vector and the colour box at the left. The reference vector's longest drawn
// length (in the picture's unit) comes back, for its length to be chosen to fit.
double lay_out_key(PictureKey& key, const PictureGeometry& geometry, const SidePanel& panel, double top);

// Where the top of a picture's graph lies, as a fraction of the picture's height.
double graph_top(const PictureGeometry& geometry);
void lay_out_color_box(ColorBox& box, const PictureKey* key, const PictureGeometry& geometry, const SidePanel& panel);

// A graph's edges as shares of its picture, from the left and from the bottom.
struct GraphEdges {
  double left, right, bottom, top;
};
GraphEdges graph_edges(const PictureGeometry& graph);

// The graph whose edges a picture fixes on the screen: where a panel is laid out around it,
// unless it has (almost) no width or height or does not lie on the picture.
std::optional<PictureGeometry> graph_to_fix(const SidePanel& panel, const PictureGeometry& graph);

// The lines that reserve the panel and set the key and the reference vector; written before
// the plot command and after any numbered label, whose numbers an unnumbered label would
// otherwise take.
// With fixed_graph, the graph's four edges at the screen places it gives; without, the panel's
// width (or height) in characters.
void write_side_panel_margin(OutputBuffer& out, const SidePanel& panel,
                             const std::optional<PictureGeometry>& fixed_graph);
// Their texts are written as the terminal can draw them.
void write_key_settings(OutputBuffer& out, const PictureKey& key, TerminalKind terminal);
void write_color_box_settings(OutputBuffer& out, const ColorBox& box, TerminalKind terminal);

// The plot command of the given sources; with a key, each source goes without an entry of its
// own and the key's entries follow as sources of their own.
// With source_layers (one for each source; 0 for none), a source that draws the layer of an
// entry takes that entry's title instead, and the entry follows as no source of its own.
void write_plot_command(OutputBuffer& out, std::span<const std::string_view> sources, const PictureKey* key,
                        TerminalKind terminal, std::span<const std::uint8_t> source_layers = {});

// A text from the input as a key entry shows it on every terminal: printable ASCII kept, any
// other byte as "?", and past kKeyTextCharacters cut to end in "...".
inline constexpr std::size_t kKeyTextCharacters = 40;
std::string key_text(std::string_view text);

// A length as a label shows it: "5 mm", "0.5 um".
std::string length_label(double length, std::string_view unit);

}  // namespace plots
