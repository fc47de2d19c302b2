/*
 * Fits a linear model of seven terms (two shifts, rotation, scale, stretch, shear, radial) to each
 * image's residual vectors by least squares, and words the outcome. fit_images calls fit_image for
 * each block, which sums the normal equations over the points, solves them, derives a standard
 * error for each term and marks the significant ones. The fitted flag is set only as the last
 * step, so the table and the text test it before they use any term.
 */
#include "image_fit.h"

#include <cmath>
#include <cstdio>

#include "common/analysis/statistics.h"
#include "common/cli/diagnostics.h"
#include "common/parallel/parts.h"
#include "imgplot/residual_statistics.h"

namespace plots {
namespace {

using Normal = std::array<std::array<long double, kFitTerms>, kFitTerms>;
using Vector = std::array<long double, kFitTerms>;

// The two rows of the design matrix of a point at (x, y), in units of r_corner: each term's
// effect on vx and on vy.
void design_rows(long double x, long double y, Vector& along_x, Vector& along_y) {
  // With r_corner as the unit of length, a term's value is the size of its effect at distance 1,
  // the image corner. At (1, 0), for example, rotation moves a point by (0, 1) and scale by (1,
  // 0). The order of the entries is that of the term indices and of the table's columns.
  const long double r2 = x * x + y * y;
  along_x = {1, 0, -y, x, x, y, r2 * x};
  along_y = {0, 1, x, y, -y, x, r2 * y};
}

// Solves normal · result = right by Gaussian elimination with partial pivoting; false where the
// system is singular (points on a line, say).
bool solve(Normal normal, Vector right, Vector& result) {
  // Both normal and right are copies that the elimination overwrites, so a caller can solve again
  // with the same matrix. The result is written only when every pivot has passed.
  for (std::size_t column = 0; column < kFitTerms; ++column) {
    std::size_t pivot = column;
    for (std::size_t row = column + 1; row < kFitTerms; ++row)
      if (std::fabs(normal[row][column]) > std::fabs(normal[pivot][column])) pivot = row;
    // Written as a negated comparison so that a NaN pivot is refused too.
    if (!(std::fabs(normal[pivot][column]) > 1e-12L)) return false;
    std::swap(normal[pivot], normal[column]);
    std::swap(right[pivot], right[column]);
    for (std::size_t row = column + 1; row < kFitTerms; ++row) {
      const long double factor = normal[row][column] / normal[column][column];
      for (std::size_t k = column; k < kFitTerms; ++k) normal[row][k] -= factor * normal[column][k];
      right[row] -= factor * right[column];
    }
  }
  // Back substitution runs from the last row up, since each row needs the results of the terms
  // after it.
  for (std::size_t row = kFitTerms; row-- > 0;) {
    long double sum = right[row];
    for (std::size_t k = row + 1; k < kFitTerms; ++k) sum -= normal[row][k] * result[k];
    result[row] = sum / normal[row][row];
  }
  return true;
}

// Which terms are significant: beyond kSignificantFitErrors standard errors and at least
// kSmallestFitShare of the image's RMS |v|; the shift as |t| against the mean of its two
// errors, both its terms alike.
void mark_significant_terms(ImageFit& fit) {
  const double smallest = kSmallestFitShare * fit.rms_before;
  for (std::size_t term = kRotation; term < kFitTerms; ++term) {
    FitTerm& t = fit.terms[term];
    // The first test is strict, so a term with effect 0 and error 0 is not significant. The second
    // drops terms that are well determined but small: with an RMS of 5 and a share of a tenth, an
    // effect of 0.4 with error 0.1 passes three errors but stays below 0.5.
    t.significant = std::fabs(t.effect) > kSignificantFitErrors * t.error && std::fabs(t.effect) >= smallest;
  }
  const FitTerm& x = fit.terms[kShiftX];
  const FitTerm& y = fit.terms[kShiftY];
  const double shift = std::hypot(x.effect, y.effect);
  // The mean is the quadratic one: errors of 3 and 4 give the root of 12.5, about 3.54.
  const double shift_error = std::sqrt((x.error * x.error + y.error * y.error) / 2);
  fit.shift_significant = shift > kSignificantFitErrors * shift_error && shift >= smallest;
  for (const std::size_t term : {kShiftX, kShiftY}) fit.terms[term].significant = fit.shift_significant;
}

}  // namespace

bool ImageFit::any_significant() const {
  if (shift_significant) return true;
  // Starts after the two shift terms, whose flags only repeat shift_significant.
  for (std::size_t term = kRotation; term < kFitTerms; ++term)
    if (terms[term].significant) return true;
  return false;
}

// Takes the points from first up to, but not including, end. An early return leaves fitted false
// but keeps what was found so far: nothing but defaults without usable points, and the points and
// rms_before where there are too few of them or the system is singular.
ImageFit fit_image(const ResidualFile& file, std::size_t first, std::size_t end, double width, double height,
                   bool from_corner) {
  ImageFit fit;
  const double corner = std::hypot(width / 2, height / 2);
  // The model turns and scales about the image centre, so coordinates counted from a corner are
  // moved by half the image size.
  const double x0 = from_corner ? width / 2 : 0;
  const double y0 = from_corner ? height / 2 : 0;
  Normal normal{};
  Vector right{};
  long double squares = 0;
  for (std::size_t at = first; at < end; ++at) {
    const ResidualPoint& p = file.points[at];
    // A single NaN or infinity would spoil every sum, so such a point is left out of the count as
    // well.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.vx) || !std::isfinite(p.vy)) continue;
    ++fit.points;
    squares += static_cast<long double>(p.vx) * p.vx + static_cast<long double>(p.vy) * p.vy;
    // Without a usable image size there is no unit for the coordinates, but the point has already
    // been counted for rms_before.
    if (!(corner > 0) || !std::isfinite(corner)) continue;
    Vector along_x, along_y;
    design_rows((p.x - x0) / corner, (p.y - y0) / corner, along_x, along_y);
    for (std::size_t i = 0; i < kFitTerms; ++i) {
      // Each point contributes two equations, one for vx and one for vy, both added into the same
      // matrix.
      for (std::size_t j = 0; j < kFitTerms; ++j) normal[i][j] += along_x[i] * along_x[j] + along_y[i] * along_y[j];
      right[i] += along_x[i] * p.vx + along_y[i] * p.vy;
    }
  }
  if (fit.points == 0) return fit;
  fit.rms_before = static_cast<double>(std::sqrt(squares / static_cast<long double>(fit.points)));
  if (fit.points < kFewestFitPoints || !(corner > 0) || !std::isfinite(corner) || !std::isfinite(fit.rms_before))
    return fit;
  Vector terms{};
  if (!solve(normal, right, terms)) return fit;
  // What the fit leaves: |v|² less what the terms explain (right · terms), as the normal
  // equations give it, never below 0.
  long double explained = 0;
  for (std::size_t i = 0; i < kFitTerms; ++i) explained += right[i] * terms[i];
  // Rounding can make the explained part slightly larger than the whole; without the bound the
  // root would then be NaN.
  const long double left = std::max<long double>(squares - explained, 0);
  fit.rms_after = static_cast<double>(std::sqrt(left / static_cast<long double>(fit.points)));
  if (!std::isfinite(fit.rms_after)) return fit;
  // Each term's standard error: the residual variance over the degrees of freedom, times the
  // diagonal of the inverse of the normal matrix.
  const long double variance = left / static_cast<long double>(2 * fit.points - kFitTerms);
  for (std::size_t term = 0; term < kFitTerms; ++term) {
    // Solving for a unit vector yields one column of the inverse, of which only the diagonal
    // element is used.
    Vector unit{};
    unit[term] = 1;
    Vector column{};
    if (!solve(normal, unit, column)) return fit;
    FitTerm& t = fit.terms[term];
    t.effect = static_cast<double>(terms[term]);
    t.error = static_cast<double>(std::sqrt(std::max<long double>(variance * column[term], 0)));
    // Residuals near the largest double give terms beyond it: no fit then.
    if (!std::isfinite(t.effect) || !std::isfinite(t.error)) {
      // Clears the terms stored by earlier turns of the loop too, so that no partial set is left
      // behind.
      fit.terms = {};
      return fit;
    }
  }
  // Has to wait until all terms are stored, since the shift is judged from two of them together.
  mark_significant_terms(fit);
  fit.fitted = true;
  return fit;
}

std::vector<ImageFit> fit_images(const ResidualFile& file, const PlotOptions& options) {
  std::vector<ImageFit> fits(file.blocks.size());
  const bool from_corner = options.origin == CoordinateOrigin::corner;
  // Each block's fit goes into its own element of a list sized beforehand, so the parts share no
  // output and the order is that of the file.
  for_each_part(fits.size(), runs_per_part(file.blocks.size(), file.points.size()),
                [&](std::size_t, std::size_t begin, std::size_t end) {
                  for (std::size_t block = begin; block < end; ++block)
                    fits[block] = fit_image(file, file.blocks[block].first_point, block_end(file, block),
                                            file.blocks[block].width, file.blocks[block].height, from_corner);
                });
  return fits;
}

std::string image_fit_table(const std::vector<ImageFit>& fits, const ResidualFile& file, std::string_view unit) {
  const auto in_unit = [&](std::string_view what) { return std::string(what) + " (" + std::string(unit) + ")"; };
  // The alignment flags, the headings and each row must agree in number: four leading columns and
  // one for each term.
  TextTable table{{false, true, true, true, true, true, true, true, true, true, true},
                  {{"image", "points", in_unit("RMS |v|"), in_unit("after fit"), "tx", "ty", "rotation", "scale",
                    "stretch", "shear", "radial"}}};
  for (std::size_t block = 0; block < fits.size(); ++block) {
    const ImageFit& fit = fits[block];
    std::vector<std::string> row = {shown_argument(block_name(file, block)), std::to_string(fit.points),
                                    fit.points > 0 ? micrometres_text(fit.rms_before) : "-",
                                    fit.fitted ? micrometres_text(fit.rms_after) : "-"};
    // The space where a star is missing gives marked and unmarked values the same ending width.
    for (std::size_t term = 0; term < kFitTerms; ++term)
      row.push_back(!fit.fitted ? "-"
                                : micrometres_text(fit.terms[term].effect) + (fit.terms[term].significant ? "*" : " "));
    table.rows.push_back(std::move(row));
  }
  // The limits are spelled out here as fixed text, so a change to kSignificantFitErrors or
  // kSmallestFitShare needs this wording changed as well.
  return "image fit (each term's effect at the image corner, " + std::string(unit) +
         "; * significant: above 3 standard errors and a tenth of the RMS)\n" + table.render();
}

// Empty both when there is no fit and when no term is significant. Significant shifts of 3 and 4
// with a significant rotation give "shift 5.0", the unit, then ", rotation".
std::string fitted_terms_text(const ImageFit& fit, std::string_view unit) {
  if (!fit.fitted) return {};
  std::string text;
  const auto add = [&](const std::string& words) { text.append(text.empty() ? "" : ", ").append(words); };
  if (fit.shift_significant) {
    char shift[32];
    std::snprintf(shift, sizeof shift, "%.1f", std::hypot(fit.terms[kShiftX].effect, fit.terms[kShiftY].effect));
    add("shift " + std::string(shift) + " " + std::string(unit));
  }
  if (fit.terms[kRotation].significant) add("rotation");
  if (fit.terms[kScale].significant) add("scale");
  // Stretch and shear share one word, which appears once even when both are significant.
  if (fit.terms[kStretch].significant || fit.terms[kShear].significant) add("affine");
  if (fit.terms[kRadial].significant) add("radial");
  return text;
}

}  // namespace plots
