#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/output_buffer.h"
#include "common/picture_geometry.h"
#include "common/plot_range.h"

namespace plots {

// The key of a picture (what each symbol and vector stands for) and its reference vector (how
// long a millimetre or a micrometre is drawn), placed in corners of the graph where they hide
// the fewest points.

enum class Corner { top_left, top_right, bottom_left, bottom_right };

// One entry of the key: how its sample is drawn ("with points pt 9 lc black") and its text.
struct KeyEntry {
  std::string sample;
  std::string title;
};

// A vector of a round length drawn at the scale in use, with its length as a label.
struct ReferenceVector {
  double drawn_length = 0.0;  // in plot units, negative where the scale reverses vectors; 0 when there is none
  std::string label;          // "5 mm"
  std::string_view style;     // "arrowstyle 1"
};

struct PictureKey {
  std::vector<KeyEntry> entries;
  ReferenceVector reference;
  Corner key_corner = Corner::top_right;
  Corner reference_corner = Corner::bottom_right;
  PlotRange x{0, 1};  // the graph's ranges, as drawn
  PlotRange y{0, 1};
  PictureSize character{0.01, 0.02};  // a character cell, as a fraction of the graph
};

// Counts the points, and the labels beside them, that fall into the corners of the graph: in
// boxes as large as the key and the reference vector take there.
class CornerCounts {
 public:
  // Takes the ranges, the entries and the reference vector from key, which place() completes.
  CornerCounts(const PictureGeometry& geometry, const PictureKey& key);
  // A point, with a label of label_characters at offset (in characters) from it.
  void add(double x, double y, std::size_t label_characters = 0, double offset_x = 0, double offset_y = 0);
  // Takes in the counts of other, made for the same key and geometry.
  void merge(const CornerCounts& other);
  // The emptiest corner for the key (the first of equals in the order of Corner), and the
  // emptiest of the other three for the reference vector.
  void place(PictureKey& key) const;

 private:
  PlotRange x_;
  PlotRange y_;
  PictureSize character_;  // as a fraction of the graph
  PictureSize key_box_;
  PictureSize reference_box_;
  std::array<std::size_t, 4> in_key_box_{};
  std::array<std::size_t, 4> in_reference_box_{};
};

// The lines that set the key and draw the reference vector; written before the plot command
// and after any numbered label, whose numbers an unnumbered label would otherwise take.
void write_key_settings(OutputBuffer& out, const PictureKey& key);

// The plot command of the given sources; with a key, each source goes without an entry of its
// own and the key's entries follow as sources of their own.
void write_plot_command(OutputBuffer& out, std::span<const std::string_view> sources, const PictureKey* key);

// A length as a label shows it: "5 mm", "0.5 um".
std::string length_label(double length, std::string_view unit);

}  // namespace plots
