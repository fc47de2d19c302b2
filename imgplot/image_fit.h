#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/cli/cmdline.h"
#include "imgplot/residual_reader.h"

namespace plots {

// -fit: the least-squares fit of each image's residuals to the systematic errors an image is
// prone to: a shift (tx, ty), a rotation, a scale, two affine terms (a stretch of x against y
// and a shear) and a radial term growing with the cube of the distance from the image's
// centre. The positions count from the image's own centre: the coordinates' origin, or the
// middle of the image area where they count from its corner (-origin corner).
//
// Every term is fitted as its effect in the file's unit at the image's corner (r_corner, half
// the image's diagonal): the shift as it is, the rotation θ as θ · r_corner, the scale s as
// s · r_corner, the affine terms likewise, the radial k1 as k1 · r_corner³; so that the terms
// compare with each other and with the residuals.
enum FitTermIndex : std::size_t { kShiftX, kShiftY, kRotation, kScale, kStretch, kShear, kRadial, kFitTerms };

struct FitTerm {
  double effect = 0;  // in the file's unit at the corner
  double error = 0;   // its standard error, from the fit's residual RMS
  bool significant = false;
};

// The fewest points an image is fitted with.
inline constexpr std::size_t kFewestFitPoints = 20;
// A term is significant when its effect exceeds this many standard errors, and is at least
// kSmallestFitShare of the image's RMS |v|.
inline constexpr double kSignificantFitErrors = 3.0;
inline constexpr double kSmallestFitShare = 0.1;

struct ImageFit {
  std::size_t points = 0;
  bool fitted = false;    // false with fewer than kFewestFitPoints points, or none to fit
  double rms_before = 0;  // RMS |v|
  double rms_after = 0;   // of what the fit leaves
  std::array<FitTerm, kFitTerms> terms{};
  bool shift_significant = false;  // of |t|, against its standard error
  bool any_significant() const;
};

// Each block's fit, the blocks on every core.
std::vector<ImageFit> fit_images(const ResidualFile& file, const PlotOptions& options);

// The one image's fit: points [first, end) of an image of width by height.
ImageFit fit_image(const ResidualFile& file, std::size_t first, std::size_t end, double width, double height,
                   bool from_corner);

// The -stats table of the fits: image, points, RMS |v| before and after, and each term's effect
// with a "*" where it is significant ("-" for an image not fitted).
std::string image_fit_table(const std::vector<ImageFit>& fits, const ResidualFile& file, std::string_view unit);

// The significant terms in words, for a panel's title, on one line: "shift 4.1 um, rotation",
// of "shift", "rotation", "scale", "affine" and "radial"; empty where there is none.
std::string fitted_terms_text(const ImageFit& fit, std::string_view unit);

}  // namespace plots
