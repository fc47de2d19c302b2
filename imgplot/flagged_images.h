#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "imgplot/flagged_residual.h"
#include "imgplot/image_fit.h"
#include "imgplot/residual_reader.h"

namespace plots {

// The images that stand out: one whose RMS |v| exceeds the median of the images' by more than
// kOutlyingDeviations robust standard deviations (1.4826 times their median absolute deviation,
// or kSmallestDeviationShare of the median where that deviation is smaller, so that images
// alike flag none); one that holds a flagged point; one whose fit finds a significant term.
inline constexpr double kOutlyingDeviations = 3.0;
inline constexpr double kSmallestDeviationShare = 0.01;

// One flag for each block: rms the images' RMS |v| (0 for an image without points, which is
// left out of the median), flagged the flagged residuals of every picture, fits each image's
// fit (empty without -fit).
std::vector<bool> flag_images(const ResidualFile& file, std::span<const double> rms,
                              std::span<const FlaggedResidualList> flagged, std::span<const ImageFit> fits);

// The flagged images, the highest RMS first, at most `most` of them.
std::vector<std::size_t> flagged_images_by_rms(const std::vector<bool>& flagged, std::span<const double> rms,
                                               std::size_t most);

// The -stats line of the flagged images, in file order: "flagged images: img00003, img00007", or
// "flagged images: none".
std::string flagged_images_line(const std::vector<bool>& flagged, const ResidualFile& file);

}  // namespace plots
