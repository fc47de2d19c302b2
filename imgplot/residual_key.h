#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/cli/cmdline.h"
#include "common/plan/picture_key.h"
#include "imgplot/residual_statistics.h"

namespace plots {

// The layers of a picture, each drawn by a plot clause of its own with -hover, which the key's
// entry of the layer titles: a click on the entry hides and shows it.
enum class ResidualLayer : std::uint8_t { none, points, residuals, grid_means, grid_noise, flagged };

// The entries of the key of an imgplot picture: the point mark and the residual line (with its
// RMS when the statistics of its points are at hand), and the flagged residuals when there are
// any.
std::vector<KeyEntry> residual_key_entries(const PlotOptions& options, const ImageStatistics* statistics, bool flagged);

// The grey the points and vectors under a grid's means are drawn in.
inline constexpr std::string_view kLightColor = "#B0B0B0";

// The entry of an image drawn in a colour of its own (0xRRGGBB): a point of that colour, and
// the image's name.
KeyEntry image_key_entry(std::uint32_t color, std::string_view image_name);

}  // namespace plots
