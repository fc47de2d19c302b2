#pragma once

#include <string_view>

namespace plots {

// The width of a name in character cells, as wide as the widest of the terminals' fonts draw
// it: what a label takes on the picture, for placing it.
double label_width_in_characters(std::string_view name);

}  // namespace plots
