/*
 * Checks the image fit and the flagging of images against residuals whose answer is known
 * beforehand. A helper writes one block of points as text and passes it through read_residuals, so
 * the fits work on parsed input and not on a structure filled by hand. One test plants a single
 * term at a time, the next covers plain noise, too few points and the choice of origin. The
 * flagging test sets RMS values, flagged points and fits directly, so its results do not depend on
 * the fit.
 */
#include "imgplot/image_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "imgplot/flagged_images.h"

namespace plots {
namespace {

// One image of 36 x 24 (its corner 21.63 from its centre) with points on a grid, each residual
// what `field` gives at (x, y) in corner distances plus a small deterministic noise.
ResidualFile image_of(const std::function<std::pair<double, double>(double, double)>& field, int across = 9,
                      double noise = 0.05, double x0 = 0, double y0 = 0) {
  // The header gives the image's size, but fit_image takes width and height as arguments: the
  // tests repeat 36 and 24 there, and the two must agree.
  std::string text = "img 36 24\n";
  const double corner = std::hypot(18.0, 12.0);
  int point = 0;
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < across; ++j) {
      // Points stand at the centres of the grid's cells, none on the edge: with 9 across, x runs
      // from -16 to 16 in steps of 4.
      const double x = -18 + 36.0 * (i + 0.5) / across;
      const double y = -12 + 24.0 * (j + 0.5) / across;
      // At r = 1 the field gives a term's effect at the corner, though no point lies there. The
      // outermost points of a 9 by 9 grid are at r = 8/9, where a radial term of 5 reaches only 5
      // · (8/9)³, about 3.5.
      auto [vx, vy] = field(x / corner, y / corner);
      // The point's number advances only in the append below, so both components use the same one:
      // p0 gets no noise in x and the full amount in y.
      vx += noise * std::sin(point * 1.7);
      vy += noise * std::cos(point * 2.3);
      text.append("p").append(std::to_string(point++)).append(" ").append(std::to_string(x + x0));
      text.append(" ").append(std::to_string(y + y0)).append(" ").append(std::to_string(vx));
      text.append(" ").append(std::to_string(vy)).append("\n");
    }
  text += "stop-dep\n";
  TokenReader input(text);
  return std::move(read_residuals(input, 0, {}).file);
}

TEST(ImageFitTest, EachPlantedTermIsFoundAsItsEffectAtTheCornerAndAloneSignificant) {
  const struct {
    const char* name;
    std::function<std::pair<double, double>(double, double)> field;
    FitTermIndex term;
    double effect;
  } cases[] = {
      {"shift",
       [](double, double) {
         return std::pair{4.0, 0.0};
       },
       kShiftX, 4},
      {"rotation",
       [](double x, double y) {
         return std::pair{-3 * y, 3 * x};
       },
       kRotation, 3},
      {"scale",
       [](double x, double y) {
         return std::pair{2 * x, 2 * y};
       },
       kScale, 2},
      {"stretch",
       [](double x, double y) {
         return std::pair{2 * x, -2 * y};
       },
       kStretch, 2},
      {"shear",
       [](double x, double y) {
         return std::pair{2 * y, 2 * x};
       },
       kShear, 2},
      {"radial",
       [](double x, double y) {
         return std::pair{5 * (x * x + y * y) * x, 5 * (x * x + y * y) * y};
       },
       kRadial, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ResidualFile file = image_of(c.field);
    const ImageFit fit = fit_image(file, 0, file.points.size(), 36, 24, false);
    ASSERT_TRUE(fit.fitted);
    EXPECT_EQ(fit.points, 81U);
    EXPECT_NEAR(fit.terms[c.term].effect, c.effect, 0.05);
    // The noise of amplitude 0.05 in each component has an RMS |v| near 0.05, so this bound holds
    // only once the planted term is taken out.
    EXPECT_LT(fit.rms_after, 0.1);
    for (std::size_t term = 0; term < kFitTerms; ++term) {
      // The shift is judged by its length, so its y term is expected to be significant along with
      // x, although 0 was planted in y.
      const bool planted = term == c.term || (c.term == kShiftX && term == kShiftY);
      EXPECT_EQ(fit.terms[term].significant, planted) << term;
    }
    EXPECT_TRUE(fit.any_significant());
  }
}

TEST(ImageFitTest, NoiseFewPointsAndTheCornerOrigin) {
  // Noise alone: nothing significant.
  const ResidualFile noise = image_of([](double, double) { return std::pair{0.0, 0.0}; }, 9, 1.0);
  const ImageFit quiet = fit_image(noise, 0, noise.points.size(), 36, 24, false);
  ASSERT_TRUE(quiet.fitted);
  EXPECT_FALSE(quiet.any_significant());
  EXPECT_EQ(fitted_terms_text(quiet, "um"), "");
  // Fewer than 20 points: no fit, "-" in the table.
  const ResidualFile few = image_of([](double, double) { return std::pair{4.0, 0.0}; }, 4);
  // Four across make 16 points, below kFewestFitPoints; they are still counted although no fit is
  // made.
  const ImageFit none = fit_image(few, 0, few.points.size(), 36, 24, false);
  EXPECT_FALSE(none.fitted);
  EXPECT_EQ(none.points, 16U);
  EXPECT_NE(image_fit_table({none}, few, "um").find(" -"), std::string::npos);
  // Counted from the corner, a radial pattern about the image's middle is radial still.
  const ResidualFile corner = image_of(
      [](double x, double y) {
        return std::pair{5 * (x * x + y * y) * x, 5 * (x * x + y * y) * y};
      },
      9, 0.05, 18, 12);
  const ImageFit from_corner = fit_image(corner, 0, corner.points.size(), 36, 24, true);
  EXPECT_NEAR(from_corner.terms[kRadial].effect, 5, 0.05);
  EXPECT_EQ(fitted_terms_text(from_corner, "um"), "radial");
  const ImageFit from_centre = fit_image(corner, 0, corner.points.size(), 36, 24, false);
  // Taken as centred coordinates, the same points have their pattern's middle at (18, 12), so
  // other terms have to take part in describing it.
  EXPECT_NE(fitted_terms_text(from_centre, "um"), "radial");
  // The words of a shift name its length.
  const ResidualFile shifted = image_of([](double, double) { return std::pair{3.0, 4.0}; });
  EXPECT_EQ(fitted_terms_text(fit_image(shifted, 0, shifted.points.size(), 36, 24, false), "um"), "shift 5.0 um");
}

TEST(FlaggedImagesTest, AnOutlyingRmsAFlaggedPointOrASignificantTermFlagsAnImage) {
  std::string text;
  for (int image = 0; image < 6; ++image)
    text.append("im").append(std::to_string(image)).append(" 36 24\np 1 1 1 1\nstop-dep\n");
  TokenReader input(text);
  const ResidualFile file = std::move(read_residuals(input, 0, {}).file);
  const struct {
    const char* name;
    std::vector<double> rms;
    std::vector<bool> flagged;
  } cases[] = {
      {"alike: none", {2, 2, 2, 2, 2, 2}, {false, false, false, false, false, false}},
      {"one far above", {2, 2.1, 1.9, 2, 6, 2.05}, {false, false, false, false, true, false}},
      {"a little above the alike: no", {2, 2, 2, 2, 2.05, 2}, {false, false, false, false, false, false}},
      {"above the floor of the deviation", {2, 2, 2, 2, 2.1, 2}, {false, false, false, false, true, false}},
      {"an empty image is left out", {0, 2, 2, 2, 2, 2}, {false, false, false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With no flagged points and no fits given, the RMS values alone decide. Among five images at
    // 2, the cases place the limit between 2.05, which passes, and 2.1, which is flagged.
    EXPECT_EQ(flag_images(file, c.rms, {}, {}), c.flagged);
  }
  // A flagged point flags its image; a significant term its own.
  std::vector<FlaggedResidualList> flagged(1);
  flagged[0].resize(1);
  flagged[0][0].block = 2;
  std::vector<ImageFit> fits(6);
  // Only the shift's own flag is set, every term's stays false: that flag alone has to be enough.
  fits[5].shift_significant = true;
  // The RMS values are all alike here, so im2 can only come from the flagged point and im5 from
  // its fit.
  const std::vector<bool> flags = flag_images(file, cases[0].rms, flagged, fits);
  EXPECT_EQ(flags, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(flagged_images_line(flags, file), "flagged images: im2, im5\n");
  EXPECT_EQ(flagged_images_line(std::vector<bool>(6, false), file), "flagged images: none\n");
  // The highest first, at most as many as asked.
  const std::vector<double> rms = {1, 5, 3, 4, 2, 6};
  // Image 3 has the RMS 4 but is not flagged, so it is passed over for image 2 with 3; image 0 is
  // flagged but falls to the limit of three.
  EXPECT_EQ(flagged_images_by_rms({true, true, true, false, false, true}, rms, 3), (std::vector<std::size_t>{5, 1, 2}));
}

}  // namespace
}  // namespace plots
