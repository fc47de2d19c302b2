#include "picture_key.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/gnuplot/gnuplot_text.h"
#include "common/text/number_formatting.h"

namespace plots {
namespace {

// The panel's parts, in characters: the key is as wide as its widest title and the sample and
// spacing gnuplot gives it (about nine characters), with a character of room on its right and
// a gap to the graph; a panel on the right is never narrower than room for a readable
// reference vector. The colour box on the right is two characters wide with its tic labels and
// its label to its right, and at most half the picture high.
constexpr double kKeySampleCharacters = 9;  // what gnuplot adds to the widest title
constexpr double kKeyRoom = 3;              // a character right of the key and a gap to the graph
constexpr double kNarrowestKeyPanel = 28;
constexpr double kColorBoxPanel = 16;
constexpr double kPanelInset = 2;           // from the panel's edge to what it holds
constexpr double kReferenceLabelRoom = 12;  // the label beside the reference vector and its gap
constexpr double kReferenceLines = 2;       // below the graph: the reference vector's line
constexpr double kColorBoxLines = 4;        // below the graph: the box, its tic labels and label
constexpr double kLongestBelow = 40;        // the reference vector and the colour box below, at most

// A place kept on the picture, however small it is against a character.
double on_picture(double fraction) {
  return std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
}

}  // namespace

SidePanel side_panel(std::span<const KeyEntry> entries, bool color_box, PanelSide side) {
  SidePanel panel;
  panel.side = side;
  panel.color_box = color_box;
  panel.key = !entries.empty();
  if (!panel.key && !color_box) return panel;
  std::size_t widest = 0;
  for (const KeyEntry& entry : entries) widest = std::max(widest, entry.title.size());
  panel.key_characters = panel.key ? static_cast<double>(widest) + kKeySampleCharacters : 0;
  if (side == PanelSide::right) {
    if (panel.key) panel.size = std::max(panel.key_characters + kKeyRoom, kNarrowestKeyPanel);
    if (color_box) panel.size = std::max(panel.size, kColorBoxPanel);
    return panel;
  }
  // Below: the key's lines at the right; the reference vector's line and the colour box's
  // (the box, its tic labels and its label) at the left.
  const double key_lines = panel.key ? static_cast<double>(entries.size()) + 1.5 : 0;
  const double left_lines = (panel.key ? kReferenceLines : 0) + (color_box ? kColorBoxLines : 0);
  panel.size = kXTicLines + std::max(key_lines, left_lines) + 0.5;
  return panel;
}

SidePanel larger_panel(const SidePanel& a, const SidePanel& b) {
  SidePanel larger = a.size >= b.size ? a : b;
  larger.key_characters = std::max(a.key_characters, b.key_characters);
  larger.key = a.key || b.key;
  larger.color_box = a.color_box || b.color_box;
  return larger;
}

double graph_top(const PictureGeometry& geometry) {
  return (geometry.graph_bottom + geometry.graph_height) / geometry.picture.height;
}

namespace {

// Below the graph, the room left of the key for the reference vector and the colour box, in
// characters.
double room_left_of_key(const PictureGeometry& geometry, const SidePanel& panel) {
  const double columns = geometry.picture.width / geometry.character.width;
  return std::max(columns - panel.key_characters - 2 * kPanelInset - 1, 4.0);
}

}  // namespace

double lay_out_key(PictureKey& key, const PictureGeometry& geometry, const SidePanel& panel, double top) {
  const double column = geometry.character.width / geometry.picture.width;
  const double line = geometry.character.height / geometry.picture.height;
  if (panel.side == PanelSide::none) {
    key.inside = true;
    return 0;
  }
  if (panel.side == PanelSide::bottom) {
    const double content_top = (panel.size - kXTicLines) * line;
    key.key_at = {on_picture(1 - column), on_picture(content_top)};
    key.reference.tail = {on_picture(kPanelInset * column), on_picture(content_top - 0.75 * line)};
    const double room = std::min(room_left_of_key(geometry, panel) - kReferenceLabelRoom, kLongestBelow);
    return std::max(room, 1.0) * geometry.character.width;
  }
  key.key_at = {on_picture(1 - column), on_picture(std::min(top, 1 - 0.5 * line))};
  const double key_bottom = key.key_at.y - (static_cast<double>(key.entries.size()) + 1) * line;
  key.reference.tail = {on_picture(1 - (panel.size - kPanelInset) * column), on_picture(key_bottom - 1.5 * line)};
  return std::max(panel.size - kPanelInset - kReferenceLabelRoom, 1.0) * geometry.character.width;
}

void lay_out_color_box(ColorBox& box, const PictureKey* key, const PictureGeometry& geometry, const SidePanel& panel) {
  const double column = geometry.character.width / geometry.picture.width;
  const double line = geometry.character.height / geometry.picture.height;
  if (panel.side == PanelSide::none) {
    box.placed = false;
    return;
  }
  if (panel.side == PanelSide::bottom) {
    // Lying below the reference vector, its tic labels and its label under it.
    const double content_top = (panel.size - kXTicLines) * line;
    const double top = key != nullptr ? content_top - kReferenceLines * line : content_top;
    box.horizontal = true;
    box.origin = {on_picture(kPanelInset * column), on_picture(top - 1.2 * line)};
    box.size = {on_picture(std::min(room_left_of_key(geometry, panel), kLongestBelow) * column),
                on_picture(0.8 * line)};
    if (box.directions) {
      // A wheel as high as the room below the reference vector allows, round on the picture.
      const double radius_y = std::max(std::min((top - line) / 2, 3 * line), line / 2);
      box.wheel_radius = {radius_y * geometry.picture.height / geometry.picture.width, radius_y};
      box.size = {2 * box.wheel_radius.x, 2 * box.wheel_radius.y};
      box.origin = {on_picture(kPanelInset * column + 2 * column), on_picture(top - box.size.y)};
    }
    return;
  }
  const double top = key != nullptr ? key->reference.tail.y - 1.5 * line : 1 - line;
  const double bottom = kXTicLines * line;
  const double height = std::max(std::min(top - bottom, 0.5), std::min(3 * line, 1.0));
  box.origin = {on_picture(1 - (panel.size - kPanelInset) * column), on_picture(std::min(top - height, 1 - height))};
  box.size = {on_picture(2 * column), on_picture(height)};
  if (box.directions) {
    // A wheel three characters across, round on the picture, at the top of the box's room.
    const double radius = 3 * column;
    box.wheel_radius = {radius, radius * geometry.picture.width / geometry.picture.height};
    box.size = {2 * box.wheel_radius.x, 2 * box.wheel_radius.y};
    box.origin = {box.origin.x, on_picture(top - box.size.y)};
  }
}

void write_side_panel_margin(OutputBuffer& out, const SidePanel& panel,
                             const std::optional<PictureGeometry>& fixed_graph) {
  if (!panel.laid_out()) return;
  if (!fixed_graph) {
    out << (panel.side == PanelSide::right ? "set rmargin " : "set bmargin ")
        << GeneralNumber{panel.side == PanelSide::right ? panel.size + panel.clear : panel.size, 4} << '\n';
    return;
  }
  const GraphEdges edges = graph_edges(*fixed_graph);
  out << "set lmargin at screen " << GeneralNumber{edges.left, 6} << "\nset rmargin at screen "
      << GeneralNumber{edges.right, 6} << "\nset bmargin at screen " << GeneralNumber{edges.bottom, 6}
      << "\nset tmargin at screen " << GeneralNumber{edges.top, 6} << '\n';
}

GraphEdges graph_edges(const PictureGeometry& graph) {
  return {graph.graph_left / graph.picture.width, (graph.graph_left + graph.graph_width) / graph.picture.width,
          graph.graph_bottom / graph.picture.height, (graph.graph_bottom + graph.graph_height) / graph.picture.height};
}

std::optional<PictureGeometry> graph_to_fix(const SidePanel& panel, const PictureGeometry& graph) {
  if (!panel.laid_out()) return std::nullopt;
  // A graph of (almost) no width or height, of ranges far wider than high, or one estimated off
  // a picture too small for it, is left to gnuplot, which draws it of some.
  constexpr double kLeastShare = 0.01;
  const GraphEdges edges = graph_edges(graph);
  const bool on_picture = edges.left >= 0 && edges.right <= 1 && edges.bottom >= 0 && edges.top <= 1;
  if (!on_picture || !(edges.right - edges.left >= kLeastShare && edges.top - edges.bottom >= kLeastShare))
    return std::nullopt;
  return graph;
}

void write_key_settings(OutputBuffer& out, const PictureKey& key, TerminalKind terminal) {
  if (key.inside) {
    out << "set key inside top right box opaque noenhanced\n";
    return;
  }
  out << "set key at screen " << GeneralNumber{key.key_at.x, 4} << ", screen " << GeneralNumber{key.key_at.y, 4}
      << " right top box opaque noenhanced\n";
  const ReferenceVector& reference = key.reference;
  if (!(std::fabs(reference.drawn_length) > 0)) return;
  // A reversing scale draws the vector from the right end of its place, as it draws the others.
  const double tail = reference.drawn_length < 0 ? reference.tail.x + reference.drawn_fraction : reference.tail.x;
  out << "set arrow from screen " << GeneralNumber{tail, 4} << ", screen " << GeneralNumber{reference.tail.y, 4}
      << " rto first " << GeneralNumber{reference.drawn_length, 12} << ", first 0 " << arrow_style_text(reference.style)
      << " front\n";
  out << "set label '";
  write_drawn_quoted_content(out, reference.label, terminal);
  out << "' at screen " << GeneralNumber{reference.label_at.x, 4} << ", screen "
      << GeneralNumber{reference.label_at.y, 4} << " left front noenhanced\n";
}

ColorBox direction_color_box() {
  ColorBox box;
  box.low = 0;
  box.high = 360;
  box.label = "direction (degrees)";
  box.directions = true;
  return box;
}

double direction_degrees(double dx, double dy) {
  const double degrees = std::atan2(dy, dx) * (180.0 / std::numbers::pi);
  return degrees < 0 ? degrees + 360 : degrees;
}

namespace {

// The spokes of the wheel of directions, every 30 degrees.
constexpr int kWheelSpokes = 12;

void write_direction_wheel(OutputBuffer& out, const ColorBox& box) {
  const double centre_x = box.origin.x + box.size.x / 2;
  const double centre_y = box.origin.y + box.size.y / 2;
  for (int spoke = 0; spoke < kWheelSpokes; ++spoke) {
    const double degrees = 360.0 * spoke / kWheelSpokes;
    const double radians = degrees * (std::numbers::pi / 180.0);
    out << "set arrow from screen " << GeneralNumber{centre_x, 4} << ", screen " << GeneralNumber{centre_y, 4}
        << " rto screen " << GeneralNumber{box.wheel_radius.x * std::cos(radians), 4} << ", screen "
        << GeneralNumber{box.wheel_radius.y * std::sin(radians), 4} << " head size screen 0.006,20 lw 3 lc palette cb "
        << GeneralNumber{degrees, 4} << " front\n";
  }
}

}  // namespace

void write_color_box_settings(OutputBuffer& out, const ColorBox& box, TerminalKind terminal) {
  if (box.directions) {
    // A cyclic palette of four colours the colour blind tell apart (Okabe-Ito), back to the
    // first at 360 degrees: east orange, north blue, west green, south purple.
    out << "set palette defined (0 '#E69F00', 1 '#56B4E9', 2 '#009E73', 3 '#CC79A7', 4 '#E69F00')\n";
    out << "set cbrange [0:360]\n";
    if (box.placed) {
      out << "unset colorbox\n";
      write_direction_wheel(out, box);
    } else {
      out << "set cblabel '";
      write_drawn_quoted_content(out, box.label, terminal);
      out << "' noenhanced\n";
    }
    return;
  }
  // Viridis from its light end to its dark one: perceptually uniform, read alike by the colour
  // blind and in grey, and the long vectors the darkest on white.
  out << "set palette defined (0 '#FDE725', 0.25 '#5EC962', 0.5 '#21918C', 0.75 '#3B528B', 1 '#440154')\n";
  out << "set cbrange [" << GeneralNumber{box.low, 6} << ':' << GeneralNumber{box.high, 6} << "]\n";
  out << "set cblabel '";
  write_drawn_quoted_content(out, box.label, terminal);
  out << "' noenhanced\n";
  if (!box.placed) return;
  out << "set colorbox " << (box.horizontal ? "horizontal " : "") << "user origin screen "
      << GeneralNumber{box.origin.x, 4} << ", screen " << GeneralNumber{box.origin.y, 4} << " size screen "
      << GeneralNumber{box.size.x, 4} << ", screen " << GeneralNumber{box.size.y, 4} << '\n';
}

void write_plot_command(OutputBuffer& out, std::span<const std::string_view> sources, const PictureKey* key,
                        TerminalKind terminal, std::span<const std::uint8_t> source_layers) {
  const auto entry_of = [&](std::uint8_t layer) -> const KeyEntry* {
    if (key == nullptr || layer == 0) return nullptr;
    const auto found = std::find_if(key->entries.begin(), key->entries.end(),
                                    [layer](const KeyEntry& entry) { return entry.layer == layer; });
    return found == key->entries.end() ? nullptr : &*found;
  };
  const auto drawn_by_a_source = [&](const KeyEntry& entry) {
    return entry.layer != 0 &&
           std::find(source_layers.begin(), source_layers.end(), entry.layer) != source_layers.end();
  };
  out << "plot ";
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (i > 0) out << ", \\\n";
    out << sources[i];
    const KeyEntry* layer_entry = i < source_layers.size() ? entry_of(source_layers[i]) : nullptr;
    if (layer_entry != nullptr) {
      out << " title '";
      write_drawn_quoted_content(out, layer_entry->title, terminal);
      out << '\'';
    } else if (key != nullptr) {
      out << " notitle";
    }
  }
  if (key != nullptr) {
    for (const KeyEntry& entry : key->entries) {
      if (drawn_by_a_source(entry)) continue;
      out << ", \\\nkeyentry " << entry.sample << " title '";
      write_drawn_quoted_content(out, entry.title, terminal);
      out << '\'';
    }
  }
  out << '\n';
}

std::string key_text(std::string_view text) {
  std::string shown;
  for (const char c : text.substr(0, kKeyTextCharacters)) shown += c >= 0x20 && c < 0x7f ? c : '?';
  if (text.size() > kKeyTextCharacters) shown.replace(kKeyTextCharacters - 3, 3, "...");
  return shown;
}

std::string length_label(double length, std::string_view unit) {
  return shortest_general_text(length).append(" ").append(unit);
}

}  // namespace plots
