#pragma once

#include <string_view>

namespace plots {

// The width of a name in character cells, as wide as the widest of the terminals' fonts draw
// it: what a label takes on the picture, for placing it.
double label_width_in_characters(std::string_view name);

// No byte of a name adds more than this to its width: a name of n bytes is at most n times as
// wide, so that a bound on its width can decide without reading it.
inline constexpr double kWidestByte = 2.0;

}  // namespace plots
