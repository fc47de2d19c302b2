#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/cli/cmdline.h"
#include "common/plan/picture_key.h"
#include "objplot/object_statistics.h"
#include "objplot/opa_reader.h"

namespace plots {

// The layers of a picture, each drawn by a plot clause of its own with -hover, which the key's
// entry of the layer titles: a click on the entry hides and shows it.
enum class ObjectLayer : std::uint8_t {
  none,
  class_1,  // the classes in kClassStyles' order
  class_2,
  class_3,
  other_class,
  corrections,
  height_bars,
  grid_means,
  grid_noise,
  flagged,
};

// The layer of the symbols of the class at this place of kClassStyles.
inline std::uint8_t class_layer(std::size_t style) {
  return static_cast<std::uint8_t>(static_cast<std::size_t>(ObjectLayer::class_1) + style);
}

// The entries of the key of an objplot picture: one for each class present (in its colour with
// -color), the correction arrow and the height bar when there are class-3 points (with their
// RMS when the statistics are at hand), the grid's means with -grid, and the flagged points
// when there are any. Over a density image (whose shades' entries come apart) the classes
// drawn are 1 and 2 where control_symbols has them drawn, and no vector but the grid's and the
// flagged.
std::vector<KeyEntry> object_key_entries(const ObjectPointList& list, const PlotOptions& options,
                                         const ObjectStatistics* statistics, bool flagged, bool control_symbols);

}  // namespace plots
