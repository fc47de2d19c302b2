#include "picture_key.h"

#include <algorithm>
#include <cmath>

#include "common/gnuplot_text.h"
#include "common/number_formatting.h"

namespace plots {
namespace {

// What the key and the reference vector take, in characters: the key's text, its sample (four
// characters, as gnuplot draws them) and its box; the reference vector one and a half
// characters in from the border, its label a line above it.
constexpr double kKeySampleCharacters = 4;
constexpr double kKeyPaddingCharacters = 4;
constexpr double kReferenceInset = 2;
constexpr double kReferenceLines = 3.5;

bool left_side(Corner corner) {
  return corner == Corner::top_left || corner == Corner::bottom_left;
}
bool bottom_side(Corner corner) {
  return corner == Corner::bottom_left || corner == Corner::bottom_right;
}

// A box on the graph, in fractions of it.
struct GraphBox {
  double x0, x1, y0, y1;
};

// True when the box reaches into a corner's box of the given size.
bool reaches_corner(Corner corner, const GraphBox& taken, PictureSize box) {
  const bool in_x = left_side(corner) ? taken.x0 <= box.width : taken.x1 >= 1 - box.width;
  const bool in_y = bottom_side(corner) ? taken.y0 <= box.height : taken.y1 >= 1 - box.height;
  return in_x && in_y;
}

double fraction(double value, PlotRange range) {
  return (value - range.low) / (range.high - range.low);
}

std::string_view corner_words(Corner corner) {
  switch (corner) {
    case Corner::top_left: return "top left";
    case Corner::top_right: return "top right";
    case Corner::bottom_left: return "bottom left";
    case Corner::bottom_right: return "bottom right";
  }
  return "top right";
}

}  // namespace

CornerCounts::CornerCounts(const PictureGeometry& geometry, const PictureKey& key) : x_(key.x), y_(key.y) {
  character_ = {geometry.character.width / geometry.graph_width, geometry.character.height / geometry.graph_height};
  std::size_t widest = 0;
  for (const KeyEntry& entry : key.entries) widest = std::max(widest, entry.title.size());
  key_box_ = {(static_cast<double>(widest) + kKeySampleCharacters + kKeyPaddingCharacters) * character_.width,
              (static_cast<double>(key.entries.size()) + 1) * character_.height};
  const double arrow = std::fabs(key.reference.drawn_length) / (x_.high - x_.low);
  reference_box_ = {std::max(arrow, static_cast<double>(key.reference.label.size()) * character_.width) +
                        2 * kReferenceInset * character_.width,
                    kReferenceLines * character_.height};
}

void CornerCounts::add(double x, double y, std::size_t label_characters, double offset_x, double offset_y) {
  const double fx = fraction(x, x_);
  const double fy = fraction(y, y_);
  // A label stands to the right of its offset, a line high.
  const double label_x = fx + offset_x * character_.width;
  const double label_y = fy + offset_y * character_.height;
  const double x1 =
      label_characters > 0 ? std::max(fx, label_x + static_cast<double>(label_characters) * character_.width) : fx;
  const double x0 = label_characters > 0 ? std::min(fx, label_x) : fx;
  const double y1 = label_characters > 0 ? std::max(fy, label_y + character_.height / 2) : fy;
  const double y0 = label_characters > 0 ? std::min(fy, label_y - character_.height / 2) : fy;
  for (std::size_t corner = 0; corner < 4; ++corner) {
    const GraphBox taken{x0, x1, y0, y1};
    in_key_box_[corner] += reaches_corner(static_cast<Corner>(corner), taken, key_box_) ? 1U : 0U;
    in_reference_box_[corner] += reaches_corner(static_cast<Corner>(corner), taken, reference_box_) ? 1U : 0U;
  }
}

void CornerCounts::merge(const CornerCounts& other) {
  for (std::size_t corner = 0; corner < 4; ++corner) {
    in_key_box_[corner] += other.in_key_box_[corner];
    in_reference_box_[corner] += other.in_reference_box_[corner];
  }
}

void CornerCounts::place(PictureKey& key) const {
  const auto key_corner = std::min_element(in_key_box_.begin(), in_key_box_.end()) - in_key_box_.begin();
  std::size_t reference_corner = key_corner == 3 ? 2 : 3;  // bottom right, unless the key is there
  for (std::size_t corner = 4; corner-- > 0;)
    if (corner != static_cast<std::size_t>(key_corner) &&
        in_reference_box_[corner] < in_reference_box_[reference_corner])
      reference_corner = corner;
  key.key_corner = static_cast<Corner>(key_corner);
  key.reference_corner = static_cast<Corner>(reference_corner);
  key.character = character_;
}

void write_key_settings(OutputBuffer& out, const PictureKey& key) {
  out << "set key inside " << corner_words(key.key_corner) << " box opaque noenhanced\n";
  const ReferenceVector& reference = key.reference;
  if (!(std::fabs(reference.drawn_length) > 0)) return;
  const double drawn_fraction = std::fabs(reference.drawn_length) / (key.x.high - key.x.low);
  // In a picture so small that a character takes much of the graph, the vector stays inside it.
  const double inset_x = std::min(kReferenceInset * key.character.width, 0.1);
  const double inset_y = std::min(kReferenceInset * key.character.height, 0.1);
  const double x = std::max(left_side(key.reference_corner) ? inset_x : 1 - inset_x - drawn_fraction, 0.0);
  const double y =
      bottom_side(key.reference_corner) ? inset_y : std::max(1 - inset_y - 1.5 * key.character.height, 0.0);
  // A reversing scale draws the vector from the right end of its place, as it draws the others.
  const double tail = reference.drawn_length < 0 ? x + drawn_fraction : x;
  out << "set arrow from graph " << GeneralNumber{tail, 4} << ", graph " << GeneralNumber{y, 4} << " rto first "
      << GeneralNumber{reference.drawn_length, 12} << ", first 0 " << reference.style << " front\n";
  // The label stands over the arrow, flush with its end away from the border.
  const bool left = left_side(key.reference_corner);
  out << "set label '";
  write_quoted_content(out, reference.label);
  out << "' at graph " << GeneralNumber{left ? x : x + drawn_fraction, 4} << ", graph "
      << GeneralNumber{std::min(y + 1.2 * key.character.height, 1.0), 4} << (left ? " left" : " right")
      << " front noenhanced\n";
}

void write_plot_command(OutputBuffer& out, std::span<const std::string_view> sources, const PictureKey* key) {
  out << "plot ";
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (i > 0) out << ", \\\n";
    out << sources[i];
    if (key != nullptr) out << " notitle";
  }
  if (key != nullptr) {
    for (const KeyEntry& entry : key->entries) {
      out << ", \\\nkeyentry " << entry.sample << " title '";
      write_quoted_content(out, entry.title);
      out << '\'';
    }
  }
  out << '\n';
}

std::string length_label(double length, std::string_view unit) {
  return shortest_general_text(length).append(" ").append(unit);
}

}  // namespace plots
